"""The stone beasts that keep the mirror's fragments. They face right and are drawn 100 tall."""

from random import Random

from baker.art import statues
from baker.art.stamp import Tones
from baker.art.statues import eye, pedestal
from baker.art.strokes import coil, taper
from baker.canvas import ATOP, Canvas
from baker.geometry import arc, curve


def _engrave(c: Canvas, tones: Tones, *lines: str, width: float = 0.55) -> None:
    for line in lines:
        c.line(curve(line), tones.detail, width)


def _scales(c: Canvas, tones: Tones, columns: range, rows: range, radius: float) -> None:
    """Covers what is drawn so far, within the ranges."""
    with c.blending(ATOP):
        for n, y in enumerate(rows):
            for x in columns:
                centre = (x + n % 2 * columns.step / 2, y)
                c.line(arc(centre, radius, 190, 350, 6), tones.detail, 0.45)


def _waves(c: Canvas, rng: Random, tones: Tones, half: int, y: float) -> None:
    for x in range(-half, half + 1, 9):
        centre = (x, y + rng.uniform(0, 4))
        c.circle(centre, 6, tones.body)
        c.line(coil(centre, 4.4, rng.uniform(0, 360)), tones.detail, 0.55)


def crane(c: Canvas, rng: Random, tones: Tones, height: float = 340) -> None:
    """On one leg, with its wings raised and its beak bowed."""
    with c.at((0, 0), scale=height / 100):
        pedestal(c, rng, tones, 17, 9, height / 100)
        for shoulder, paint, spread in (((3, 52), tones.soft, -24), ((-1, 50), tones.body, 0)):
            with c.at(shoulder, spread):
                for n in range(10):
                    with c.at((1 - n * 0.7, 20 - n * 2.1), 100 + n * 8.5):
                        feather = curve(f"0,0! 14,-3 {33 - n},0! 14,3", True)
                        c.polygon(feather, paint)
                        c.line([(8, 0), (29 - n, 0)], tones.detail, 0.4)
                c.polygon(curve("-10,-4 5,-2 7,10 3,25! -6,14", True), paint)
        c.polygon(curve("13,49 6,55 -8,52 -22,42 -31,29! -19,35 -4,37 8,41", True), tones.body)
        taper(c, curve("7,48 17,55 21,66 28,72 35,67 36,58"), tones.body, 9, 4.6, 3.4, 3, 4.8)
        c.polygon(curve("33.6,58! 36,41! 38.4,58 37,62", True), tones.body)
        taper(c, [(-3, 40), (-4, 25), (-2, 9)], tones.body, 3.4, 1.5, 1.5)
        taper(c, [(0, 40), (11, 29), (2, 22), (3, 17)], tones.body, 3.4, 1.6, 1.3, 0.6)
        c.line([(-7, 9.5), (4, 9.5)], tones.body, 1.4)
        _engrave(c, tones, "-6,44 -15,41 -25,34", "-2,41 -12,38 -19,36")
        eye(c, tones, (36.4, 60), 0.8, True)


def tiger(c: Canvas, rng: Random, tones: Tones, height: float = 240) -> None:
    """Prowling, with its head low and its jaws open."""
    with c.at((0, 0), scale=height / 100):
        pedestal(c, rng, tones, 62, 16, height / 100)
        taper(c, curve("-30,52 -22,36 -28,26 -24,17 -14,18"), tones.soft, 18, 11, 7, 7)
        taper(c, curve("20,52 16,34 12,19 22,18"), tones.soft, 15, 10, 8, 7)
        back = "-50,56 -40,69 -18,68 4,69 20,76 34,72 46,70 48,77! 54,77 55,70! 63,66 67,60 73,56"
        face = "73,50! 60,48! 69,42! 64,38 52,40 46,37! 44,43! 38,43"
        legs = "42,30 50,22 57,20 57,15! 42,15! 32,28 22,40! 4,39 -14,44 -27,46! -36,35 -46,27"
        c.polygon(
            curve(f"{back} {face} {legs} -46,21 -39,19 -39,15! -53,15! -56,30 -50,40", True),
            tones.body,
        )
        taper(c, curve("-47,60 -60,62 -67,76 -60,92 -49,94 -47,86"), tones.body, 7, 5, 5, 4)
        c.polygon([(71, 51), (69.5, 45), (67.5, 51)], tones.body)
        for x in range(-40, 32, 9):
            top = 67 if x < 12 else 72
            stripe = f"{x},{top} {x + 3},{top - 7} {x},{top - 13} {x + 2},{top - 21}"
            taper(c, curve(stripe), tones.detail, 2.6, 1.8, 0.1)
        _engrave(c, tones, "47,65 44,56 48,46", "52,60 50,54 54,47", "57,65 61,64 64,60", width=0.9)
        eye(c, tones, (60, 60.5), 2.1, True)


