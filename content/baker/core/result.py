"""What one recipe made."""

from dataclasses import dataclass, field
from typing import Any

COMMON = "common"  # the loading list that every stage shares


@dataclass
class Result:
    """Files by their store keys, and what the recipe adds to the files that all recipes share."""

    files: dict[str, str] = field(default_factory=dict)
    shapes: dict[str, Any] = field(default_factory=dict)
    # Loading list (a stage number as text, or COMMON) -> resource names.
    preloads: dict[str, list[str]] = field(default_factory=dict)
    # [kind, name, the file to load for it]
    offers: list[list[str]] = field(default_factory=list)
    # [kind, name, the loading list that must bring it or "", who asks]
    needs: list[list[str]] = field(default_factory=list)
    warnings: list[str] = field(default_factory=list)
