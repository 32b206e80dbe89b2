"""Chapter 2, Terraces of Rain."""
