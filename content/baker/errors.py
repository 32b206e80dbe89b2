"""The one error that a mistake in a source raises."""


class SourceError(Exception):
    """A mistake in a source. The bake reports it with the file and line that made it."""
