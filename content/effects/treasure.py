"""How treasures show in the tombs: their sparkles, and the caskets and coffins that hold some."""

from baker.canvas import Canvas
from baker.colour import AMBER, INK, WHITE, Colour, rgb
from baker.geometry import moved, polar, symmetric
from baker.journal import meander
from baker.recipe import Output, recipe

ATLAS = "effects/treasure.plist"
# By the treasure's level, from the fragments to the rarest finds.
SPARKLES = (rgb("#ffb648"), rgb("#ffd9a0"), rgb("#8ff0c0"), rgb("#d9a6ff"))
TAP_SIZE = 76  # the sparkle's picture is the area that takes the tap
EDGE_LIGHT = rgb("#f4ecd2", 0.55)


def star(size: float, colour: Colour, scale: float = 2) -> Canvas:
    """A glint with four long rays and four short ones."""
    canvas = Canvas.centred(size, size, scale)
    canvas.glow((0, 0), size * 0.42, colour.alpha(0.7))
    reaches = (0.48, 0.035, 0.17, 0.035) * 4
    rays = [polar((0, 0), size * reach, 22.5 * i) for i, reach in enumerate(reaches)]
    canvas.polygon(rays, colour.mix(WHITE, 0.6))
    canvas.glow((0, 0), size * 0.16, WHITE)
    return canvas


def _anchored(width: float, height: float, anchor: tuple[float, float]) -> Canvas:
    """A canvas whose origin is the point that the game puts at the treasure."""
    return Canvas(width, height, 2, (-anchor[0] * width, -anchor[1] * height))


def _casket(opened: bool) -> Canvas:
    """It stands on ground 44 below the treasure."""
    canvas = _anchored(84, 60, (0.5, 0.73))
    canvas.polygon(symmetric([(17, -44), (25, -44), (23, -39), (26, -36), (26, -17)]), INK)
    lid = symmetric([(28, 0), (28, 4), (21, 11), (5, 12), (3, 15)])
    with canvas.at((-26, -17.5), 27 if opened else 0):
        canvas.polygon(moved(lid, 26, 0), INK)
    canvas.rim(EDGE_LIGHT)
    meander(canvas, (-20, -33), 4, 10, AMBER.alpha(0.3 if opened else 0.95))
    return canvas


def _coffin() -> Canvas:
    """It stands on ground 57 below the treasure."""
    canvas = _anchored(160, 62, (0.4, 0.92))
    side = [(62, -57), (62, -49), (56, -46), (58, -4), (62, -1), (62, 5)]
    canvas.polygon(symmetric(side), INK)
    canvas.rim(EDGE_LIGHT)
    meander(canvas, (-48, -32), 6, 16, AMBER)
    return canvas


def _coffin_lid() -> Canvas:
    canvas = _anchored(200, 20, (0.34, -0.25))
    canvas.polygon(symmetric([(64, 5), (67, 17), (58, 13), (40, 19), (12, 21), (8, 24.5)]), INK)
    canvas.rim(EDGE_LIGHT)
    canvas.line([(-46, 10), (46, 10)], AMBER.alpha(0.8), 1.2)
    return canvas


@recipe
def treasure(out: Output) -> None:
    frames = {
        "bingo.png": _casket(opened=False),
        "bingo_open.png": _casket(opened=True),
        "1EXSG001.png": _coffin(),
        "1EXSG002.png": _coffin_lid(),
    }
    for level, colour in enumerate(SPARKLES):
        name = f"bz{level + 1:02}"
        frames[f"{name}.png"] = star(TAP_SIZE, colour)
        out.particles(
            f"{name}.plist",
            star(64, colour),
            prewarm=True,
            rate=4,
            maxParticles=8,
            area=[3, 3],
            life=1.3,
            lifeVariance=0.3,
            angleVariance=180,
            speed=4,
            speedVariance=4,
            startSize=62 if level == 0 else 46,
            startSizeVariance=18,
            endSize=26,
            endSpinVariance=24,
            fadeIn=0.35,
            fadeOut=0.55,
        )
    out.atlas(ATLAS, frames)
    out.preload(ATLAS)
