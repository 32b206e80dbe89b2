"""The chapter's own scenery."""

from dataclasses import replace
from random import Random

from baker.art import buildings, ornaments, plants
from baker.art.stamp import Tones
from baker.art.strokes import coil, fret, taper, worn
from baker.canvas import ERASE, Canvas
from baker.colour import AMBER, RED, WHITE
from baker.geometry import Rect, arc, points, polar, spline, symmetric


def carp(c: Canvas, rng: Random, tones: Tones, height: float = 360) -> None:
    """A stone carp that leaps from a carved wave. Its mouth is at (0.3, 0.9) of its height."""
    with c.at((0, 0), scale=height / 100):
        c.polygon(worn(rng, symmetric([(30, -40), (30, 6), (24, 10), (0, 12)]), 0.3, 4), tones.body)
        for x, y, size in ((-21, 14, 9), (20, 15, 10), (0, 16, 8)):
            c.circle((x, y), size, tones.body)
            c.line(coil((x, y), size * 0.75, 200, -1.5), tones.detail, 0.7)
        spine = spline([(4, 20), (-10, 36), (-13, 56), (-2, 76), (16, 87), (29, 90)])
        taper(c, spine, tones.body, 7, 15, 27, 30, 22, 11)
        for fin in (
            [(0, 26), (14, 38), (27, 36), (18, 29), (24, 20), (8, 18)],
            [(-22, 44), (-35, 52), (-31, 64), (-27, 78), (-12, 82)],
            [(8, 68), (20, 60), (19, 50), (10, 55), (3, 60)],
        ):
            c.polygon(spline(fin, closed=True), tones.body)
        for x, y in spine[9:27:3]:
            for across in (-6, 0, 6):
                c.line(arc((x + across, y - across * 0.3), 3, 190, 350, 6), tones.detail, 0.6)
        c.line(arc((17, 86), 12, 130, 250, 8), tones.detail, 0.8)
        c.line(spline([(27, 86), (33, 80), (29, 73)]), tones.body, 1)
        c.circle((19, 90), 1.8, tones.glow)


def frog(c: Canvas, rng: Random, tones: Tones, height: float = 200) -> None:
    """A squatting bronze frog, from the front, with its mouth at 0.66 of its height."""
    with c.at((0, 0), scale=height / 100):
        c.rect((-62, -60, 124, 68), tones.body)
        fret(c, -58, 58, 2, 6, tones.detail)
        side = [(0, 6), (34, 10), (42, 36), (36, 58), (41, 72), (28, 86), (0, 88)]
        c.polygon(symmetric(spline(side)), tones.body)
        for way in (-1, 1):
            with c.at((0, 0), scale=(way, 1)):
                c.ellipse((45, 29), 12, 23, tones.body, -20)
                c.polygon([(34, 8), (64, 8), (54, 15), (40, 20)], tones.body)
                c.circle((22, 89), 11, tones.body)
                c.circle((22, 90), 5.5, tones.glow.alpha(0.75))
                c.ellipse((22, 90), 4.5, 1.6, tones.body)
                c.line(spline([(28, 50), (22, 30), (24, 11), (14, 9)]), tones.detail, 1)
        c.line(spline([(-36, 72), (-18, 66), (0, 65), (18, 66), (36, 72)]), tones.detail, 1.6)


def plinth(c: Canvas, rng: Random, tones: Tones, width: float = 300, height: float = 240) -> None:
    """The masonry under a statue that stands in water; it goes down from the origin."""
    half = width / 2
    side = [(half + 30, -height), (half + 14, -70), (half, -70), (half, 0)]
    c.polygon(worn(rng, symmetric(side)), tones.body)
    buildings.courses(c, rng, tones.soft, Rect(-half, -height, width, height))


def dish(c: Canvas, rng: Random, tones: Tones, length: float = 200) -> None:
    """A dish for offerings, which lies just under the origin and hangs from that far above."""
    with c.at((0, length)):
        ornaments.chain(c, rng, tones, length - 34, 9)
    c.line([(-22, -12), (0, 36), (22, -12)], tones.body, 1.4)
    c.polygon(symmetric([(0, -22), (16, -20), (26, -10)]), tones.body)


