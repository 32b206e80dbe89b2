"""What the boy collects: treasures, achievements and the pages of the diary."""
