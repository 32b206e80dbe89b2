"""Stone guardians and beasts. Each is drawn about a hundred tall and scaled to its `height`."""

from random import Random

from baker.art.stamp import Tones
from baker.art.strokes import coil, crack, fret, glyph, taper, worn
from baker.canvas import Canvas
from baker.geometry import Outline, Point, Rect, arc, points, spline, symmetric


def pedestal(c: Canvas, rng: Random, tones: Tones, half: float, top: float, scale: float) -> None:
    side = [
        (half * 1.1, -tones.footing / scale),
        (half * 1.1, top * 0.25),
        (half * 0.92, top * 0.35),
        (half * 0.92, top * 0.7),
        (half, top * 0.8),
        (half, top),
    ]
    c.polygon(worn(rng, symmetric(side), 0.25, 5), tones.body)
    fret(c, -half * 0.85, half * 0.85, top * 0.52, top * 0.3, tones.detail)


def carve(c: Canvas, tones: Tones, *lines: Outline, width: float = 0.7) -> None:
    for line in lines:
        c.line(spline(line, steps=5), tones.detail, width)


def eye(c: Canvas, tones: Tones, centre: Point, size: float, lit: bool) -> None:
    if lit:
        c.glow(centre, size * 5, tones.glow.alpha(0.6))
    c.ellipse(centre, size, size * 0.5, tones.glow if lit else tones.detail, 12)


def guardian(c: Canvas, rng: Random, tones: Tones, height: float = 260, lit: bool = False) -> None:
    """An armoured general with both hands on his sword."""
    with c.at((0, 0), scale=height / 112):
        pedestal(c, rng, tones, 22, 12, height / 112)
        robe = points("0,11 16,11! 14.5,22 13,34 15.5,36! 12,52 14,55 19.5,53")
        robe += points("21.5,62 19,73 21.5,75! 17,81 8,84 5,86! 9.5,86!")
        robe += points("7.2,92 7.2,97 11,102! 6,100 3.5,103.5 1.2,105 2.4,108 0,113")
        c.polygon(symmetric(spline(robe, steps=4)), tones.body)
        c.polygon(
            symmetric([(0, 13), (1.7, 17), (1.7, 52), (6, 52.5), (6, 54.5), (1, 55), (1, 60)]),
            tones.detail,
        )
        for side in (-1, 1):
            with c.at((0, 0), scale=(side, 1)):
                carve(
                    c,
                    tones,
                    [(17, 72), (12, 75), (9, 82)],
                    [(12, 72), (13, 64), (2, 64)],
                    [(18, 56), (10, 57), (2, 59)],
                )
                carve(
                    c,
                    tones,
                    [(3, 35), (9, 34.5), (13, 36)],
                    [(6, 32), (7, 22), (8, 13)],
                    [(0, 96), (4, 96.5), (6, 95)],
                    [(5, 93), (4, 88), (0, 85.5)],
                )
                c.ring((5.5, 73), 3, tones.detail, 0.6)
                for x, y in ((x, y) for x in (4.5, 7.5, 10.5) for y in (40, 43.5, 47, 50.5)):
                    c.line(arc((x, y), 1.4, 180, 360, 5), tones.detail, 0.5)
                eye(c, tones, (2.6, 93), 1.3, lit)


def lion(c: Canvas, rng: Random, tones: Tones, height: float = 150, lit: bool = False) -> None:
    """A seated guardian beast, facing right, with a paw on a ball."""
    with c.at((0, 0), scale=height / 104):
        pedestal(c, rng, tones, 40, 16, height / 104)
        back = points("-30,15! -34,26 -29,41 -17,53 -9,68 -6,86 5,97 18,97 27,92")
        face = points("30,87 37,86 40,81 38,76! 27,74! 35,69! 31,64 24,62")
        front = points("27,54 24,44 20,34 19,22 24,19 24,15! 9,15! 8,28 5,36")
        belly = [(1, 30), (-2, 22), (4, 19), (4, 15), (4, 15)]
        c.polygon(spline(back + face + front + belly, steps=5), tones.body)
        taper(c, spline([(18, 54), (28, 44), (31, 31)]), tones.body, 13, 9, 9)
        c.circle((31, 23), 8, tones.body)
        c.ring((31, 23), 4.5, tones.detail, 0.7)
        c.polygon([(35, 77), (33.5, 72), (32, 77)], tones.body)
        c.polygon(spline([(8, 95), (4, 105), (4, 105), (15, 97)]), tones.body)
        taper(c, spline([(-30, 28), (-40, 40), (-35, 54), (-39, 70)]), tones.body, 6, 11, 13, 0.5)
        for centre in (
            (1, 92),
            (-6, 84),
            (-9, 74),
            (-11, 64),
            (4, 82),
            (1, 72),
            (-1, 62),
            (11, 68),
            (9, 58),
            (-36, 50),
        ):
            c.circle(centre, 5.6, tones.body)
            c.line(coil(centre, 4, rng.uniform(0, 360)), tones.detail, 0.7)
        carve(
            c,
            tones,
            [(-8, 24), (-8, 36), (-18, 42), (-27, 36)],
            [(19, 88), (24, 90), (28, 87)],
            [(27, 74), (21, 74), (18, 79)],
        )
        carve(c, tones, [(14, 60), (20, 56), (26, 56)], [(-14, 17), (-10, 21), (-2, 21)])
        eye(c, tones, (24.5, 85), 2.2, lit)


