"""What the turning rooms are made of: levers, groove covers, plates, lifts, the discs and blades."""

from dataclasses import replace
from random import Random

from baker.art import props
from baker.art.props import Prop, inlay, solid
from baker.art.stamp import Tones
from baker.art.strokes import worn
from baker.canvas import Canvas
from baker.colour import AMBER, RED, rgb
from baker.geometry import Outline, Point, arc, polar, symmetric
from baker.shapes import Circle, Fixture

VIOLET_GLOW = rgb("#d9b8ff")
KNOB_TRAVEL = 16  # how far a lever's knob drops at each pull
LID_TRAVEL = 30  # how far each half of a cover slides off
COVER_HEIGHT = 28
PLATFORM_THICKNESS = 16


def _oblong(width: float, height: float) -> Outline:
    return props.oblong(width, height)


LEVER_HEIGHT = 90  # of the housing above the floor, where the boy reaches it and the pad does not


def lever_housing() -> Prop:
    """A housing on a post, with a slot that the knob runs in. Tapped from close by."""
    return Prop(_lever_housing, (70, 2 * LEVER_HEIGHT + 8), {"post": LEVER_HEIGHT})


def knob() -> Prop:
    return Prop(_knob, (30, 30))


def cover_base() -> Prop:
    """The stone that a groove is cut in."""
    return Prop(_cover_base, (110, COVER_HEIGHT + 8))


def groove() -> Prop:
    """The groove itself, seen once the lids are off."""
    return Prop(_groove, (46, 22))


def lid() -> Prop:
    return Prop(_lid, (48, 20))


def slab(width: float, height: float = PLATFORM_THICKNESS, seed: int = 0) -> Prop:
    """A plate or a lift: dressed stone with a band of the chapter's marks."""
    return props.shaped(_slab, _oblong(width, height), 1, seed, width=width, height=height)


def pillar(width: float, height: float) -> Prop:
    return props.shaped(_slab, _oblong(width, height), 1, width=width, height=height)


def tray(width: float, height: float) -> Prop:
    """A lift that a box rides in: five corners, the lower left one cut away."""
    half, top = width / 2, height / 2
    outline = [(-half + 20, -top), (half, -top), (half, top), (-half, top), (-half, 10 - top)]
    return props.shaped(_tray, outline, 1, outline=outline)


def hand(length: float, thickness: float) -> Prop:
    """A beam that turns about a pin near its left end, a tenth of its length in."""
    pin = 0.1 * length
    outline = [(-pin, -thickness / 2), (length - pin, -thickness / 2)]
    outline += [(length - pin, thickness / 2), (-pin, thickness / 2)]
    size = (length, thickness + 8)
    origin = ((0.1 - 0.5) * length, 0)
    return Prop(
        _hand,
        size,
        {"origin": origin, "length": length, "thickness": thickness},
        (Fixture(outline),),
    )


def disc(radius: float) -> Prop:
    outline = arc((0, 0), radius, 0, 360, 8)[:-1]
    return props.shaped(_disc, outline, 2, radius=radius)


def blade(radius: float) -> Prop:
    """A spinning saw on an axle. Red, for danger."""
    size = (2 * radius + 16, 2 * radius + 16)
    return Prop(_blade, size, {"radius": radius}, (Fixture(Circle(radius - 4)),))


def _lever_housing(c: Canvas, rng: Random, tones: Tones, post: float) -> None:
    # Paler than the boy, who stands before it to pull it.
    paler = replace(tones, body=tones.detail.mix(tones.light, 0.1))
    c.polygon(worn(rng, symmetric([(7, -post), (5, -20), (9, -14)]), 0.5), paler.body)
    c.glow((0, 4), 40, AMBER.alpha(0.35))
    solid(c, paler, worn(rng, symmetric([(30, -26), (33, 8), (24, 20), (8, 24)]), 0.5))
    inlay(c, [(0, 16), (0, 16 - 2 * KNOB_TRAVEL)], 2)


def _knob(c: Canvas, rng: Random, tones: Tones) -> None:
    c.glow((0, 0), 16, AMBER.alpha(0.7))
    solid(c, tones, arc((0, 0), 9, 0, 360, 10))
    c.circle((0, 0), 4, AMBER)


def _cover_base(c: Canvas, rng: Random, tones: Tones) -> None:
    top = COVER_HEIGHT / 2
    solid(c, tones, worn(rng, symmetric([(52, -top), (54, top - 4), (40, top)]), 0.4))
    c.line([(-30, top - 3), (30, top - 3)], VIOLET_GLOW.alpha(0.5), 1.2)


def _groove(c: Canvas, rng: Random, tones: Tones) -> None:
    c.glow((0, 0), 24, VIOLET_GLOW.alpha(0.45))
    c.polygon(symmetric([(20, -8), (22, 6), (12, 9)]), tones.body.mix(VIOLET_GLOW, 0.25))


def _lid(c: Canvas, rng: Random, tones: Tones) -> None:
    solid(c, tones, worn(rng, symmetric([(22, -8), (23, 6), (16, 9)]), 0.3))
    inlay(c, [(-12, 0), (12, 0)], 1.4)


def _slab(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    half, top = width / 2, height / 2
    solid(c, tones, worn(rng, symmetric([(half, -top), (half, top - 2), (half - 3, top)]), 0.4))
    for x in range(round(18 - half), round(half - 10), 36):
        c.line([(x, -top + 4), (x + 8, top - 4)], VIOLET_GLOW.alpha(0.22), 1)


def _tray(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    solid(c, tones, outline)
    inlay(c, [(outline[3][0] + 6, outline[3][1] - 3), (outline[2][0] - 6, outline[2][1] - 3)], 1.6)


def _hand(c: Canvas, rng: Random, tones: Tones, origin: Point, length: float, thickness: float):
    with c.at(origin):
        pin, half = 0.1 * length, thickness / 2
        solid(
            c,
            tones,
            worn(
                rng, [(-pin, -half), (length - pin, -half), (length - pin, half), (-pin, half)], 0.4
            ),
        )
        c.circle((0, 0), half * 0.6, VIOLET_GLOW.alpha(0.6))


def _disc(c: Canvas, rng: Random, tones: Tones, radius: float) -> None:
    solid(c, tones, arc((0, 0), radius, 0, 360, 16))
    for turn in range(0, 360, 90):
        c.line(arc((0, 0), radius * 0.7, turn + 10, turn + 60, 4), VIOLET_GLOW.alpha(0.35), 2)


def _blade(c: Canvas, rng: Random, tones: Tones, radius: float) -> None:
    c.glow((0, 0), radius + 6, RED.alpha(0.35))
    teeth = [polar((0, 0), radius - 8 * (n % 2), n * 11.25) for n in range(32)]
    solid(c, tones, teeth)
    c.circle((0, 0), radius * 0.25, RED.mix(tones.body, 0.4))
