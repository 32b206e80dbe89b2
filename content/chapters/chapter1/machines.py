"""The moving parts of the chapter's traps."""

from random import Random

from baker.art import ornaments, props
from baker.art.props import Prop
from baker.art.stamp import Tones
from baker.art.strokes import crack, fret, glyph, worn
from baker.canvas import Canvas
from baker.colour import AMBER, RED
from baker.geometry import Outline, Point, Rect, moved, polar, symmetric
from baker.shapes import Circle, Fixture
from chapters.chapter1 import motifs

ARROW_SHAPES = "1arrow"
ARROW_DENSITY = 42  # 1.5 kg, which the shot sends off at 22 metres a second
SIGN_SIZE = (150, 540)
# Where the game puts the middle of the ladder, from the middle of the sign's picture.
SIGN_LADDER = (-0.25 * SIGN_SIZE[0] - 13, -0.205 * SIGN_SIZE[1] - 6)
LADDER_LIFTS = (236, 210, 184, 0)


def arrow(variant: int) -> Prop:
    """Its body sits along the shaft, so that each variant goes into the ground to its own depth."""
    body = moved(props.oblong(6, 6), *polar((0, 0), 2 + 6 * variant, motifs.ARROW_HEADING))
    fixtures = (Fixture(body, density=ARROW_DENSITY),)
    return Prop(motifs.arrow, (40, 66), fixtures=fixtures, name=f"{ARROW_SHAPES}{variant}")


def flagstone(width: float, seed: int) -> Prop:
    """A loose piece of floor, which meets nothing as it falls."""
    half, depth = width / 2 - 0.4, 12 + seed * 7 % 9
    outline = [
        (-half, 15),
        (-half, 5 - depth),
        (5 - half, -depth),
        (half - 1, 2 - depth),
        (half, 15),
    ]
    return props.shaped(_flagstone, outline, 1, seed, outline=outline).made_of(mask=0)


def weight(width: float, height: float, seed: int = 0) -> Prop:
    """A carved block to hang over the way."""
    outline = props.oblong(width, height)
    return props.shaped(_weight, outline, 0, seed, width=width, height=height).made_of(density=8)


def millstone(radius: float) -> Prop:
    """The stone that rolls, toothed with red like the weights."""
    return props.shaped(_millstone, Circle(radius), 1, radius=radius)


def lift(width: float, height: float) -> Prop:
    """A piston. The game hangs its picture by a point a tenth below the middle."""
    size = (width + 12, height * 1.5)
    settings = {"width": width, "height": height, "drop": size[1] * 0.1}
    return Prop(_lift, size, settings, (Fixture(props.oblong(width, height)),))


def hoisted_ladder(step: int, height: float) -> Prop:
    """The gate's ladder on its mast after that many stones have fallen, with a lamp lit for each."""
    return Prop(_hoist, SIGN_SIZE, {"step": step, "height": height}, name=f"EXTW00{step + 1}")


def _flagstone(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    props.solid(c, tones, worn(rng, outline, 0.6, 8))
    crack(c, rng, (rng.uniform(-6, 6), 14), 270, 20, tones.detail.mix(tones.light, 0.2))


def _weight(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    x, y = width / 2 - 0.5, height / 2 - 0.5
    props.solid(
        c, tones, worn(rng, symmetric([(x - 3, -y), (x, 4 - y), (x, y - 7), (x - 7, y)]), 0.6)
    )
    fret(c, 8 - x, x - 8, y - 13, 9, tones.detail)
    glyph(c, rng, (0, 0), height * 0.36, tones.detail.mix(tones.light, 0.15))
    teeth = round(width / 14)
    for n in range(teeth):
        middle = (width - 16) * ((n + 0.5) / teeth - 0.5)
        _tooth(c, (middle, 4 - y))


def _millstone(c: Canvas, rng: Random, tones: Tones, radius: float) -> None:
    props.ball(radius).motif(c, rng, tones, radius)
    for angle in range(0, 360, 20):
        with c.at((0, 0), angle):
            _tooth(c, (0, 5 - radius))


def _tooth(c: Canvas, tip: Point) -> None:
    """The mark of a stone that crushes; it points down."""
    c.polygon(moved([(-5, 11), (5, 11), (0, 0)], *tip), RED.shade(0.6))


def _lift(c: Canvas, rng: Random, tones: Tones, width: float, height: float, drop: float) -> None:
    top = height / 2
    with c.at((0, -drop)):
        props.solid(c, tones, props.oblong(width, height))
        for x in (-0.3, -0.1, 0.1, 0.3):
            c.line([(x * width, top - 22), (x * width, -top)], tones.detail, 2)
        props.inlay(c, Rect(8 - width / 2, top - 15, width - 16, 9).corners(), 1.3, closed=True)


def _hoist(c: Canvas, rng: Random, tones: Tones, step: int, height: float) -> None:
    lifted, top = LADDER_LIFTS[step], height / 2 + LADDER_LIFTS[0]
    with c.at(SIGN_LADDER):
        foot = height / 2 - 36
        c.polygon([(30, foot), (40, foot), (38, top), (32, top)], tones.body)
        c.line([(-10, top - 4), (62, top - 4)], tones.body, 6)
        c.line([(35, top - 46), (10, top - 6)], tones.body, 3.5)
        if not lifted:
            with c.at((0, top - 4)):
                ornaments.chain(c, rng, tones, LADDER_LIFTS[0], 9)
        with c.at((0, lifted)):
            props.ladder(height).motif(c, rng, tones, height, 30)
        for n in range(3):
            lamp = (56, top - 40 - n * 38)
            c.line([(36, lamp[1] + 14), (56, lamp[1] + 14), lamp], tones.body, 2)
            if n < step:
                c.glow(lamp, 30, AMBER.alpha(0.8))
            c.circle(lamp, 9, tones.body)
            c.circle(lamp, 5.5, AMBER if n < step else tones.detail)
