"""The King's mirror, from the back, and the eight wedges into which he broke it."""

from collections.abc import Callable
from functools import partial

from baker.colour import rgb
from baker.forms import Shape, area, around, coil, disc, hoop, poly, put
from baker.geometry import polar
from baker.noise import seeded
from relics import motifs
from relics.materials import BRONZE, GOLD, VERDIGRIS
from relics.relief import Relief

RADIUS = 102
WEDGE = 45  # degrees
EMBLEMS = (
    motifs.gate,
    motifs.tortoise,
    motifs.crane,
    motifs.tiger,
    motifs.deer,
    motifs.dragon,
    motifs.carp,
    motifs.sun,
)


def _turn_of(index: int) -> float:
    """The sun, which is the last, stands at the top."""
    return -WEDGE * (index + 1)


def _crack(index: int) -> list:
    """The break before a wedge, from the centre out. Its two sides share it."""
    index %= len(EMBLEMS)
    rng = seeded("crack", index)
    heading = 90 + _turn_of(index) + WEDGE / 2
    return [polar((0, 0), r, heading + rng.uniform(-170, 170) / r) for r in range(12, 132, 12)]


def wedge(index: int) -> Shape:
    return area([(0, 0), *_crack(index), *reversed(_crack(index + 1))]) & disc(0, 0, RADIUS)


def emblem(index: int) -> Shape:
    return put(put(EMBLEMS[index](), 0, 63, scale=0.37), turn=_turn_of(index))


def _back(b: Relief, emblems: range, cut: Callable[[Shape], Shape]) -> None:
    b.solid(VERDIGRIS, cut(disc(0, 0, RADIUS)), 3)
    b.solid(BRONZE, cut(disc(0, 0, RADIUS) - disc(0, 0, 86)), 4)
    b.solid(GOLD, cut(around(poly("-4.6,90 0,99 4.6,90"), 48)), 1.5)
    b.solid(BRONZE, cut(hoop(disc(0, 0, 40), 4) | around(disc(0, 82, 1.8), 64)))
    b.solid(GOLD, cut(around(coil(0, 29, 6.5).buffer(0.9), 8)))
    b.solid(GOLD, cut(disc(0, 0, 16)))
    for index in emblems:
        b.solid(GOLD, cut(emblem(index)), 4)


def fragment(index: int, b: Relief) -> None:
    def cut(shape: Shape) -> Shape:
        upright = put(shape & wedge(index), turn=-_turn_of(index))
        return put(upright, 0, -104, scale=2)

    b.tilt = (-14, 10, -6, 16)[index % 4]
    _back(b, range(index, index + 1), cut)
    b.glint(*polar((0, 0), 98, 122 + b.tilt))


def whole(b: Relief) -> None:
    _back(b, range(len(EMBLEMS)), lambda shape: shape)
    b.shine(rgb("#ffe9b0", 0.6), 0, 63, 54)
    b.glint(-66, 70, 26)


DRAWINGS = {index + 1: partial(fragment, index) for index in range(len(EMBLEMS))} | {73: whole}
