"""The screens around play, and the controls drawn over it."""
