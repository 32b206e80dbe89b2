"""Trees and smaller growth."""

import math
from random import Random

from baker.art.stamp import Tones
from baker.art.strokes import blade, fill_path, heading, lump, taper, trace_leaf, wander
from baker.canvas import Canvas, Paint
from baker.geometry import Point, polar, spline


def foliage(
    c: Canvas, rng: Random, paint: Paint, centre: Point, radius: float, leaf: float
) -> None:
    """A flattened cloud of leaves: dense in the middle, open at the edge."""
    for _ in range(3):
        core = (
            centre[0] + rng.uniform(-0.45, 0.45) * radius,
            centre[1] + rng.uniform(0, 0.1) * radius,
        )
        c.polygon(lump(rng, core, radius * 0.34, radius * 0.17), paint)
    for _ in range(round(3.6 * (radius / leaf) ** 2) + 8):
        angle = rng.uniform(0, 360)
        dx, dy = polar((0, 0), radius * rng.random() ** 0.62, angle)
        base = (centre[0] + dx, centre[1] + dy * (0.55 if dy > 0 else 0.32))
        trace_leaf(c, base, leaf * rng.uniform(0.7, 1.2), angle + rng.uniform(-70, 70))
    fill_path(c, paint)


def _bough(
    c: Canvas,
    rng: Random,
    paint: Paint,
    start: Point,
    angle: float,
    length: float,
    width: float,
    forks: int,
    leaf: float,
) -> None:
    """A limb that forks so many times more, levelling out as it goes. No leaves if `leaf` is 0."""
    level = 0 if math.cos(math.radians(angle)) > 0 else 180
    spine = wander(rng, start, angle, length, 13, (level - angle) * 0.25, max(length / 7, 6))
    tip_width = width * 0.66 if forks else 0.8
    taper(c, spline(spine, steps=3), paint, width, (width + tip_width) * 0.46, tip_width)
    c.circle(spine[-1], tip_width / 2, paint)
    if leaf and forks <= 1:
        foliage(c, rng, paint, spine[-1], max(length * rng.uniform(0.6, 0.9), leaf * 2), leaf)
    if forks:
        onward, side = heading(*spine[-2:]), rng.choice((-1, 1))
        main = (onward + side * rng.uniform(8, 26), length * rng.uniform(0.68, 0.85), tip_width)
        _bough(c, rng, paint, spine[-1], *main, forks - 1, leaf)
        other = (
            onward - side * rng.uniform(32, 58),
            length * rng.uniform(0.55, 0.78),
            tip_width * 0.75,
        )
        _bough(c, rng, paint, spine[rng.choice((-1, -2, -3))], *other, forks - 1, leaf)


def _flare(c: Canvas, rng: Random, paint: Paint, width: float) -> None:
    """The foot of a trunk, spreading into roots."""
    for side in (-1, 1, rng.choice((-0.6, 0.6))):
        reach = side * width * rng.uniform(1.3, 2)
        root = [
            (0, width * 1.7),
            (side * width * 0.3, width * 0.55),
            (reach * 0.6, 3),
            (reach, -10),
        ]
        taper(c, spline(root), paint, width * 0.5, width * 0.6, width * 0.3, 3)
    c.polygon([(-width * 1.5, -12), (0, width * 0.5), (width * 1.5, -12)], paint)


def tree(
    c: Canvas, rng: Random, tones: Tones, height: float = 420, lean: float = 8, leaf: float = 13
) -> None:
    """A spreading tree. It leans to the right by that many degrees; with leaf=0 it is dead."""
    width = height * 0.075
    spine = wander(rng, (0, -10), 90 - lean * 0.3, height * 0.42, 9, -lean * 1.4, height / 16)
    _flare(c, rng, tones.body, width)
    taper(c, spline(spine, steps=4), tones.body, width * 1.15, width * 0.85, width * 0.76)
    c.circle(spine[-1], width * 0.38, tones.body)
    forks = 3 if leaf else 4
    for turn, place, size in ((42, -1, 0.21), (-4, -1, 0.24), (-50, -2, 0.22)):
        angle = 90 - lean + turn + rng.uniform(-9, 9)
        _bough(c, rng, tones.body, spine[place], angle, height * size, width * 0.56, forks, leaf)


def bough(c: Canvas, rng: Random, tones: Tones, length: float = 320, leaf: float = 13) -> None:
    """A limb that reaches to the right from a cliff, a wall or a trunk."""
    _bough(c, rng, tones.body, (-10, 0), 20, length * 0.4, length * 0.06, 3, leaf)


