"""The boy: his proportions, his pictures and his movements."""