def stele(c: Canvas, rng: Random, tones: Tones, height: float = 150, lit: bool = False) -> None:
    """An inscribed slab."""
    with c.at((0, 0), scale=height / 100):
        pedestal(c, rng, tones, 26, 13, height / 100)
        c.polygon(
            worn(rng, [(18, 12), *arc((0, 82), 18, 0, 180, 8), (-18, 12)], 0.5, 6), tones.body
        )
        c.line(
            [(14.5, 17), *arc((0, 82), 14.5, 0, 180), (-14.5, 17)], tones.detail, 0.6, closed=True
        )
        c.line(coil((0, 86), 6), tones.detail, 0.8)
        for centre in ((x, y) for x in (-6, 6) for y in range(25, 76, 12)):
            glyph(c, rng, centre, 8, tones.glow if lit else tones.detail)
        crack(c, rng, (12, 94), -110, 22, tones.detail)


def tortoise(c: Canvas, rng: Random, tones: Tones, height: float = 200, bears: bool = True) -> None:
    """Facing right. Unless told otherwise it bears a stele, whose top is at the height."""
    with c.at((0, 0), scale=height / 120):
        if bears:
            with c.at((-3, 34)), c.clipped(Rect(-40, -8, 80, 120).corners()):
                stele(c, rng, tones, 86)
        c.rect(Rect.between(-54, -tones.footing * 120 / height, 62, 4), tones.body)
        c.polygon(
            spline(
                [(-46, 11), (-46, 11), (-36, 27), (-16, 38), (12, 38), (30, 27), (37, 12), (37, 12)]
            ),
            tones.body,
        )
        taper(c, spline([(26, 16), (41, 20), (48, 31), (55, 35)]), tones.body, 17, 12, 12)
        c.polygon(
            spline(
                [(48, 39), (57, 42), (67, 37), (67, 37), (59, 34), (59, 34), (65, 31), (54, 28)],
                True,
            ),
            tones.body,
        )
        taper(c, [(-42, 14), (-52, 10), (-58, 12)], tones.body, 7, 0.5)
        for x in (-30, 22):
            c.polygon([(x - 8, 16), (x + 7, 16), (x + 8, 7), (x + 13, 3), (x - 8, 3)], tones.body)
        for centre in ((-26, 21), (-12, 27), (3, 27), (17, 22)):
            c.line(arc(centre, 7, 30, 390, 6), tones.detail, 0.7)
        carve(c, tones, [(-42, 14), (-5, 15.5), (34, 14)])
        eye(c, tones, (57, 38), 1.5, False)


def head(c: Canvas, rng: Random, tones: Tones, height: float = 320, lit: bool = False) -> None:
    """A colossal crowned mask, sunk to its chin."""
    with c.at((0, 0), scale=height / 100):
        side = [(36, -4 - tones.footing * 100 / height)]
        side += points("34,-4 20,2! 26,12 29,30! 35,26 39,44 47,64!")
        side += points("31,58! 31,70 35,72! 38,92! 27,83! 20,96! 11,86! 0,104")
        c.polygon(worn(rng, symmetric(spline(side, steps=3)), 0.3, 5), tones.body)
        fret(c, -29, 29, 75, 6, tones.detail)
        for flip in (-1, 1):
            with c.at((0, 0), scale=(flip, 1)):
                carve(
                    c,
                    tones,
                    [(0, 68), (30, 68)],
                    [(26, 59), (14, 60), (4, 52), (4, 38), (8, 30), (0, 27)],
                    width=0.9,
                )
                carve(
                    c,
                    tones,
                    [(0, 18), (10, 18), (18, 21)],
                    [(0, 13), (8, 14), (14, 17)],
                    [(33, 36), (35, 48), (41, 58)],
                    width=0.9,
                )
                c.line(
                    spline([(8, 46), (8, 46), (16, 53), (26, 52), (26, 52), (18, 44)], True),
                    tones.detail,
                    0.9,
                    True,
                )
                eye(c, tones, (17, 48.5), 4.6, lit)
        crack(c, rng, (14, 84), -80, 30, tones.detail)


def dragon_head(
    c: Canvas, rng: Random, tones: Tones, length: float = 130, lit: bool = False
) -> None:
    """A spout that juts to the right from a wall at the origin; its mouth is at (length, 0)."""
    with c.at((0, 0), scale=length / 100):
        crown = points("-12,18! 20,20 42,27 56,29 66,21 82,18 92,26 100,22 101,10!")
        jaws = points("82,6 62,1! 80,-7 95,-8! 90,-17 66,-19 46,-24 22,-19 -12,-24!")
        c.polygon(spline(crown + jaws, steps=4), tones.body)
        for x in (74, 84, 94):
            c.polygon([(x - 3, 10), (x, x / 12 - 7), (x + 3, 10)], tones.body)
        taper(c, spline([(52, 25), (40, 40), (22, 46), (12, 56)]), tones.body, 9, 6, 1)
        taper(c, spline([(38, 41), (37, 51), (31, 58)]), tones.body, 5, 1)
        for x in (4, 17, 30):
            taper(c, spline([(x + 10, 16), (x + 2, 27), (x - 9, 32)]), tones.body, 11, 0.5)
            taper(c, spline([(x + 44, -16), (x + 38, -28), (x + 27, -34)]), tones.body, 9, 0.5)
            for y in (-10, 0, 10):
                c.line(arc((x, y), 5, 110, 250, 6), tones.detail, 0.8)
        c.line(coil((49, -5), 9), tones.detail, 0.9)
        eye(c, tones, (60, 17), 4, lit)
