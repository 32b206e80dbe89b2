"""Small levels to learn from and to test on."""
