"""Breaks the long straight walls and ceilings of carved halls with rock out of the boy's reach:
spurs that jut from a wall, and lumps that hang from a vault."""

from collections.abc import Sequence

from baker.level.room import Room
from baker.noise import seeded

LOWEST = 200  # above the floor: over a boy who jumps or grabs a ledge
SPUR = [(0, 0), (0.7, 0.18), (1, 0.5), (0.55, 0.82), (0, 1)]  # shares of its reach and height
LUMP = [(0, 0), (0.18, 0.7), (0.5, 1), (0.8, 0.55), (1, 0)]  # of its width and drop


def wall(room: Room, x: float, way: int, high: float, seed: int = 0) -> None:
    """Spurs that jut from a wall at `x` into the room on the side `way` (1 for right), up to
    the height `high`."""
    rng, y = seeded("wall spurs", seed), LOWEST + 20
    while y + 170 < high:
        reach, tall = rng.uniform(30, 60), rng.uniform(150, 230)
        room.solid([(x + way * reach * across, y + tall * up) for across, up in SPUR])
        y += tall + rng.uniform(60, 180)


def vault(
    room: Room, left: float, right: float, top: float, clear: Sequence = (), seed: int = 0
) -> None:
    """Lumps that hang at most 40 from a ceiling at `top` between `left` and `right`, none over
    the stretches (from, to) that are to be kept clear. The ceiling should be high enough that
    nobody reaches them."""
    rng, x = seeded("vault lumps", seed), left + 40
    while (width := min(rng.uniform(90, 220), right - 40 - x)) > 80:
        drop = rng.uniform(16, 40)
        if not any(a < x + width and x < b for a, b in clear):
            room.solid([(x + width * across, top - drop * down) for across, down in LUMP])
        x += width + rng.uniform(120, 320)
