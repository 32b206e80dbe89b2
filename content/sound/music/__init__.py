"""The scores, one to a file named after its sound."""
