"""The chapter's own scenery."""

from random import Random

from baker.art import buildings, ornaments
from baker.art.stamp import Tones
from baker.art.strokes import coil, crack, fret, glyph, taper, wander, worn
from baker.canvas import ATOP, ERASE, Canvas, linear
from baker.colour import AMBER, RED, WHITE, Colour, rgb
from baker.geometry import Point, Rect, arc, polar, spline, symmetric

MOONLIGHT = rgb("#cfe4ff")
PLASTER = rgb("#e9bf7c")
PIGMENT = rgb("#4a1d10")
SIGN_RADIUS = 24


def inscription(c: Canvas, rng: Random, tones: Tones, height: float = 300) -> None:
    """A pier that is written over from top to bottom."""
    c.polygon(worn(rng, Rect.between(-62, -tones.footing, 62, height * 1.6).corners()), tones.body)
    for x in (-36, 0, 36):
        for y in range(50, round(height * 1.3), 36):
            glyph(c, rng, (x, y), 24, tones.glow.alpha(rng.choice((0.25, 0.4, 0.9))))


def scaffold(c: Canvas, rng: Random, tones: Tones, width: float = 260, height: float = 320) -> None:
    """Lashed poles, with a platform here and there."""
    bays, lifts = max(round(width / 100), 1), max(round(height / 100), 1)
    xs = [width * (n / bays - 0.5) for n in range(bays + 1)]
    for x in xs:
        top = (x + rng.uniform(-5, 5), height + rng.uniform(0, 30))
        taper(c, [(x, -tones.footing), top], tones.body, 9, 6)
    for lift in range(1, lifts + 1):
        y, below = height * lift / lifts - 8, height * (lift - 1) / lifts - 8
        c.line([(xs[0] - 22, y + rng.uniform(-4, 4)), (xs[-1] + 22, y)], tones.body, 6)
        for left, right in zip(xs, xs[1:]):
            if rng.random() < 0.6:
                c.line(list(zip(rng.sample((left, right), 2), (below, y))), tones.body, 4)
            if rng.random() < 0.4:
                c.line(wander(rng, (left, y), -90, rng.uniform(20, 60), 8), tones.body, 1.6)


