"""Points, rectangles and outlines. Lengths are pixels, y points up, angles are degrees."""

import math
from collections.abc import Iterable, Sequence
from typing import NamedTuple

Point = tuple[float, float]
Outline = Sequence[Point]


class Rect(NamedTuple):
    """A rectangle by its bottom left corner and its size."""

    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(centre: Point, width: float, height: float) -> "Rect":
        return Rect(centre[0] - width / 2, centre[1] - height / 2, width, height)

    @staticmethod
    def standing(foot: Point, width: float, height: float) -> "Rect":
        """The rectangle with the middle of its lower side at the point."""
        return Rect(foot[0] - width / 2, foot[1], width, height)

    @staticmethod
    def between(left: float, bottom: float, right: float, top: float) -> "Rect":
        return Rect(left, bottom, right - left, top - bottom)

    @staticmethod
    def bounding(points: Iterable[Point]) -> "Rect":
        xs, ys = zip(*points)
        return Rect.between(min(xs), min(ys), max(xs), max(ys))

    @property
    def right(self) -> float:
        return self.x + self.width

    @property
    def top(self) -> float:
        return self.y + self.height

    @property
    def centre(self) -> Point:
        return (self.x + self.width / 2, self.y + self.height / 2)

    def corners(self) -> list[Point]:
        """Anticlockwise from the bottom left."""
        return [(self.x, self.y), (self.right, self.y), (self.right, self.top), (self.x, self.top)]

    def moved(self, dx: float, dy: float) -> "Rect":
        return Rect(self.x + dx, self.y + dy, self.width, self.height)

    def grown(self, dx: float, dy: float | None = None) -> "Rect":
        """Larger by that much on every side."""
        dy = dx if dy is None else dy
        return Rect(self.x - dx, self.y - dy, self.width + 2 * dx, self.height + 2 * dy)

    def contains(self, point: Point) -> bool:
        return self.x <= point[0] <= self.right and self.y <= point[1] <= self.top

    def overlaps(self, other: "Rect") -> bool:
        """Whether the two share more than an edge."""
        across = self.x < other.right and other.x < self.right
        return across and self.y < other.top and other.y < self.top


def lerp(start: Point, end: Point, share: float) -> Point:
    return (start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share)


def polar(origin: Point, length: float, degrees: float) -> Point:
    """The point that far from the origin, anticlockwise from the right."""
    angle = math.radians(degrees)
    return (origin[0] + length * math.cos(angle), origin[1] + length * math.sin(angle))


def moved(points: Outline, dx: float, dy: float) -> list[Point]:
    return [(x + dx, y + dy) for x, y in points]


def scaled(points: Outline, sx: float, sy: float | None = None) -> list[Point]:
    return [(x * sx, y * (sx if sy is None else sy)) for x, y in points]


def symmetric(right_half: Outline) -> list[Point]:
    """The whole of an outline that is the same on both sides of x = 0."""
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


def arc(centre: Point, radius: float, start: float, end: float, steps: int = 16) -> list[Point]:
    return [polar(centre, radius, start + (end - start) * i / steps) for i in range(steps + 1)]


def spline(points: Outline, closed: bool = False, steps: int = 8) -> list[Point]:
    """A smooth curve through the points. A point given twice makes a corner."""
    knots = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for before, start, end, after in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (step / steps for step in range(steps if start != end else 0)):
            curve.append(tuple(_catmull_rom(*axis, t) for axis in zip(before, start, end, after)))
    return curve if closed else [*curve, points[-1]]


def points(text: str) -> list[Point]:
    """Reads "x,y x,y! x,y". A point with "!" comes twice, which makes a corner in a spline."""
    found = []
    for word in text.split():
        x, y = map(float, word.rstrip("!").split(","))
        found += [(x, y)] * (2 if word.endswith("!") else 1)
    return found


def curve(text: str, closed: bool = False) -> list[Point]:
    """A spline through `points`."""
    return spline(points(text), closed, steps=5)


def ribbon(spine: Outline, widths: Sequence[float]) -> list[Point]:
    """The outline of a stroke along the spine whose width runs evenly through the widths."""
    left, right, last = [], [], len(spine) - 1
    for i, point in enumerate(spine):
        (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, last)]
        heading = math.degrees(math.atan2(by - ay, bx - ax))
        place = i / last * (len(widths) - 1)
        low = int(place)
        width = widths[low] + (widths[min(low + 1, len(widths) - 1)] - widths[low]) * (place - low)
        left.append(polar(point, width / 2, heading + 90))
        right.append(polar(point, width / 2, heading - 90))
    return right + left[::-1]


def signed_area(points: Outline) -> float:
    """Positive when the points run anticlockwise."""
    return sum(ax * by - bx * ay for (ax, ay), (bx, by) in edges(points)) / 2


def edges(points: Outline) -> list[tuple[Point, Point]]:
    return list(zip(points, [*points[1:], points[0]]))


def turn(a: Point, b: Point, c: Point) -> float:
    """Positive when the way from a through b to c bends to the left."""
    return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])


def is_convex(points: Outline) -> bool:
    sense = math.copysign(1, signed_area(points))
    return all(sense * turn(a, b, c) >= -1e-6 for a, b in edges(points) for c in points)


def _catmull_rom(a: float, b: float, c: float, d: float, t: float) -> float:
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