def pipe(c: Canvas, rng: Random, tones: Tones, through: tuple = (), width: float = 26) -> None:
    """Bronze pipework through the points, with a flange at every length."""
    c.line(through, tones.body, width)
    c.line([(x - width * 0.2, y + width * 0.2) for x, y in through], tones.soft, width * 0.14)
    for (ax, ay), (bx, by) in zip(through, through[1:]):
        count = max(round((abs(bx - ax) + abs(by - ay)) / 110), 1)
        size = (8, width + 12) if ay == by else (width + 12, 8)
        for share in ((n + 0.5) / count for n in range(count)):
            c.rect(Rect.around((ax + (bx - ax) * share, ay + (by - ay) * share), *size), tones.body)


def boiler(c: Canvas, rng: Random, tones: Tones, height: float = 420) -> None:
    """The air vessel of a pump: a great banded gourd."""
    with c.at((0, 0), scale=height / 100):
        side = points("14,-20 14,8! 27,22 28,40 13,56 18,70 13,83 5,90")
        c.polygon(symmetric([*spline(side), (5, 160)]), tones.body)
        fret(c, -25, 25, 44, 3.4, tones.detail)
        fret(c, -16, 16, 70, 3, tones.detail)
        c.rect(Rect.around((0, 56), 32, 3), tones.body)
        c.glow((0, 29), 20, tones.glow.alpha(0.5))
        c.ring((0, 29), 8, tones.glow.alpha(0.8), 0.7)
        c.line(coil((0, 29), 5.5, 0, 2), tones.glow, 0.7)


def fulcrum(c: Canvas, rng: Random, tones: Tones, height: float = 53) -> None:
    c.polygon(
        worn(rng, symmetric([(36, -4), (34, 8), (22, 12), (9, height), (0, height + 6)])),
        tones.body,
    )
    c.line(coil((0, 20), 9), tones.detail, 1.2)


def stop(c: Canvas, rng: Random, tones: Tones) -> None:
    """A low boss in the floor, at which a gate's travel ends."""
    c.polygon(symmetric([(9, -2), (9, 9), (6, 13)]), tones.body)
    c.line([(-5, 11), (5, 11)], AMBER, 1.6)


def post(c: Canvas, rng: Random, tones: Tones, height: float = 200) -> None:
    """A banded timber that carries an axle that far above the origin."""
    c.polygon(symmetric([(26, -4), (24, 12), (12, 26), (8, height + 14)]), tones.detail)
    for y in range(50, round(height), 70):
        c.rect(Rect.around((0, y), 26, 6), tones.detail)
    c.circle((0, height), 20, tones.detail)
    c.circle((0, height), 9, tones.body)


