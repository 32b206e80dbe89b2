"""The soul bottle that hangs beside the bag and the notes book, and opens the chapters."""

import math

from baker import journal, noise
from baker.canvas import Canvas, linear
from baker.colour import AMBER, BLACK, RED, WHITE, rgb
from baker.geometry import Rect, spline, symmetric
from baker.recipe import Output, recipe
from menus.leatherwork import THREAD

FOLDER = "UIScene/Bag"
SIZE = (180, 280)
BUBBLING_FRAMES = range(50, 66)
SWINGING_FRAMES = range(20, 40)
GLASS = rgb("#1f3a38")
GLOW = rgb("#ffe2a0")
CORK = rgb("#9a7040")
BUBBLES = 9

# From the hook at the top of the picture. Only the upper half of the picture takes taps.
BELLY = (0, -118)
_PROFILE = [(9, -48), (9, -60), (19, -72), (14, -87), (32, -100), (37, -124), (24, -146), (8, -150)]
GOURD = spline(symmetric(_PROFILE), closed=True)


def _canvas() -> Canvas:
    return Canvas(*SIZE, 1, (-SIZE[0] / 2, -SIZE[1]))


def _bubbles(canvas: Canvas, phase: float) -> None:
    for index in range(BUBBLES):
        between = noise.seeded("bubble", index).uniform
        age = (phase + index / BUBBLES) % 1
        x = between(-25, 25) * (1 - age) ** 0.7 + 2.5 * math.sin(math.tau * (age + between(0, 1)))
        at, radius = (x, -142 + 72 * age), between(2, 5)
        light = math.sin(math.pi * age)
        canvas.glow(at, 3 * radius, GLOW.alpha(0.8 * light))
        canvas.ring(at, radius, WHITE.alpha(0.85 * light), 0.9)


def soul_bottle(phase: float, swing: float = 0, corded: bool = True) -> Canvas:
    canvas = _canvas()
    with canvas.at((0, 0), swing):
        if corded:
            canvas.line([(0, 2), (0, -42)], THREAD, 2)
        canvas.polygon(journal.rounded(Rect(-7.5, -52, 15, 15), 3), CORK)
        canvas.polygon(GOURD, GLASS.alpha(0.92))
        with canvas.clipped(GOURD):
            depths = [(0, AMBER), (0.55, AMBER.alpha(0.35)), (1, AMBER.alpha(0))]
            canvas.fill(linear((0, -152), (0, -62), depths))
            canvas.glow(BELLY, 42 + 4 * math.sin(math.tau * phase), GLOW)
            _bubbles(canvas, phase)
        canvas.line(GOURD, GLOW.alpha(0.75), 1.5, closed=True)
        canvas.line(spline([(-22, -101), (-30, -114), (-29, -128)]), WHITE.alpha(0.6), 2.6)
        canvas.polygon(journal.rounded(Rect(-12, -54, 24, 6), 2), journal.BRASS)
        canvas.line(spline([(-14, -86), (0, -89), (14, -86)]), RED, 3.4)
        canvas.line(spline([(13, -87), (26, -90), (35 - swing, -104)]), RED, 2.2)
        canvas.line(spline([(13, -87), (24, -84), (39 - swing, -92)]), RED.shade(0.8), 2.2)
    return canvas


def _shade() -> Canvas:
    """The light that the bottle throws, and its shadow."""
    canvas = _canvas()
    canvas.polygon(GOURD, BLACK.alpha(0.5))
    canvas.blur(5).glow((BELLY[0] + 6, BELLY[1]), 84, AMBER.alpha(0.55))
    return canvas


@recipe
def bottle(out: Output) -> None:
    for index, number in enumerate(BUBBLING_FRAMES):
        out.png(f"{FOLDER}/stop/AIpzjz000{number}.png", soul_bottle(index / len(BUBBLING_FRAMES)))
    for index, number in enumerate(SWINGING_FRAMES):
        left = 1 - (index + 1) / len(SWINGING_FRAMES)
        swing = 13 * left**1.5 * math.sin(0.72 * index)
        out.png(
            f"{FOLDER}/Shake/AIpzyh000{number}.png",
            soul_bottle(index / len(BUBBLING_FRAMES), swing),
        )
    out.png(f"{FOLDER}/bottleShade.png", _shade())
