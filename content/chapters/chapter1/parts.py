"""Pieces that several of the chapter's rooms are built from."""

import math
from typing import Any

from baker.geometry import Point, Rect
from baker.level.plan import Way
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter1 import machines

PITFALL_DEPTH = 170  # too deep to climb out of, and not yet deadly
SLIDE_DEGREES = 38
FLAGSTONE_WIDTH = 28


def plate(trap: Group, name: str, foot: Point, **keys: Any) -> None:
    trap.plate(name, foot, tread_musicD="sound/plate_down", tread_musicU="sound/plate_up", **keys)


def dust(trap: Group, name: str, at: Point) -> None:
    trap.add(name, at, animation_name="effect1", isVisible=False, spriteScale=1.2)


def loose_floor(room: Room, pile: Group, start: float, end: float) -> None:
    """Flagstones that drop in turn from `start`, where the boy steps on, to `end`."""
    left, width = min(start, end), abs(end - start)
    pile.add("road", (left, -24, width, 24))
    count = round(width / FLAGSTONE_WIDTH)
    for n in range(count):
        x = start + (end - start) * (n + 0.5) / count
        pile.add("stone", (x, -15), prop=machines.flagstone(width / count, n % 4), rotation=0)
    room.bare((left - 20, -40, width + 40, 60))


def pitfall(room: Room, pile: Group, left: float, right: float, drop: float) -> None:
    """A loose floor over a landing, from which a slide leads `drop` down to the left."""
    loose_floor(room, pile, left, right)
    top = (left - 30, -PITFALL_DEPTH)
    end = (top[0] - round(drop / math.tan(math.radians(SLIDE_DEGREES))), top[1] - drop)
    roof = [(end[0], end[1] + 280), (left - 190, -80), (left - 60, -40), (left, -40)]
    room.carve([(left, 0), (right, 0), (right, top[1]), top, end, *roof])
    room.road([end, (top[0], end[1]), top], slippery=True)
    room.camera(Rect.between(end[0] + 200, end[1], right, top[1] + 70), look=(-200, -110))


def dog_detour(room: Room, start: Point, end: Point) -> None:
    """Where the boy takes a ladder, the dog finds a way round while nobody is looking."""
    room.dog_crossing(start, end, Way.SKIP)


def leaves(room: Room, at: Point) -> None:
    room.particles("effects/ginkgo.plist", at, layer=41)
