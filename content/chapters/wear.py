"""Breaks the long straight walls and ceilings of carved halls with rock out of the boy's reach:
spurs that jut from a wall, and lumps that hang from a vault."""

from collections.abc import Sequence

from baker.level.room import Room
from baker.level.tmx import CELL
from baker.noise import seeded

LOWEST = 200  # above the floor: over a boy who jumps or grabs a ledge
SPUR = [(0, 0), (0.7, 0.18), (1, 0.5), (0.55, 0.82), (0, 1)]  # shares of its reach and height
LUMP = [(0, 0), (0.18, 0.7), (0.5, 1), (0.8, 0.55), (1, 0)]  # of its width and drop; or mirrored
DEEPEST, SHALLOWEST = 40, 16  # pixels that a lump hangs
RIM = 6  # pixels below a face that its edge and light take
# Pixels between the shallowest and the deepest lump, short of which a row of cells is too tight.
LEAST_SPREAD = 8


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
    """Lumps that hang at most `DEEPEST` from a ceiling at `top` between `left` and `right`, and fill
    the stretches between those (from, to) that are to be kept clear. The ceiling should be high
    enough that nobody reaches them.

    The ground is drawn a cell at a time, and a cell that the vault's face crosses is drawn
    already: where the face leaves room enough in its cells, the lumps hang no lower, so that
    they cost no tile."""
    room_below = room.point((left, top))[1] % CELL - RIM
    deepest = min(DEEPEST, room_below) if room_below >= SHALLOWEST + LEAST_SPREAD else DEEPEST
    rng = seeded("vault lumps", room.point((left, top)), seed)
    for start, end in _stretches(left + 40, right - 40, clear):
        x = start + rng.uniform(0, 60)
        while (width := min(rng.uniform(90, 220), end - x)) > 80:
            drop = rng.uniform(SHALLOWEST, deepest)
            shape = LUMP if rng.random() < 0.5 else [(1 - a, down) for a, down in reversed(LUMP)]
            room.solid([(x + width * across, top - drop * down) for across, down in shape])
            x += width + rng.uniform(120, 320)


def _stretches(left: float, right: float, clear: Sequence) -> list[tuple[float, float]]:
    """What is left of (left, right) once the stretches (from, to) are taken out."""
    free, x = [], left
    for a, b in sorted(clear):
        if a > x:
            free.append((x, min(a, right)))
        x = max(x, b)
    if x < right:
        free.append((x, right))
    return [(a, b) for a, b in free if b > a]
