"""Contact sheets: baked resources laid out for looking at."""
