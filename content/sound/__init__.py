"""Every sound of the game, by what makes it, and its music."""
