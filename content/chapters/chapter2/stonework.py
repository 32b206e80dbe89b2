"""The chapter's moving stones, and the frames and rails that they move in."""

from dataclasses import replace
from random import Random

from baker.art import ornaments, props
from baker.art.props import Prop, inlay, solid
from baker.art.stamp import Tones
from baker.art.strokes import coil, crack, fret, spiral, taper, worn
from baker.canvas import ATOP, Canvas, linear
from baker.colour import AMBER, RED, WHITE
from baker.geometry import Outline, Point, Rect, arc, curve, lerp, symmetric
from baker.shapes import Fixture
from chapters.chapter2 import beasts

CHAMFER = 7  # lets a box slide over the seams of the floor, and find its way into a socket
CONE_POINT = 48
MOON, CLOUD, RAIN = "moon", "cloud", "rain"


def _chamfered(width: float, height: float) -> Outline:
    x, y = width / 2, height / 2
    return symmetric([(x - CHAMFER, -y), (x, CHAMFER - y), (x, y)])


def _hung(motif, width: float, height: float, padded: bool = False, **settings) -> Prop:
    """A mover's picture. A `padded` one suits the traps that hang theirs from (0.05, 0.98)."""
    size = (width / 0.9, height / 0.96) if padded else (width, height)
    return Prop(motif, size, {"width": width, "height": height} | settings)


def column(width: float, height: float, padded: bool = False, seed: int = 0) -> Prop:
    return _hung(_column, width, height, padded, variant=seed)


def stamper(width: float, height: float) -> Prop:
    return _hung(_stamper, width, height)


def lift(width: float, height: float) -> Prop:
    return _hung(_lift, width, height, padded=True)


def seat(width: float, height: float) -> Prop:
    return _hung(_seat, width, height)


def signed_box(size: float, sign: str) -> Prop:
    return props.shaped(_signed_box, _chamfered(size, size), size=size, name=sign).made_of(
        density=2
    )


def long_stone(width: float, height: float) -> Prop:
    stone = props.stone(_chamfered(width, height), usable=True)
    return stone.made_of(density=1.2, friction=0.05, category=8, mask=0xFFFB)


def cone(length: float, width: float, seed: int) -> Prop:
    """Its picture goes on beyond its shape: up into the ceiling, and down to a point that the floor
    hides once it has fallen, so that it stands there driven in."""
    outline = symmetric([(width / 4, -length / 2), (width / 2, length / 2)])
    return props.shaped(_cone, outline, CONE_POINT + 2, seed, length=length, width=width).made_of(
        density=4
    )


def mallet(reach: float) -> Prop:
    """An arm with a stone head, which turns about the middle of its picture."""
    head = Rect(-44, -reach, 88, 52)
    arm = Rect(-9, head.top, 18, 46 - head.top)
    fixtures = (Fixture(arm.corners(), friction=0.2), Fixture(head.corners(), friction=0.2))
    return Prop(_mallet, (100, 2 * reach + 8), {"head": head, "arm": arm}, fixtures)


def sledge(width: float, fall: float) -> Prop:
    """A level deck, with its top at the origin, on a runner that drops `fall` from end to end."""
    half, deck = width / 2, 26
    runner = [(-half, -deck), (-half, -deck - 8), (half, -deck - 8 - fall), (half, -deck)]
    fixtures = (
        Fixture(Rect(-half, -deck, width, deck).corners(), density=4),
        Fixture(runner, density=4, friction=0.05),
    )
    outline = [(-half, 0), *runner[1:3], (half, 0)]
    return Prop(_sledge, (width + 60, 2 * (fall + 40)), {"outline": outline}, fixtures)


def white_turtle() -> Prop:
    return Prop(_white_turtle, (150, 150))


def hanging_carp(length: float) -> Prop:
    return Prop(_hanging_carp, (130, length), {"length": length})


def _column(
    c: Canvas, rng: Random, tones: Tones, width: float, height: float, variant: int
) -> None:
    half, top = width / 2, height / 2
    neck = [(half - 7, top - 40), (half - 2, top - 34), (half - 2, top - 28), (half - 6, top - 24)]
    solid(c, tones, symmetric([(half - 7, -top), *neck, (half, top - 19), (half, top)]))
    fret(c, 5 - half, half - 5, top - 10, 9, tones.detail)
    for share in (-0.56, -0.19, 0.19, 0.56):
        c.line([(half * share, top - 48), (half * share, -top)], tones.detail, 1.3)
    for y in range(round(top) - 110 - 13 * variant, round(-top), -86):
        c.rect((7 - half, y, width - 14, 12), tones.body)
        c.line(Rect(9 - half, y, width - 18, 12).corners(), tones.detail, 1.1, closed=True)
    crack(c, rng, (half - 9, top - 52 - 9 * variant), -130, 44, tones.detail)


