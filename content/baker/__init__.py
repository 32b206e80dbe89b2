"""The tools that turn the sources under content/ into resources. See docs/content.md."""
