"""The chapter's props. Where the game anchors a picture off its middle, the motif makes up for it."""

from dataclasses import replace
from random import Random

from baker.art import props
from baker.art.props import Prop, inlay, oblong, solid
from baker.art.stamp import Tones
from baker.art.strokes import fret, worn
from baker.canvas import Canvas
from baker.colour import AMBER, rgb
from baker.geometry import Outline, Point, Rect
from baker.shapes import Fixture

PILLAR = (64, 400)  # a turning stone: thickness and length
SWITCH = 64  # the push switch's body
SWITCH_PICTURE = (340, 220)  # the game hangs it from (0.9, 0.16) of this, flipped for the other
UPPER_ANCHOR, LOWER_ANCHOR = (0.14, 0.15), (0.8, 0.3)  # where the game pins the turning stones
PLATFORM = (260, 70)
MIST_GREEN = rgb("#c9dcc6")
PEDESTAL_PALER = 0.25  # the share of the mist's light in the switch pedestal's stone


def _origin(size: Point, anchor: Point) -> Point:
    """Where a body's origin lies in its picture, from the middle."""
    return ((anchor[0] - 0.5) * size[0], (anchor[1] - 0.5) * size[1])


def _anchored(motif, size: Point, anchor: Point, *forms: Outline, **settings) -> Prop:
    return Prop(
        motif, size, {"origin": _origin(size, anchor), **settings}, tuple(map(Fixture, forms))
    )


def pillar(falls_right: bool) -> Prop:
    """A standing slab that turns on the corner by which the game pins it, to lie across a gap.
    One that falls to the right turns on its lower left corner, the other on its lower right."""
    thickness, length = PILLAR
    anchor = UPPER_ANCHOR if falls_right else LOWER_ANCHOR
    size = (
        (thickness / (1 - anchor[0]), length / (1 - anchor[1]))
        if falls_right
        else (
            thickness / anchor[0],
            length / (1 - anchor[1]),
        )
    )
    outline = Rect(0 if falls_right else -thickness, 0, thickness, length).corners()
    return _anchored(_pillar, size, anchor, outline, falls_right=falls_right).made_of(density=5)


def switch() -> Prop:
    """A block on a track with a lever that leans back over it: the game shows the block at the
    right of the picture, or at its left, mirrored."""
    return _anchored(_switch, SWITCH_PICTURE, (0.9, 0.16), oblong(SWITCH, SWITCH))


def pedestal() -> Prop:
    return Prop(_pedestal, (90, 150))


def handle() -> Prop:
    return props.button(13)


def column(width: float, height: float) -> Prop:
    return Prop(_column, (width + 8, height + 8), {"width": width, "height": height})


def platform() -> Prop:
    return Prop(_platform, PLATFORM)


def crate(size: float) -> Prop:
    return props.crate(size)


def slab(width: float, height: float, seed: int) -> Prop:
    return props.block(width, height, seed=seed)


def rubble(size: float, seed: int) -> Prop:
    return props.block(size, size * 0.8, seed=seed)


def shelf_stop(height: float) -> Prop:
    return Prop(_stop, (20, height + 4), {"height": height})


def _pillar(c: Canvas, rng: Random, tones: Tones, origin: Point, falls_right: bool) -> None:
    thickness, length = PILLAR
    left = 0 if falls_right else -thickness
    with c.at(origin):
        body = Rect(left, 0, thickness, length)
        solid(c, tones, worn(rng, body.corners(), 0.6))
        fret(c, left + 8, left + thickness - 8, length - 22, 12, tones.detail.mix(tones.light, 0.2))
        for y in range(60, int(length) - 60, 70):
            c.line([(left + 10, y), (left + thickness - 10, y)], tones.detail, 1.4)
        # The hinge it turns on, in amber: this is what moves.
        pin = (left if falls_right else left + thickness, 0)
        c.circle(pin, 12, tones.body)
        c.ring(pin, 8, AMBER, 2.4)


def _switch(c: Canvas, rng: Random, tones: Tones, origin: Point) -> None:
    with c.at(origin):
        half = SWITCH / 2
        # The lever, from the block up and back over the track.
        c.line([(-6, half - 4), (-170, half + 120)], tones.body, 9)
        c.circle((-170, half + 120), 13, tones.body)
        inlay(c, [(-10, half), (-160, half + 112)], 1.6)
        solid(c, tones, worn(rng, oblong(SWITCH, SWITCH), 0.5))
        inlay(c, Rect(-half + 10, -half + 10, SWITCH - 20, SWITCH - 20).corners(), 1.4, True)


def _pedestal(c: Canvas, rng: Random, tones: Tones) -> None:
    # The boy stands before it to work the slider: in stone a shade paler than he and the dog are,
    # so that neither is lost against it.
    body = tones.body.mix(tones.light, PEDESTAL_PALER)
    stone = replace(tones, body=body, detail=body.mix(tones.light, 0.18))
    solid(c, stone, worn(rng, [(-26, -75), (26, -75), (18, 30), (-18, 30)], 0.5))
    for y in (-40, -4):
        c.line([(-20, y), (20, y + 1)], stone.detail, 1.3)
    c.polygon([(-30, 30), (30, 30), (24, 44), (-24, 44)], stone.body)
    inlay(c, [(-16, 38), (16, 38)], 2)


def _column(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    solid(c, tones, worn(rng, oblong(width, height), 0.5))
    for y in range(int(-height / 2) + 30, int(height / 2) - 20, 46):
        c.line([(-width / 2 + 6, y), (width / 2 - 6, y)], tones.detail, 1.3)
    c.glow((0, height / 2 - 14), width * 0.8, MIST_GREEN.alpha(0.35))


def _platform(c: Canvas, rng: Random, tones: Tones) -> None:
    width, height = PLATFORM
    outline = worn(rng, oblong(width - 10, height - 24), 0.6)
    solid(c, tones, outline)
    area = Rect.bounding(outline)
    with c.clipped(outline):
        fret(c, area.x + 8, area.right - 8, area.top - 14, 9, tones.detail)
    for x in (-width / 2 + 30, width / 2 - 30):
        c.line([(x, height / 2 - 12), (x, height / 2)], tones.body, 5)


def _stop(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    solid(c, tones, worn(rng, oblong(16, height), 0.3))
