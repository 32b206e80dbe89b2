"""Things that move or that code handles: a picture and a physics shape from one outline.

A prop's origin, which is its body's, lies in the middle of its picture. Amber marks the ones that
can be pushed, pressed or tapped.
"""

from dataclasses import dataclass, field, replace
from random import Random
from typing import Any

from baker.art import ornaments
from baker.art.buildings import courses
from baker.art.stamp import Motif, Tones
from baker.art.strokes import crack, fret, glyph, spiral, taper, wander, worn
from baker.canvas import ATOP, ERASE, Canvas, linear
from baker.colour import AMBER, INK, RED, WHITE
from baker.geometry import Outline, Point, Rect, arc, edges, polar, symmetric
from baker.shapes import Circle, Fixture

COVER_STRETCH = 6  # a cover's picture is this much smaller than it shows
PLATE_HEIGHT = 7


@dataclass(frozen=True)
class Prop:
    """A motif drawn on a picture of `size`, and the fixtures of its shape, if it has one."""

    motif: Motif
    size: Point
    settings: dict[str, Any] = field(default_factory=dict)
    fixtures: tuple[Fixture, ...] = ()
    seed: int = 0
    name: str | None = None  # made up from its looks, unless code asks for it by name

    def named(self, name: str) -> "Prop":
        return replace(self, name=name)

    def made_of(self, **material: Any) -> "Prop":
        """With another density, friction, restitution, sensor flag or filter."""
        return replace(self, fixtures=tuple(replace(f, **material) for f in self.fixtures))

    @property
    def bottom(self) -> float:
        """The lowest y of its shape, or else of its picture."""
        lows = [
            f.form.centre[1] - f.form.radius
            if isinstance(f.form, Circle)
            else min(y for _, y in f.form)
            for f in self.fixtures
        ]
        return min(lows, default=-self.size[1] / 2)


def shaped(
    motif: Motif, form: Outline | Circle, /, pad: float = 0, seed: int = 0, **settings: Any
) -> Prop:
    """A prop of one's own. Its picture holds the form, and `pad` more all round."""
    if isinstance(form, Circle):
        reach = [abs(n) + form.radius for n in form.centre]
    else:
        reach = [max(abs(point[axis]) for point in form) for axis in (0, 1)]
    return Prop(
        motif, (2 * (reach[0] + pad), 2 * (reach[1] + pad)), settings, (Fixture(form),), seed
    )


def oblong(width: float, height: float) -> list[Point]:
    return Rect.around((0, 0), width, height).corners()


def crate(size: float = 72) -> Prop:
    """A block to push."""
    return shaped(_crate, oblong(size, size), size=size).made_of(density=2, friction=0.15)


def stone(outline: Outline, usable: bool = False, seed: int = 0) -> Prop:
    """Dressed stone of any outline: a slab, a platform, a falling piece."""
    return shaped(_stone, outline, 1, seed, outline=outline, usable=usable)


def block(width: float, height: float, usable: bool = False, seed: int = 0) -> Prop:
    return stone(oblong(width, height), usable, seed)


def door(width: float = 44, height: float = 200) -> Prop:
    return shaped(_door, oblong(width, height), 1, width=width, height=height)


def plank(width: float, height: float = 16, rotten: bool = False, seed: int = 0) -> Prop:
    return shaped(_plank, oblong(width, height), 1, seed, width=width, height=height, rotten=rotten)


def ball(radius: float) -> Prop:
    return shaped(_ball, Circle(radius), 1, radius=radius)


def gear(radius: float, usable: bool = False) -> Prop:
    return shaped(_gear, Circle(radius), 1, radius=radius, usable=usable)


def plate(width: float = 72) -> Prop:
    """Its origin is level with the floor. Its sides slope, so that the dog and boxes get on."""
    outline = symmetric([(width / 2, -6), (width / 2, 0), (width / 2 - 14, PLATE_HEIGHT)])
    return shaped(_plate, outline, 16, outline=outline)


def button(radius: float = 22) -> Prop:
    """A boss to tap."""
    return Prop(_button, (radius * 3.6, radius * 3.6), {"radius": radius})


def lever(length: float = 56) -> Prop:
    """A handle that turns about, or slides with, the middle of its picture."""
    return Prop(_lever, (44, 2 * length + 44), {"length": length})