def shutter(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    """A wall of beams, seen end on, that hangs from the origin."""
    c.rect((-width / 2, -height, width, height), tones.body)
    for y in range(0, -round(height), -30):
        c.line([(2 - width / 2, y), (width / 2 - 2, y)], tones.detail, 1.2)


def creepers(c: Canvas, rng: Random, tones: Tones, length: float = 200) -> None:
    """A few vines that hang together from the origin."""
    for x, share in ((-22, 0.62), (0, 1), (19, 0.8)):
        with c.at((x, 4)):
            plants.vine(c, rng, tones, length * share)


def treadle(c: Canvas, rng: Random, tones: Tones, width: float = 120) -> None:
    """A tread wheel let into the floor, with the print of a paw on its hub."""
    hub = (0, 66)
    c.glow(hub, 90, AMBER.alpha(0.3))
    c.ring(hub, 70, tones.body, 7)
    for angle in range(0, 360, 20):
        c.line([polar(hub, 62, angle), polar(hub, 79, angle)], tones.body, 4)
    c.polygon(symmetric([(5, 130), (3, 230), (0, 230)]), tones.body)
    c.circle((0, 168), 24, tones.body)
    c.ellipse((0, 162), 8, 6.5, AMBER)
    for angle in (35, 72, 108, 145):
        c.circle(polar((0, 163), 13, angle), 3.3, AMBER)
    c.line([(-width / 2, 2), (width / 2, 2)], AMBER.mix(WHITE, 0.3), 3)


def culvert(c: Canvas, rng: Random, tones: Tones) -> None:
    """A drain's mouth, just a dog's size."""
    c.polygon(worn(rng, [(38, -4), *arc((0, 30), 38, 0, 180, 9), (-38, -4)]), tones.detail)
    c.polygon([(25, -4), *arc((0, 28), 25, 0, 180, 9), (-25, -4)], tones.body)
    for angle in range(0, 181, 30):
        c.line([polar((0, 30), reach, angle) for reach in (25, 38)], tones.body, 1.2)


def rail(c: Canvas, rng: Random, tones: Tones, length: float = 300, posts: float = 0) -> None:
    """A toothed rail that runs right from the origin, with posts that long (negative: under it)."""
    c.rect((0, -7, length, 12), tones.body)
    for x in range(4, round(length) - 8, 18):
        c.polygon([(x, 4), (x + 3, 11), (x + 8, 11), (x + 11, 4)], tones.body)
    count = max(round(length / 240), 1)
    for n in range(count + 1 if posts else 0):
        c.rect((length * n / count - 5, 0, 10, posts), tones.body)


def trough(c: Canvas, rng: Random, tones: Tones, run: float = 200) -> None:
    """A gutter from the origin, leftwards if negative."""
    way = 1 if run > 0 else -1
    with c.at((0, 0), scale=(way, 1)):
        length = abs(run) - 6
        c.polygon([(-4, 1), (length, 1), (length - 8, -13), (0, -13)], tones.body)
        fret(c, 6, length - 12, -6, 6, tones.detail)


def spindle(c: Canvas, rng: Random, tones: Tones, height: float = 200) -> None:
    """A narrow pipe that comes down to the origin."""
    pipe(c, rng, tones, ((0, 0), (0, height)), 10)


def vat(c: Canvas, rng: Random, tones: Tones) -> None:
    """A bronze cauldron, pale enough for the boy to show against it."""
    bronze = replace(tones, body=tones.detail.mix(tones.light, 0.06), detail=AMBER.shade(0.8))
    ornaments.cauldron(c, rng, bronze, height=130)


def ditch_rail(c: Canvas, rng: Random, tones: Tones, length: float = 100) -> None:
    """Pale, as it lies behind the ditch and is no floor for the boy."""
    c.rect((0, -5, length, 5), tones.detail.mix(tones.light, 0.2))


def gauge(c: Canvas, rng: Random, tones: Tones, marks: tuple = ()) -> None:
    """A scale of depths that hangs from the origin: one notch at the first mark, two at the next."""
    c.rect(Rect.between(-16, min(marks) - 360, 22, 14), tones.body)
    for number, y in enumerate(marks, start=1):
        c.line([(-14, y), (14, y)], tones.glow, 2)
        for n in range(number):
            c.circle(((n - (number - 1) / 2) * 11, y + 11), 3.4, tones.glow)


def roller_warning(c: Canvas, rng: Random, tones: Tones) -> None:
    """A tablet that shows a ball rolling over a man in a ditch."""
    c.polygon(worn(rng, symmetric([(70, -44), (74, 36), (58, 50), (0, 54)])), tones.body)
    c.line([(-60, -6), (-34, -6), (-34, -36), (-6, -36), (-6, -6), (60, -6)], tones.glow, 2)
    c.circle((-20, -15), 3.5, tones.glow)
    c.line([(-20, -18), (-20, -27), (-25, -34), (-20, -27), (-15, -34)], tones.glow, 2)
    c.ring((32, 16), 20, RED, 3)
    c.line([(2, 16), (-30, 16), (-21, 23), (-30, 16), (-21, 9)], RED, 2.4)


def weir(c: Canvas, rng: Random, tones: Tones, radius: float = 210) -> None:
    """The round gate through which all the water leaves."""
    centre = (0, radius * 0.72)
    with c.group():
        c.circle(centre, radius * 1.2, tones.body)
        c.rect(Rect.between(-radius * 1.3, -200, radius * 1.3, radius * 0.3), tones.body)
        for angle in range(0, 360, 15):
            c.line(
                coil(polar(centre, radius * 1.1, angle), radius * 0.06, angle), tones.detail, 1.6
            )
        with c.blending(ERASE):
            c.circle(centre, radius, tones.body)
    with c.at((0, radius * 1.88)):
        buildings.roof(c, rng, tones, radius * 1.5)