def trestle(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    """The carved feet of a stone chest."""
    for side in (-1, 1):
        with c.at((side * (width / 2 - 20), 0), scale=(side, 1)):
            leg = [(-22, height + 4), (-8, height * 0.5), (-12, -6), (-12, -6), (16, -6), (16, -6)]
            c.polygon(spline([*leg, (10, 12), (19, height * 0.7), (16, height + 4)]), tones.body)
            c.line(coil((5, height * 0.66), 9), tones.detail, 1.4)


def mural(c: Canvas, rng: Random, tones: Tones, panels: int = 3) -> None:
    """The king and his daughter. From panel to panel she is paler, and he is nearer."""
    width, height = 190, 230
    wall = Rect.around((0, 0), panels * width + 24, height + 56)
    c.polygon(worn(rng, wall.corners(), 2), tones.body)
    for y in (wall.y + 14, wall.top - 14):
        fret(c, wall.x + 10, wall.right - 10, y, 12, tones.glow.alpha(0.5))
    for n in range(panels):
        time = n / (panels - 1)
        with c.at(((n - (panels - 1) / 2) * width, -height / 2)), c.group():
            panel = Rect.standing((0, 0), width - 14, height)
            shades = [(0, PLASTER), (1, PLASTER.mix(RED, 0.25 + 0.2 * time).shade(0.85))]
            c.polygon(worn(rng, panel.corners(), 1.5), linear((0, 0), (0, height), shades))
            with c.blending(ATOP):
                c.circle((52, 190 - 60 * time), 19, RED.alpha(0.75))
                for cloud in ((-48, 200), (-26, 194), (20, 208)):
                    c.line(coil(cloud, 10), PIGMENT.alpha(0.3), 1.6)
                c.line([(-90, 15), (90, 15)], PIGMENT.alpha(0.6), 2)
                with c.at((-52 + 34 * time, 16), turn=-7 * time):
                    _king(c)
                with c.at((28, 16)), c.group(1 - 0.8 * time):
                    _girl(c)
                with c.at((62, 74)):
                    fish_lantern(c, rng, tones)
                for _ in range(3):
                    start = (rng.uniform(-80, 80), rng.choice((0, height)))
                    crack(c, rng, start, 90 if start[1] == 0 else -90, 60, PIGMENT.alpha(0.4))


def _king(c: Canvas) -> None:
    robe = [(0, 0), (27, 0), (27, 0), (18, 36), (25, 58), (20, 100), (6, 114), (0, 116)]
    c.polygon(symmetric(spline(robe)), PIGMENT)
    c.polygon(spline([(8, 104), (34, 82), (38, 76), (26, 48), (8, 66)], closed=True), PIGMENT)
    c.circle((2, 124), 11, PIGMENT)
    c.polygon([(7, 118), (13, 118), (12, 100)], PIGMENT)
    c.rect((-5, 132, 12, 10), PIGMENT)
    c.line([(-17, 144), (22, 141)], PIGMENT, 3.5)
    for x in (-16, -12, 17, 21):
        c.line([(x, 142), (x, 127)], PIGMENT, 1)
    c.line([(-17, 66), (14, 66)], PLASTER, 2.5)


def _girl(c: Canvas) -> None:
    c.polygon(symmetric(spline([(0, 0), (16, 0), (16, 0), (10, 26), (8, 50), (0, 56)])), PIGMENT)
    c.circle((0, 63), 9.5, PIGMENT)
    for x in (-8, 7):
        c.circle((x, 73), 4.6, PIGMENT)
    c.line([(3, 47), (16, 44)], PIGMENT, 5)
    c.line([(14, 42), (34, 86), (34, 66)], PIGMENT, 1.3)
    c.line([(-9, 34), (9, 34)], RED, 3)


def fish_lantern(c: Canvas, rng: Random, tones: Tones, cord: float = 0) -> None:
    c.glow((0, 0), 44, WHITE.mix(AMBER, 0.4).alpha(0.8))
    c.line([(0, 8), (0, 8 + cord)], tones.body, 1.2)
    c.polygon([(-9, 0), (-22, 9), (-18, 0), (-22, -9)], RED)
    c.ellipse((0, 0), 14, 8.5, RED)
    c.ellipse((1, 0), 10, 5.5, AMBER.mix(WHITE, 0.4))
    c.circle((8, 1.5), 1.5, PIGMENT)


def bed(c: Canvas, rng: Random, tones: Tones) -> None:
    """A child's bed under a canopy, with its curtains drawn back."""
    for x in (-72, 72):
        c.line([(x, -6), (x, 160)], tones.body, 7)
        veil = [(x, 156), (x * 0.2, 156), (x * 0.5, 112), (x * 0.92, 80), (x * 0.8, 44), (x, 44)]
        c.polygon(spline(veil), RED.shade(0.55).alpha(0.8))
    c.rect((-78, 20, 156, 18), tones.body)
    fret(c, -70, 70, 29, 9, tones.detail)
    c.polygon(spline([(-66, 38), (-58, 52), (-42, 51), (-34, 44), (20, 47), (66, 38)]), tones.soft)
    with c.at((0, 158)):
        buildings.roof(c, rng, tones, 200)
    with c.at((0, 104)):
        fish_lantern(c, rng, tones, 46)


def crossbow(c: Canvas, rng: Random, tones: Tones) -> None:
    """Set in a wall at the origin, and aimed to the right."""
    c.glow((20, 0), 44, RED.alpha(0.5))
    bow = spline([(6, -34), (22, -24), (32, 0), (22, 24), (6, 34)])
    taper(c, bow, tones.body, 2.5, 7, 2.5)
    c.line([(6, -34), (-8, 0), (6, 34)], tones.body, 1.2)
    c.polygon([(-14, -10), (42, -6), (44, -2), (-14, -2)], tones.body)
    c.line([(-4, -32), (24, -6)], tones.body, 4)
    c.circle((32, -4), 2.4, RED)


def spent_arrows(c: Canvas, rng: Random, tones: Tones, count: int = 5, spread: float = 22) -> None:
    """They came from the right, and stick in a wall at the origin."""
    for _ in range(count):
        with c.at((0, rng.uniform(-spread, spread)), turn=rng.uniform(-16, 10)):
            length = rng.uniform(30, 48)
            c.line([(-6, 0), (length, 0)], tones.body, 1.8)
            fletching = [(length - 13, 0), (length, 4), (length - 3, 0), (length, -4)]
            c.polygon(fletching, RED.shade(0.6))


def weapon_rack(c: Canvas, rng: Random, tones: Tones, width: float = 170) -> None:
    for y in (26, 120):
        c.line([(-width / 2, y), (width / 2, y)], tones.body, 7)
    for n in range(6):
        x, top = width * (n / 5 - 0.5) * 0.86, rng.uniform(190, 230)
        c.line([(x, -tones.footing), (x, top)], tones.body, 4)
        c.polygon([(x, top + 36), (x + 6, top + 8), (x, top - 4), (x - 6, top + 8)], tones.body)
        if n % 2:
            taper(c, arc((x + 30, top - 4), 18, 120, 240, 8), tones.body, 1, 8, 1)
            c.line([(x, top - 4), (x + 14, top - 4)], tones.body, 3)


def tripwire(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    """A red cord from floor to roof, hung with bells."""
    c.line([(0, 0), (0, height)], RED, 1.6)
    c.polygon([(-7, -4), (7, -4), (2, 12), (-2, 12)], tones.body)
    for y in range(44, round(height), 52):
        c.glow((0, y), 14, RED.alpha(0.5))
        c.polygon([(x, y + dy) for x, dy in symmetric([(5, -5), (3.5, 3), (0, 6)])], tones.body)


def rail(c: Canvas, rng: Random, tones: Tones, length: float) -> None:
    """The groove in which a box slides, with a knob at each end."""
    c.line([(-length / 2, 1), (length / 2, 1)], tones.body, 4)
    c.line([(-length / 2, -4), (length / 2, -4)], AMBER.alpha(0.55), 1.4)
    for x in (-length / 2 - 5, length / 2 + 5):
        c.polygon([(x - 6, -4), (x + 6, -4), (x + 4, 13), (x - 4, 13)], tones.body)
        c.circle((x, 13), 4.6, tones.body)
        c.circle((x, 13), 1.8, AMBER)


def sky_sign(c: Canvas, rng: Random, tones: Tones, sun: bool) -> None:
    """A sun or a moon in a stone tablet that a box just covers."""
    colour = AMBER.mix(WHITE, 0.25) if sun else MOONLIGHT
    c.polygon([(-30, -4), (30, -4), *arc((0, 38), 30, 0, 180)], tones.body)
    c.glow((0, 36), 36, colour.alpha(0.7))
    with c.group():
        c.circle((0, 36), 12 if sun else 19, colour)
        if not sun:
            with c.blending(ERASE):
                c.circle((9, 41), 17, WHITE)
    for angle in range(0, 360, 30) if sun else ():
        c.line([polar((0, 36), reach, angle) for reach in (16, 23)], colour, 2.2)


def egg_run(
    c: Canvas, rng: Random, tones: Tones, ways: list[tuple[float, float, float]], roof: float
) -> None:
    """The fixed stretches of the egg's track, each (left, right, y), slung from the roof."""
    for x in (-24, 92, 250, 412, 566):
        lowest = min(y for left, right, y in ways if left <= x <= right)
        c.line([(x, lowest - 4), (x, 60)], tones.soft, 3)
        with c.at((x, roof)):
            ornaments.chain(c, rng, tones, roof - 56, 12)
    for left, right, y in ways:
        c.polygon([(left, y), (right, y), (right - 4, y - 9), (left + 4, y - 9)], tones.body)
        c.line([(left, y), (right, y)], tones.light.alpha(0.5), 1)
        for x in range(round(left) + 20, round(right) - 10, 36):
            c.line(coil((x, y - 13), 5, 90), tones.body, 1.8)


def cup(c: Canvas, rng: Random, tones: Tones, sign: str, chain: float = 0) -> None:
    """A bronze jar with its mouth to the left, marked with what the egg does there."""
    if chain:
        with c.at((6, chain)):
            ornaments.chain(c, rng, tones, chain - 16, 12)
    jar = [(-30, 24), (-30, 24), (-20, 19), (0, 25), (24, 20), (33, 0)]
    c.polygon(spline(jar + [(x, -y) for x, y in reversed(jar[:-1])]), tones.body)
    colour = RED.shade(1.2) if sign == "thorns" else AMBER
    c.glow((4, 0), 26, colour.alpha(0.45))
    with c.at((4, 0)):
        _sign(c, sign, colour)


def plate_sign(c: Canvas, rng: Random, tones: Tones, sign: str, drop: float) -> None:
    """Inlaid `drop` under a plate at the origin, to say what the plate works."""
    c.glow((0, -drop), 44, AMBER.alpha(0.3))
    c.line([(-44, -4), (-34, -11), (34, -11), (44, -4)], AMBER, 2.6)
    c.line([(0, -11), (0, SIGN_RADIUS - drop)], AMBER, 2.2)
    c.ring((0, -drop), SIGN_RADIUS, AMBER, 2.2)
    with c.at((0, -drop)):
        _sign(c, sign, AMBER)


def conduit(c: Canvas, rng: Random, tones: Tones, course: list[Point]) -> None:
    """A vein of amber in the stone, from a control to what it moves."""
    c.line(course, AMBER.alpha(0.4), 1.8)


def _sign(c: Canvas, sign: str, colour: Colour) -> None:
    lines: dict[str, list[list[Point]]] = {
        "again": [arc((0, 0), 11, 60, 360), [(5, -4), (11, 2), (16, -5)]],
        "door": [[(-10, -13), *arc((0, 4), 10, 180, 0), (10, -13)], [(0, -13), (0, 14)]],
        "egg": [arc((0, 0), 14, 0, 360), coil((0, 0), 10, turns=2)],
        "guardian": [arc((0, 10), 4, 0, 360), [(-9, -14), (-9, 3), (9, 3), (9, -14), (-9, -14)]],
        "thorns": [[(-15 + 5 * n, 12 if n % 2 else -11) for n in range(7)]],
    }
    for line in lines[sign]:
        c.line(line, colour, 2.4)


def hanger(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    """Two straps that carry an axle at the origin from a roof `height` above."""
    for x in (10, 70):
        taper(c, [(0, 0), (x, height + 10)], tones.body, 12, 20)
    c.circle((0, 0), 16, tones.body)


def corbel(c: Canvas, rng: Random, tones: Tones, tiers: int = 3) -> None:
    """Scrolled brackets in the corner between a roof and the wall on its left, at the origin."""
    for n in range(tiers):
        reach, y = 30 * (tiers - n), -22 * n
        nose = arc((reach - 18, y - 4), 19, -90, 0)
        c.polygon([(-8, y + 6), (-8, y - 23), *nose, (reach + 1, y + 6)], tones.body)
        c.line(coil((reach - 17, y - 9), 8), tones.glow.alpha(0.3), 1.3)


def hinge(c: Canvas, rng: Random, tones: Tones) -> None:
    c.circle((0, 0), 20, tones.body)
    c.line(coil((0, 0), 14), tones.glow.alpha(0.5), 1.6)
