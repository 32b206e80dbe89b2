"""The sound toolkit: signals, models of things that sound, scores, and mastering."""