def ladder(height: float, width: float = 30) -> Prop:
    return Prop(_ladder, (width + 8, height + 8), {"height": height, "width": width})


def spike(height: float = 70, width: float = 14) -> Prop:
    """One blade, pointing up."""
    outline = [(-width / 2, -height / 2), (width / 2, -height / 2), (0, height / 2)]
    return shaped(_spike, outline, outline=outline)


def chain(length: float, link: float = 14) -> Prop:
    return Prop(_chain, (link, length), {"length": length, "link": link})


def cover(area: Rect) -> Prop:
    """Rock to hide an area behind, given from the picture's middle."""
    small = Rect(*(n / COVER_STRETCH for n in area.grown(3)))
    reach = (max(-small.x, small.right), max(-small.y, small.top))
    return Prop(_cover, (2 * round(reach[0] + 2), 2 * round(reach[1] + 2)), {"area": small})


def is_cover(prop: Prop) -> bool:
    return prop.motif is _cover


def solid(c: Canvas, tones: Tones, outline: Outline) -> None:
    """Fills an outline as things that can be touched are: near-black, with light on its top."""
    with c.group():
        c.polygon(outline, tones.body.mix(tones.light, 0.42))
        with c.blending(ATOP), c.at((-0.5, -1.2)):
            c.polygon(outline, tones.body)


def inlay(c: Canvas, line: Outline, width: float = 2, closed: bool = False) -> None:
    """A line of glowing amber."""
    for spread, opacity in ((5, 0.07), (3, 0.12), (1.8, 0.2), (1, 1)):
        c.line(line, AMBER.alpha(opacity), width * spread, closed)
    c.line(line, AMBER.mix(WHITE, 0.5), width * 0.35, closed)


def _crate(c: Canvas, rng: Random, tones: Tones, size: float) -> None:
    half = size / 2 - 0.4
    solid(
        c,
        tones,
        worn(
            rng,
            symmetric([(half - 2, -half), (half, 2 - half), (half, half - 3), (half - 3, half)]),
            0.4,
        ),
    )
    c.line(oblong(size - 13, size - 13), tones.detail, 1.2, closed=True)
    for x, y in oblong(size - 13, size - 13):
        c.rect(Rect.around((x, y), 7, 7), tones.detail)
        c.circle((x, y), 1.3, AMBER.shade(0.7))
    c.glow((0, 0), size * 0.48, AMBER.alpha(0.24))
    inlay(c, spiral((0, 0), size * 0.44), 1.2 + size * 0.01)


def _stone(c: Canvas, rng: Random, tones: Tones, outline: Outline, usable: bool) -> None:
    area = Rect.bounding(outline)
    solid(c, tones, worn(rng, outline, 0.6))
    with c.clipped(outline):
        if area.height > 60:
            courses(c, rng, tones.soft, Rect(area.x, area.y, area.width, area.height - 26))
        if area.width > 40 and area.height >= 20:
            fret(
                c, area.x + 6, area.right - 6, area.top - min(area.height / 2, 15), 9, tones.detail
            )
        crack(c, rng, edges(outline)[0][0], rng.uniform(30, 70), min(area[2:]) * 0.6, tones.detail)
    if usable:
        inlay(c, spiral(area.centre, min(min(area[2:]) * 0.45, 40)), 1.7)


