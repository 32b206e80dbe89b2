"""The waymarks at which the diary's pages were left, all the way down."""

from random import Random

from baker.art.stamp import Tones
from baker.art.strokes import lump, worn
from baker.canvas import Canvas
from baker.colour import rgb

PAPER = rgb("#efe4c0")


def waymark(c: Canvas, rng: Random, tones: Tones) -> None:
    """A surveyor's cairn and staff, with a scrap of paper tied on."""
    for y, half in ((4, 19), (15, 14), (24, 9)):
        c.polygon(lump(rng, (rng.uniform(-2, 2), y), half, 8), tones.body)
    c.line([(2, 20), (5, 92)], tones.body, 2.6)
    c.glow((14, 76), 34, PAPER.alpha(0.45))
    c.polygon(worn(rng, [(5, 88), (24, 84), (22, 62), (5, 66)], 0.9, 6), PAPER)
    for y in (80, 75, 70):
        c.line([(9, y + 1), (19, y - 1)], tones.body.alpha(0.55), 0.9)
