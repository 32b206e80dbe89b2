"""Finds recipes, runs the ones that changed and keeps the resource folder in step."""
