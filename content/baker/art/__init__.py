"""The look of the world: themes, motifs, props, and the painters of ground and air."""
