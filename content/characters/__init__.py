"""The boy and his dog."""
