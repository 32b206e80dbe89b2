"""Small marks that many motifs are made of."""

import math
from random import Random

from baker.canvas import Canvas, Paint
from baker.geometry import Outline, Point, edges, lerp, polar, ribbon


def trace_leaf(c: Canvas, base: Point, length: float, angle: float, width: float = 0.3) -> None:
    """Adds a pointed leaf to the path; many are filled faster at once."""
    cos, sin = polar((0, 0), length, angle)
    x, y = base
    wx, wy = -sin * width, cos * width
    ax, ay, bx, by = x + cos * 0.25, y + sin * 0.25, x + cos * 0.6, y + sin * 0.6
    c.ctx.move_to(x, y)
    c.ctx.curve_to(ax - wx, ay - wy, bx - wx * 0.8, by - wy * 0.8, x + cos, y + sin)
    c.ctx.curve_to(bx + wx * 0.8, by + wy * 0.8, ax + wx, ay + wy, x, y)


def fill_path(c: Canvas, paint: Paint) -> None:
    c.use(paint)
    c.ctx.fill()


def blade(c: Canvas, base: Point, height: float, lean: float, width: float, paint: Paint) -> None:
    """A blade of grass whose tip lies `lean` to the side."""
    x, y = base
    bend = (x + lean * 0.15, y + height * 0.7)
    c.ctx.move_to(x - width / 2, y)
    c.ctx.curve_to(
        x - width / 2, y + height * 0.3, bend[0] - width / 3, bend[1], x + lean, y + height
    )
    c.ctx.curve_to(bend[0] + width / 3, bend[1], x + width / 2, y + height * 0.3, x + width / 2, y)
    fill_path(c, paint)


def wander(
    rng: Random,
    start: Point,
    angle: float,
    length: float,
    wobble: float = 10,
    curl: float = 0,
    step: float = 10,
) -> list[Point]:
    """A line that sets out at the angle, strays by chance and bends by `curl` degrees in all."""
    count = max(round(length / step), 2)
    points, stray = [start], 0.0
    for n in range(count):
        stray = stray * 0.7 + rng.uniform(-wobble, wobble)
        points.append(polar(points[-1], length / count, angle + stray + curl * n / count))
    return points


def heading(a: Point, b: Point) -> float:
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def taper(c: Canvas, spine: Outline, paint: Paint, *widths: float) -> None:
    c.polygon(ribbon(spine, widths), paint)


def worn(rng: Random, outline: Outline, amount: float = 1.2, step: float = 14) -> list[Point]:
    """The outline with the straightness taken out of it, as old stone has."""
    points = []
    for a, b in edges(outline):
        count = max(round(math.dist(a, b) / step), 1)
        for x, y in (lerp(a, b, n / count) for n in range(count)):
            points.append((x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount)))
    return points


def lump(rng: Random, centre: Point, rx: float, ry: float, corners: int = 8) -> list[Point]:
    """The outline of a stone."""
    rays = [
        polar((0, 0), rng.uniform(0.8, 1.1), (n + rng.uniform(-0.3, 0.3)) * 360 / corners)
        for n in range(corners)
    ]
    return [(centre[0] + x * rx, centre[1] + y * ry) for x, y in rays]


def crack(c: Canvas, rng: Random, start: Point, angle: float, length: float, paint: Paint) -> None:
    line = wander(rng, start, angle, length, wobble=38, step=9)
    taper(c, line, paint, 1.8, 1.1, 0.2)
    fork = wander(
        rng, line[len(line) // 2], angle + rng.choice((-50, 50)), length * 0.4, 35, step=7
    )
    taper(c, fork, paint, 1.1, 0.2)


def spiral(centre: Point, size: float, turns: int = 2) -> list[Point]:
    """The tomb builders' sign: a square spiral, `size` across."""
    gap = size / (2 * turns + 0.0)
    x, y, side = centre[0] - size / 2, centre[1] - size / 2, size
    points = [(x, y)]
    for n in range(4 * turns + 1):
        dx, dy = ((0, 1), (1, 0), (0, -1), (-1, 0))[n % 4]
        side -= gap if n >= 3 and n % 2 else 0
        x, y = x + dx * side, y + dy * side
        points.append((x, y))
    return points


def coil(centre: Point, radius: float, start: float = 0, turns: float = 1.6) -> list[Point]:
    """A round spiral, for clouds, manes and waves."""
    count = round(abs(turns) * 14)
    return [
        polar(centre, radius * (1 - 0.85 * n / count), start + 360 * turns * n / count)
        for n in range(count + 1)
    ]


def glyph(c: Canvas, rng: Random, centre: Point, size: float, paint: Paint) -> None:
    """A sign of a script that nobody reads any more; like most old ones it is symmetrical."""
    with c.at(centre, scale=size / 2):
        c.line([(0, rng.choice((-1, -0.3))), (0, rng.choice((1, 0.4)))], paint, 0.17)
        for y in rng.sample((-0.9, -0.3, 0.3, 0.9), rng.randint(2, 3)):
            reach, hook = rng.choice((0.45, 0.8)), rng.choice((-0.45, 0, 0.45))
            tip = max(min(y + hook, 1), -1)
            c.line([(-reach, tip), (-reach, y), (reach, y), (reach, tip)], paint, 0.17)
        if rng.random() < 0.3:
            c.ring((0, rng.choice((-0.6, 0, 0.6))), 0.28, paint, 0.15)


def fret(c: Canvas, left: float, right: float, y: float, size: float, paint: Paint) -> None:
    """A band of key pattern along y."""
    count = max(int((right - left) / (size * 1.35)), 1)
    for n in range(count):
        x = left + (right - left) * (n + 0.5) / count
        hook = [
            (-0.5, -0.5),
            (-0.5, 0.5),
            (0.5, 0.5),
            (0.5, -0.5),
            (-0.1, -0.5),
            (-0.1, 0.05),
            (0.15, 0.05),
        ]
        c.line([(x + dx * size, y + dy * size) for dx, dy in hook], paint, max(size * 0.13, 0.8))