def _door(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    solid(c, tones, worn(rng, oblong(width, height), 0.5))
    c.line(oblong(width - 10, height - 10), tones.detail, 1.2, closed=True)
    size = min(width * 0.45, 30)
    count = max(int((height - 24) / (size * 1.5)), 1)
    for n in range(count):
        glyph(
            c,
            rng,
            (0, (n - (count - 1) / 2) * size * 1.5),
            size,
            tones.detail.mix(tones.light, 0.12),
        )


def _plank(c: Canvas, rng: Random, tones: Tones, width: float, height: float, rotten: bool) -> None:
    with c.group():
        solid(c, tones, worn(rng, oblong(width, height), 1.4 if rotten else 0.4, 7))
        for share in (-0.22, 0.16):
            grain = wander(rng, (-width * 0.44, height * share), 0, width * 0.88, 3)
            taper(c, grain, tones.detail, 0.3, 1.2, 0.3)
        for x in () if rotten else (6 - width / 2, width / 2 - 6):
            c.circle((x, 0), 1.6, tones.detail.mix(tones.light, 0.25))
        with c.blending(ERASE):
            for n in range(max(round(width / 16), 2) if rotten else 0):
                x, side = rng.uniform(-0.45, 0.45) * width, (-1) ** n * height
                c.polygon(
                    [
                        (x - 4, side * 0.6),
                        (x + rng.uniform(-4, 4), -side * 0.1),
                        (x + 4, side * 0.6),
                    ],
                    INK,
                )


def _ball(c: Canvas, rng: Random, tones: Tones, radius: float) -> None:
    c.polygon(worn(rng, arc((0, 0), radius, 0, 352, 44), radius * 0.008), tones.body)
    ornaments.medallion(c, rng, tones, radius * 0.9)
    c.ring((0, 0), radius - 1, tones.light.alpha(0.16), 1.2)


def _gear(c: Canvas, rng: Random, tones: Tones, radius: float, usable: bool) -> None:
    teeth = max(round(radius / 12) * 2, 8)
    root, pitch = radius - min(radius * 0.22, 13), 360 / teeth
    tooth = ((0, root), (0.14, radius), (0.42, radius), (0.56, root))
    with c.group():
        c.polygon(
            [polar((0, 0), r, (n + at) * pitch) for n in range(teeth) for at, r in tooth],
            tones.body,
        )
        c.ring((0, 0), root * 0.87, tones.detail, 1.2)
        with c.blending(ERASE):
            for start in range(0, 360, 60):
                c.polygon(
                    arc((0, 0), root * 0.72, start + 8, start + 52)
                    + arc((0, 0), root * 0.36, start + 45, start + 15),
                    INK,
                )
    if usable:
        inlay(c, arc((0, 0), root * 0.2, 0, 360), 1.8)
    else:
        c.ring((0, 0), root * 0.18, tones.detail, 1.6)


def _plate(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    half = Rect.bounding(outline).right
    with c.at((0, PLATE_HEIGHT), scale=(half / 14, 1)):
        c.glow((0, 0), 16, AMBER.alpha(0.5))
    c.polygon(outline, tones.body)
    inlay(c, [(15 - half, PLATE_HEIGHT - 1), (half - 15, PLATE_HEIGHT - 1)], 2.2)


def _button(c: Canvas, rng: Random, tones: Tones, radius: float) -> None:
    c.glow((0, 0), radius * 1.8, AMBER.alpha(0.6))
    solid(c, tones, arc((0, 0), radius, 22.5, 337.5, 7))
    inlay(c, arc((0, 0), radius * 0.68, 0, 360, 24), 1.4)
    inlay(c, spiral((0, 0), radius * 0.6, 1), 1.6)


def _lever(c: Canvas, rng: Random, tones: Tones, length: float) -> None:
    taper(c, [(0, 0), (0, length)], tones.body, 8, 5)
    c.circle((0, 0), 9, tones.body)
    c.glow((0, length), 22, AMBER.alpha(0.7))
    c.circle((0, length), 8, tones.body)
    inlay(c, arc((0, length), 4.5, 0, 360), 2)


def _ladder(c: Canvas, rng: Random, tones: Tones, height: float, width: float) -> None:
    half, rungs = width / 2 - 2, max(round(height / 17), 2)
    for x in (-half, half):
        c.line(
            [(x + rng.uniform(-0.6, 0.6), height * (n / rungs - 0.5)) for n in range(rungs + 1)],
            tones.body,
            3.8,
        )
    for n in range(rungs):
        y, tilt = height * ((n + 0.6) / rungs - 0.5), rng.uniform(-0.9, 0.9)
        c.line([(-half - 3, y - tilt), (half + 3, y + tilt)], tones.body, 2.8)
        for x in (-half, half):
            c.line([(x - 1.4, y - 1.4), (x + 1.4, y + 1.4)], AMBER.shade(0.62), 1.1)


def _spike(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    c.polygon(outline, linear((0, 0), outline[-1], [(0.1, tones.body), (1, RED.shade(0.8))]))


def _chain(c: Canvas, rng: Random, tones: Tones, length: float, link: float) -> None:
    with c.at((0, length / 2)):
        ornaments.chain(c, rng, tones, length + link, link)


def _cover(c: Canvas, rng: Random, tones: Tones, area: Rect) -> None:
    c.polygon(worn(rng, area.corners(), 0.5, 5), tones.body)