def _stamper(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    """A column that ends in a scowling mask."""
    half, foot = width / 2, -height / 2
    side = [(half, foot + 12), (half, foot + 78), (half - 12, foot + 92), (half - 12, -foot)]
    c.polygon(symmetric(side), tones.body)
    teeth = linear((0, foot + 16), (0, foot), [(0, tones.body), (1, RED.shade(0.85))])
    for n in range(6):
        x = width * ((n + 0.5) / 6 - 0.5)
        c.polygon([(x - width / 12, foot + 13), (x, foot), (x + width / 12, foot + 13)], teeth)
    for flip in (-1, 1):
        with c.at((0, foot), scale=(flip, 1)):
            c.line(curve("0,22 22,22 40,30"), tones.detail, 2)
            c.line(curve("0,33 9,35 5,52 20,64 44,68"), tones.detail, 2)
            c.glow((24, 52), 17, RED.alpha(0.7))
            c.ellipse((24, 52), 9, 3.4, RED, 20)
    for y in range(round(foot) + 104, round(-foot), 34):
        fret(c, 17 - half, half - 17, y, 11, tones.detail)


def _lift(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    half, top = width / 2, height / 2
    solid(
        c,
        tones,
        symmetric([(half - 26, -top), (half - 8, top - 20), (half, top - 16), (half, top)]),
    )
    fret(c, 5 - half, half - 5, top - 9, 8, tones.detail)
    c.glow((0, 12 - top), 13, tones.glow.alpha(0.7))
    c.circle((0, 12 - top), 3, tones.glow)


def _seat(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    c.polygon(props.oblong(width, height), tones.body)
    _column(c, rng, tones, width, height, 0)
    inlay(c, [(6 - width / 2, height / 2 - 2), (width / 2 - 6, height / 2 - 2)], 1.6)


def sign(c: Canvas, rng: Random, tones: Tones, name: str, size: float = 40) -> None:
    """The mark that a box shares with its place."""
    strokes = {
        MOON: [arc((0, 0), 18, 70, 330) + arc((8, 5), 15, 300, 100)],
        CLOUD: [curve("-14,-10! -20,-3 -12,4! -6,14 6,13 10,5! 19,1 15,-10! -14,-10")],
        RAIN: [curve("0,20! -8,6 -13,-7 0,-18 13,-7 8,6 0,20!")],
    }
    c.glow((0, 0), size * 0.85, AMBER.alpha(0.26))
    with c.at((0, 0), scale=size / 40):
        for stroke in strokes[name]:
            inlay(c, stroke, 2.2, closed=True)


def _signed_box(c: Canvas, rng: Random, tones: Tones, size: float, name: str) -> None:
    solid(c, tones, _chamfered(size, size))
    c.line(props.oblong(size - 12, size - 12), tones.detail, 1.3, closed=True)
    sign(c, rng, tones, name)


def sign_stone(c: Canvas, rng: Random, tones: Tones, name: str) -> None:
    """A round tablet that hangs from the origin over a box's place."""
    ornaments.chain(c, rng, tones, 220)
    with c.at((0, -250)):
        c.circle((0, 0), 42, tones.body)
        c.ring((0, 0), 37, tones.detail, 1.5)
        sign(c, rng, tones, name, 46)
        taper(c, [(0, -40), (0, -52), (0, -80)], tones.body, 2, 9, 1)


def _cone(c: Canvas, rng: Random, tones: Tones, length: float, width: float) -> None:
    top, point = length / 2, -length / 2 - CONE_POINT
    side = [(2, point), (width / 4, -top), (width / 2, top - 6), (width * 0.42, top + 16)]
    with c.group():
        shade = linear((0, -top / 2), (0, point), [(0.2, tones.body), (1, RED.shade(0.75))])
        c.polygon(worn(rng, symmetric(side), 1.4, 9), shade)
        with c.blending(ATOP):
            for y in (-0.5, 0, 0.5):
                c.line(arc((0, top * y + 40), 40, 220, 320), tones.detail, 1.3)
            c.line(
                [(-width, top - 9), (-6, top - 2), (4, top - 10), (width, top - 3)],
                tones.light.alpha(0.5),
                1.2,
            )


def _mallet(c: Canvas, rng: Random, tones: Tones, head: Rect, arm: Rect) -> None:
    c.polygon(worn(rng, arm.corners(), 0.6), tones.body)
    c.circle((0, arm.top - 6), 15, tones.body)
    c.polygon(worn(rng, head.corners(), 1.2), tones.body)
    c.line(coil(head.centre, 17), tones.detail, 1.8)
    for x in (head.x + 5, head.right - 5):
        c.line([(x, head.y + 5), (x, head.top - 5)], RED.shade(0.8), 3)
    c.circle((0, 0), 24, tones.body)
    c.ring((0, 0), 17, tones.detail, 2)
    c.circle((0, 0), 6, tones.detail)


def _sledge(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    area = Rect.bounding(outline)
    solid(c, tones, worn(rng, outline, 0.5))
    with c.at((area.right, 0)):
        taper(c, curve("-8,-70 12,-46 18,-14 24,10 14,22 6,12"), tones.body, 22, 16, 9, 3)
    inlay(c, [(area.x + 10, -4), (area.right - 10, -4)], 1.4)
    fret(c, area.x + 8, area.right - 8, -17, 11, tones.detail)
    for x, radius in ((-10, 10), (30, 14), (80, 19)):
        c.line(coil((x, -30 - radius), radius), tones.detail, 1.5)


def _white_turtle(c: Canvas, rng: Random, tones: Tones) -> None:
    c.glow((0, 0), 74, WHITE.alpha(0.55))
    with c.at((0, -10), scale=(-0.5, 0.5)):
        beasts.small_tortoise(c, replace(tones, body=WHITE, detail=tones.light.shade(0.72)))


def _hanging_carp(c: Canvas, rng: Random, tones: Tones, length: float) -> None:
    with c.at((6, length / 2)):
        ornaments.chain(c, rng, tones, length - 150, 18)
    with c.at((0, 176 - length / 2), scale=(1, -1)):
        beasts.carp(c, rng, tones, 174)


def socket(c: Canvas, rng: Random, tones: Tones, width: float = 90) -> None:
    """The amber rim of the place where a box belongs."""
    inlay(c, [(-width / 2, 4), (-width / 2, -5), (width / 2, -5), (width / 2, 4)], 1.6)


def conduit(c: Canvas, rng: Random, tones: Tones, length: float) -> None:
    """A line in the ground from a box's place to what it holds fast."""
    c.line([(0, -6), (0, -30), (length, -30), (length, -6)], AMBER.alpha(0.45), 1.6)
    for x in (0, length):
        inlay(c, spiral((x, -30), 13, 1), 1.2)


def arrow_holes(c: Canvas, rng: Random, tones: Tones, width: float) -> None:
    """Slots in the floor to the right of the origin, with a glint of red in each."""
    for x in range(0, round(width), 29):
        c.line([(x, -5), (x, -24)], linear((0, 0), (0, -26), [(0, RED), (1, RED.alpha(0))]), 3)


def rack(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    """The toothed rail on which the lifts climb."""
    c.rect((-9, 0, 18, height), tones.body)
    for y in range(0, round(height), 16):
        c.rect((-14, y, 28, 7), tones.body)
    c.line([(0, 0), (0, height)], tones.detail, 2)


def trestle(c: Canvas, rng: Random, tones: Tones, run: Point, drop: float) -> None:
    """A stone slipway from the origin to `run`, on piers that reach down to y = -drop."""
    c.polygon([(0, 0), run, (run[0], run[1] - 22), (0, -22)], tones.body)
    c.line([(0, -1), (run[0], run[1] - 1)], tones.light.alpha(0.5), 1.6)
    bays = round(run[0] / 190)
    for n in range(bays + 1):
        x, y = lerp((0, -10), (run[0], run[1] - 10), n / bays)
        c.rect(Rect.between(x - 11, -drop, x + 11, y), tones.body)
        for side in (-1, 1) if 0 < n < bays else ():
            brace = [
                (x, y - 96),
                (x + side * 26, y - 44),
                (x + side * 80, y + side * 80 * run[1] / run[0]),
            ]
            c.line(brace, tones.body, 8)


def gantry(c: Canvas, rng: Random, tones: Tones, height: float, spread: float) -> None:
    """Two splayed legs that carry an axle at that height."""
    for side in (-1, 1):
        taper(c, [(side * spread, -8), (0, height)], tones.body, 20, 14)
    c.rect((-spread * 0.66, height * 0.3, spread * 1.32, 11), tones.body)
    c.circle((0, height), 17, tones.body)
