"""The objects of a map, in map pixels with y up."""

import sys
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from baker.core.workers import CONTENT
from baker.errors import SourceError
from baker.geometry import Outline, Rect

LIBRARY = str(CONTENT / "baker")


def source_line() -> str:
    """The place in a chapter's source that is calling the library."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_filename.startswith((LIBRARY, "<")):
        frame = frame.f_back
    path = Path(frame.f_code.co_filename)
    return f"{'/'.join(path.parts[-2:])}:{frame.f_lineno}"


@dataclass
class MapObject:
    """A rectangle, or a polygon if it has an outline. "name" and "type" are among its keys."""

    rect: Rect
    keys: dict[str, Any]
    outline: Outline | None = None
    source: str = field(default_factory=source_line)

    @property
    def name(self) -> str:
        return self.keys.get("name", "")

    @property
    def label(self) -> str:
        """How an error points to it."""
        return f'{self.source}: "{self.name}"' if self.name else self.source

    def fault(self, reason: str) -> SourceError:
        return SourceError(f"{self.label}: {reason}")


@dataclass
class Layer:
    name: str
    objects: list[MapObject] = field(default_factory=list)
    keys: dict[str, Any] = field(default_factory=dict)

    def named(self, name: str) -> list[MapObject]:
        return [thing for thing in self.objects if thing.name == name]