def deer(c: Canvas, rng: Random, tones: Tones, height: float = 340) -> None:
    """A stag with one hoof lifted."""
    with c.at((0, 0), scale=height / 100):
        pedestal(c, rng, tones, 30, 9, height / 100)
        taper(c, [(-14, 40), (-12, 29), (-16, 22), (-14, 9)], tones.soft, 8, 4, 2, 1.8)
        taper(c, [(13, 38), (24, 31), (21, 21), (19, 19)], tones.body, 6, 2.6, 1.7, 2)
        taper(c, [(-19, 42), (-19, 30), (-24, 22), (-23, 9)], tones.body, 11, 5, 2.2, 2)
        taper(c, [(11, 40), (11, 23), (11.5, 9)], tones.body, 7, 2.4, 2)
        back = "-25,42 -24,48! -28,53! -20,50! -6,48 7,50 13,58 16,67! 9,71! 17,70.5! 23,70"
        c.polygon(
            curve(f"{back} 32,64 31,61.5 23,62! 22,52 18,39 8,33 -6,35 -18,35", True), tones.body
        )
        for lean, paint in ((-26, tones.soft), (4, tones.body)):
            with c.at((19.5, 70), lean):
                taper(c, curve("0,0 -7,8 -13,17 -11,29"), paint, 2.2, 1.7, 0.3)
                for tine in ("-2,3 3,7 4,12", "-7,8 -3,14 -3,21", "-12,15 -19,20 -21,27"):
                    taper(c, curve(tine), paint, 1.6, 0.2)
        for x in range(-19, 8, 5):
            c.circle((x, rng.uniform(41, 46)), 0.8, tones.detail)
        _engrave(c, tones, "-12,45 -11,39 -15,33", "8,46 6,40 8,35", "14,56 18,53 22,54")
        eye(c, tones, (24, 66.5), 1, True)


def carp(c: Canvas, rng: Random, tones: Tones, height: float = 200) -> None:
    """Leaping upwards from the origin, where its tail is."""
    with c.at((0, 0), scale=height / 100):
        c.polygon(curve("-9,38 -24,46! -22,52 -27,60! -22,64 -22,74! -8,70", True), tones.soft)
        c.polygon(curve("14,66 29,58! 24,52 22,46! 12,56", True), tones.soft)
        with c.group():
            body = "3,24! -8,34 -15,54 -12,76 -2,92 6,99! 9,93! 15,96! 18,82 16,62 8,44 9,26!"
            c.polygon(curve(body, True), tones.body)
            _scales(c, tones, range(-16, 20, 6), range(36, 74, 5), 3)
        c.polygon(curve("3,27! -6,18 -16,4! -2,7 6,14! 14,4 27,1! 19,16 9,29!", True), tones.body)
        _engrave(c, tones, "-10,76 2,74 16,77", "4,22 -2,14 -9,8", "8,22 14,13 21,6")
        c.line(curve("15,94 23,92 24,84 28,80"), tones.body, 1)
        eye(c, tones, (3, 86), 2.2, True)


def dragon(c: Canvas, rng: Random, tones: Tones, height: float = 340) -> None:
    """Rearing out of waves, with a claw held out."""
    with c.at((0, 0), scale=height / 100):
        pedestal(c, rng, tones, 36, 7, height / 100)
        spine = curve("-44,46 -38,34 -40,20 -26,12 -8,16 2,30 -10,48 -16,64 -8,78 6,80")
        for x, y in spine[3:-3]:
            c.polygon([(x - 2, y - 3), (x - 10.5, y + 5), (x + 1, y + 4)], tones.soft)
        with c.group():
            taper(c, spine, tones.body, 0.5, 7, 11, 13, 12, 11, 10)
            _scales(c, tones, range(-46, 12, 4), range(8, 86, 3), 2)
        for arm in ("-8,47 4,46 12,39 22,36", "-14,60 -2,58 6,62 11,60"):
            line = curve(arm)
            taper(c, line, tones.body, 6, 3.6, 2.6)
            with c.at(line[-1]):
                for claw in ("0,0 4,2 6,6", "0,0 5,-1 9,1", "0,0 2,-3 6,-4"):
                    taper(c, curve(claw), tones.body, 2, 0.2)
        with c.at((4, 80), -10):
            statues.dragon_head(c, rng, tones, 30, lit=True)
        c.line(curve("32,78 39,76 41,68 47,66"), tones.body, 0.6)
        _waves(c, rng, tones, 31, 9)


def small_tortoise(c: Canvas, tones: Tones) -> None:
    """Swimming; about 100 long, with the origin under its middle."""
    taper(c, curve("22,12 32,2 26,-6 16,-8"), tones.body, 11, 9, 2)
    taper(c, curve("-24,12 -32,3 -43,0"), tones.body, 11, 8, 2)
    taper(c, curve("-36,14 -46,15 -52,20"), tones.body, 6, 0.5)
    taper(c, curve("26,15 39,18 46,26 52,29"), tones.body, 14, 10, 10)
    c.polygon(curve("45,32 53,36 63,31! 56,28! 61,25! 50,23", True), tones.body)
    c.polygon(curve("-41,11! -37,25 -24,35 0,37 22,35 33,25 37,11! 0,7", True), tones.body)
    _engrave(c, tones, "-38,15 0,13 34,15", width=0.8)
    for x in (-26, -10, 6, 22):
        c.line(arc((x, 23), 7.5, 30, 390, 6), tones.detail, 0.8)
    eye(c, tones, (54, 31.5), 1.5, True)
