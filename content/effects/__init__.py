"""The effects that every chapter shares."""
