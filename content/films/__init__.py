"""The three films. Each is a list of shots; see docs/animation.md."""
