"""The story, what the player can collect, and the default save tables made from them."""
