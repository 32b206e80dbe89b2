"""One package to a chapter."""
