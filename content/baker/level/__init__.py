"""Describes a chapter room by room and bakes it into maps. See docs/content.md."""
