"""Chapter 3, the Rune Halls."""