def trunk(c: Canvas, rng: Random, tones: Tones, height: float = 900, width: float = 60) -> None:
    """A giant of the forest, with its crown far overhead."""
    spine = wander(rng, (0, -12), 90 + rng.uniform(-4, 4), height, 4, rng.uniform(-9, 9), 60)
    _flare(c, rng, tones.body, width)
    taper(c, spline(spine, steps=4), tones.body, width * 1.1, width * 0.8, width * 0.7, width * 0.4)
    side = rng.choice((-1, 1))
    for place in range(len(spine) * 5 // 11, len(spine), 2):
        side, length = -side, rng.uniform(90, 130)
        _bough(
            c,
            rng,
            tones.body,
            spine[place],
            90 + side * rng.uniform(40, 62),
            length,
            width * 0.3,
            2,
            16,
        )
        with c.at(polar(spine[place], length * 0.5, 90 + side * 58)):
            vine(c, rng, tones, rng.uniform(60, 220))
    foliage(c, rng, tones.body, spine[-1], 150, 18)
    for offset in (-0.2, 0.05, 0.22):
        bark = [(x + offset * width + rng.uniform(-2, 2), y) for x, y in spine[1 : len(spine) // 2]]
        taper(
            c,
            spline(bark * (1 if len(bark) > 1 else 2) + [spine[len(spine) // 2]]),
            tones.soft,
            0,
            2.2,
            0,
        )


def pine(c: Canvas, rng: Random, tones: Tones, height: float = 340, lean: float = 12) -> None:
    """A mountain pine with level pads of needles."""
    spine = wander(rng, (0, -14), 90 - lean, height, 24, lean, height / 9)
    _flare(c, rng, tones.body, height * 0.05)
    taper(c, spline(spine, steps=5), tones.body, height * 0.065, height * 0.04, 3)
    for place in range(4, len(spine)):
        side, reach = (-1) ** place, height * (0.5 - 0.042 * place) * rng.uniform(0.8, 1.2)
        limb = wander(rng, spine[place], 90 - side * 100, reach, 18, side * 26, reach / 5)
        taper(c, spline(limb, steps=3), tones.body, height * 0.022, 1.5)
        for point in (limb[-1], limb[-3]):
            _needle_pad(c, rng, tones.body, point, reach * 0.3 + 14)
    _needle_pad(c, rng, tones.body, spine[-1], height * 0.12)


def _needle_pad(c: Canvas, rng: Random, paint: Paint, centre: Point, reach: float) -> None:
    c.ellipse((centre[0], centre[1] + 3), reach * 0.9, reach * 0.11 + 1, paint)
    for _ in range(round(reach * 0.55)):
        across = rng.uniform(-1, 1)
        base = (
            centre[0] + across * reach,
            centre[1] + rng.random() * (1 - across**2) * reach * 0.3,
        )
        for angle in range(10, 171, 23):
            trace_leaf(c, base, rng.uniform(7, 12), angle + rng.uniform(-8, 8), 0.1)
    fill_path(c, paint)


def bamboo(c: Canvas, rng: Random, tones: Tones, height: float = 460, canes: int = 5) -> None:
    for n in range(canes):
        spread = n - (canes - 1) / 2
        foot, width = (spread * 13 + rng.uniform(-5, 5), -12), rng.uniform(4.5, 8)
        cane = wander(
            rng,
            foot,
            90 - spread * 1.5,
            height * rng.uniform(0.7, 1),
            1,
            -spread * 7 + rng.uniform(-8, 8),
            44,
        )
        taper(c, cane, tones.body, width, width * 0.8, 1.2)
        for place, joint in enumerate(cane[1:], 1):
            c.ellipse(joint, width * (0.75 - 0.5 * place / len(cane)), 1.3, tones.body)
            if place > len(cane) * 0.4:
                _bamboo_spray(c, rng, tones.body, joint, rng.choice((-1, 1)))


def _bamboo_spray(c: Canvas, rng: Random, paint: Paint, joint: Point, side: int) -> None:
    twig = wander(rng, joint, 90 - side * 45, rng.uniform(30, 60), 4, -side * 60, 14)
    c.line(twig, paint, 1)
    for point in twig[1:]:
        for _ in range(3):
            trace_leaf(c, point, rng.uniform(18, 30), 90 - side * rng.uniform(70, 170), 0.11)
    fill_path(c, paint)


def canopy(c: Canvas, rng: Random, tones: Tones, width: float = 420, drop: float = 90) -> None:
    """Leaves and vines that hang into the picture from above."""
    for _ in range(round(width / 36)):
        across = rng.uniform(-1, 1)
        centre = (across * width / 2, -rng.random() * drop * (1 - across**2))
        foliage(c, rng, tones.body, centre, rng.uniform(48, 80), 15)
    for _ in range(round(width / 110)):
        with c.at((rng.uniform(-0.35, 0.35) * width, 0)):
            vine(c, rng, tones, drop + rng.uniform(40, 190))


def bush(c: Canvas, rng: Random, tones: Tones, width: float = 120) -> None:
    c.polygon([(-width * 0.45, -10), (0, width * 0.22), (width * 0.45, -10)], tones.body)
    for across, up in ((-0.26, 0.08), (0.26, 0.1), (0, 0.22)):
        foliage(c, rng, tones.body, (across * width, up * width), width * 0.33, 11)


def fern(c: Canvas, rng: Random, tones: Tones, size: float = 60) -> None:
    for angle in (24, 48, 72, 98, 122, 150):
        side = 1 if angle < 90 else -1
        length = size * rng.uniform(0.7, 1.15)
        start = angle + side * 16 + rng.uniform(-8, 8)
        rib = wander(
            rng, (0, -2), start, length, 1.5, -side * rng.uniform(55, 95), max(size / 15, 2.6)
        )
        taper(c, rib, tones.body, 1.6, 0.5)
        for n in range(2, len(rib) - 1):
            leaflet = size * 0.19 * math.sin(math.pi * (0.2 + 0.78 * n / len(rib)))
            for turn in (-64, 64):
                trace_leaf(c, rib[n], leaflet, heading(rib[n], rib[n + 1]) + turn, 0.19)
        fill_path(c, tones.body)


def grass(c: Canvas, rng: Random, tones: Tones, width: float = 30, height: float = 26) -> None:
    """A tuft."""
    for _ in range(round(width / 2.4) + 3):
        across = rng.uniform(-1, 1)
        tall = height * rng.uniform(0.4, 1) * (1 - 0.4 * across**2)
        lean = (across * 0.55 + rng.uniform(-0.25, 0.4)) * tall
        blade(c, (across * width / 2, -3), tall, lean, rng.uniform(1.5, 2.8), tones.body)


def reeds(c: Canvas, rng: Random, tones: Tones, width: float = 70, height: float = 110) -> None:
    grass(c, rng, tones, width, height * 0.75)
    for _ in range(round(width / 16)):
        foot = (rng.uniform(-0.4, 0.4) * width, -3)
        stem = wander(
            rng, foot, rng.uniform(82, 98), height * rng.uniform(0.7, 1.1), 1, rng.uniform(-18, 18)
        )
        c.line(stem, tones.body, 1.2)
        c.line(stem[-3:-1], tones.body, 4.5)


def lotus(c: Canvas, rng: Random, tones: Tones, height: float = 90) -> None:
    """Leaves on tall stems, and one pale flower."""
    for n in range(5):
        stem = wander(
            rng,
            (n * 9 - 18, -4),
            110 - n * 10,
            height * rng.uniform(0.45, 1),
            3,
            rng.uniform(-20, 20),
        )
        c.line(stem, tones.body, 1.8)
        with c.at(stem[-1], heading(*stem[-2:]) - 90, height / 90):
            if n == 2:
                for angle in range(30, 151, 24):
                    trace_leaf(c, (0, 0), 17, angle)
                fill_path(c, tones.body.mix(tones.glow, 0.6))
            else:
                c.polygon(
                    spline([(0, -3), (13, 2), (24, 5), (10, 9), (-8, 8), (-24, 7), (-12, 1)], True),
                    tones.body,
                )


def mushrooms(c: Canvas, rng: Random, tones: Tones, size: float = 26) -> None:
    """A clump whose caps glow."""
    c.glow((0, size * 0.6), size * 2.6, tones.glow.alpha(0.3))
    for n in range(5):
        tall = size * rng.uniform(0.35, 1.1)
        stem = wander(rng, ((n - 2) * size * 0.24, -3), 90 - (n - 2) * 16, tall, 5, (n - 2) * 12, 5)
        taper(c, stem, tones.body, tall * 0.17, tall * 0.1)
        with c.at(stem[-1], rng.uniform(-16, 16), tall * 0.36):
            cap = spline([(-1, 0), (-1, 0), (-0.55, 0.6), (0, 0.78), (0.55, 0.6), (1, 0), (1, 0)])
            c.polygon(cap, tones.body.mix(tones.glow, rng.uniform(0.55, 0.9)))


def vine(c: Canvas, rng: Random, tones: Tones, length: float = 140) -> None:
    """Hangs from the origin."""
    stem = wander(rng, (0, 6), -90, length, 9, step=7)
    taper(c, stem, tones.body, 2, 0.8)
    for n, point in enumerate(stem[1:]):
        if rng.random() < 0.82:
            size = rng.uniform(8, 13) * (1 - 0.4 * n / len(stem))
            trace_leaf(c, point, size, -90 + (-1) ** n * rng.uniform(30, 80), 0.34)
    fill_path(c, tones.body)


def roots(c: Canvas, rng: Random, tones: Tones, length: float = 90) -> None:
    """Hang from the origin."""
    for _ in range(rng.randint(2, 4)):
        long = length * rng.uniform(0.4, 1)
        root = wander(rng, (rng.uniform(-12, 12), 8), -90 + rng.uniform(-22, 22), long, 22, step=8)
        taper(c, spline(root, steps=3), tones.body, 2 + long * 0.045, 1.8, 0.4)
        for point in root[1:-1:3]:
            hair = wander(rng, point, -90 + rng.uniform(-60, 60), long * 0.28, 24, step=5)
            taper(c, hair, tones.body, 1.3, 0.3)
