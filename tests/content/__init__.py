"""Tests of the baker. They import it from content/, as recipes do."""

import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
RESOURCES = CONTENT.parent / "build/resources"
sys.path.insert(0, str(CONTENT))
