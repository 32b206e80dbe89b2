"""The dog: its proportions, its pictures and its movements."""
