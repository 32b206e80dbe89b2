"""The solid ground of a level: one shape, from which both its bodies and its picture come."""

import math
from dataclasses import dataclass
from functools import cached_property

from shapely.affinity import scale
from shapely.geometry import Point as Dot
from shapely.geometry import Polygon, box
from shapely.geometry.base import BaseGeometry
from shapely.geometry.polygon import orient
from shapely.ops import unary_union
from shapely.prepared import prep

from baker import convex
from baker.errors import SourceError
from baker.geometry import Outline, Point, Rect, edges, is_convex, lerp

STEEPEST_FLOOR = math.cos(math.radians(60))
SLAB_DEPTHS = (160, 120, 80, 56, 40, 28, 16, 8)
HANG_DEPTH = 116  # of wall that a hanging boy touches
# The boy climbs down at a body's outermost point, so the wall under a ledge must not tie with it.
UNDERCUT = 0.25
WALL_SETBACK = 3


def polygon(outline: Outline | Rect) -> Polygon:
    shape = Polygon(outline.corners() if isinstance(outline, Rect) else outline)
    if not shape.is_valid or shape.is_empty:
        raise SourceError("the outline crosses itself or has no area")
    return shape


def parts(shape: BaseGeometry) -> list[Polygon]:
    return [p for p in getattr(shape, "geoms", [shape]) if isinstance(p, Polygon) and p.area > 0]


def rings(shape: BaseGeometry) -> list[list[Point]]:
    """Every boundary of the shape, running with the solid on its left."""
    upright = map(orient, parts(shape))
    loops = [ring.coords[:-1] for part in upright for ring in (part.exterior, *part.interiors)]
    return [ring for ring in map(convex.without_straights, loops) if len(ring) >= 3]


def clip(shape: BaseGeometry, rect: Rect) -> BaseGeometry:
    return shape.intersection(box(rect.x, rect.y, rect.right, rect.top))


@dataclass
class Terrain:
    """Rock, less the hollows carved from it, plus what is built in them: in whatever order said."""

    bounds: Rect
    masses: list[Polygon]
    hollows: list[Polygon]
    built: list[Polygon]
    # Painted like the rest, but bodies of their own.
    apart: list[Polygon]

    @cached_property
    def rock(self) -> BaseGeometry:
        carved = unary_union(self.masses).difference(unary_union(self.hollows))
        whole = unary_union([carved, *self.built]).difference(unary_union(self.apart))
        return clip(whole, self.bounds)

    @cached_property
    def visible(self) -> BaseGeometry:
        return unary_union([self.rock, *self.apart])

    def painted(self, beyond: float) -> BaseGeometry:
        """The visible ground, with the rock that meets the map's edges carried that far past
        them: the edge of the map is no edge of the rock, and painted with a rim it would make
        every tile along it one of its own."""
        shape, bounds = self.visible, self.bounds
        low, high = bounds.grown(beyond + 1), bounds.grown(-1)
        stretch = beyond + 1
        sides = (  # a band along each side, what the rock in it is stretched about, and how much
            (Rect.between(bounds.x, low.y, high.x, low.top), (high.x, 0), (stretch, 1)),
            (Rect.between(high.right, low.y, bounds.right, low.top), (high.right, 0), (stretch, 1)),
            (Rect.between(low.x, bounds.y, low.right, high.y), (0, high.y), (1, stretch)),
            (Rect.between(low.x, high.top, low.right, bounds.top), (0, high.top), (1, stretch)),
        )
        for pair in (sides[:2], sides[2:]):  # across, then up and down with what that added
            meeting = [(clip(shape, band), origin, factors) for band, origin, factors in pair]
            stretched = [scale(edge, *factors, origin=origin) for edge, origin, factors in meeting]
            shape = unary_union([shape, *stretched])
        return shape

    @cached_property
    def _prepared(self):
        return prep(self.visible)

    def is_solid(self, point: Point) -> bool:
        return self._prepared.contains(Dot(point))

    def floor_near(self, point: Point, reach: float) -> float | None:
        """The height of the floor nearest to the point, within reach above or below it."""
        x, y = point
        floors = [
            ay + (by - ay) * (x - ax) / (bx - ax)
            for (ax, ay), (bx, by) in self._upward_sides
            if bx <= x < ax
        ]
        return min(
            (f for f in floors if abs(f - y) <= reach), key=lambda f: abs(f - y), default=None
        )

    @cached_property
    def _upward_sides(self) -> list[tuple[Point, Point]]:
        return [(a, b) for ring in rings(self.visible) for a, b in edges(ring) if b[0] < a[0]]

    def hides(self, rect: Rect) -> bool:
        """Whether all of the rectangle that lies on the map is solid."""
        left, bottom = max(rect.x, self.bounds.x), max(rect.y, self.bounds.y)
        right, top = min(rect.right, self.bounds.right), min(rect.top, self.bounds.top)
        return (
            left >= right or bottom >= top or self._prepared.contains(box(left, bottom, right, top))
        )

    def pieces(self) -> list[list[Point]]:
        """Convex bodies: a slab under each straight floor, so that boxes meet no seam on it and
        a ledge is one with the wall below, then whatever fills the rest."""
        slabs, cleared = [], []
        roomy = self.rock.buffer(0.01, join_style=2)
        for ring in rings(self.rock):
            for i, (right, left) in enumerate(edges(ring)):
                if (right[0] - left[0]) / math.dist(right, left) < STEEPEST_FLOOR:
                    continue
                before, after = ring[i - 1], ring[(i + 2) % len(ring)]
                slab = _slab(right, left, roomy)
                if slab:
                    slabs.append(_undercut(slab, left, right))
                    cleared.append(Polygon(slab).buffer(0.01, join_style=2))
                    cleared += _setbacks(before, right, left, after, slab)
        rest = self.rock.difference(unary_union(cleared))
        return slabs + [piece for part in parts(rest) for piece in convex.split(_snapped(part))]


def _slab(right: Point, left: Point, rock: BaseGeometry) -> list[Point] | None:
    """The deepest convex piece of rock that has the whole floor from right to left as its top."""
    middle = Dot(lerp(right, left, 0.5))
    for depth in SLAB_DEPTHS:
        bottom = min(left[1], right[1]) - depth
        under = Polygon([right, left, (left[0], bottom), (right[0], bottom)]).intersection(rock)
        outline, *holes = rings(min(parts(under), key=middle.distance)) or [[]]
        fits = not holes and len(outline) <= convex.MAX_POINTS
        if fits and convex.is_sturdy(outline) and is_convex(outline):
            return outline
    return None


def _undercut(slab: list[Point], left: Point, right: Point) -> list[Point]:
    def inward(x: float, y: float) -> Point:
        for corner, way in ((left, 1), (right, -1)):
            if abs(x - corner[0]) < 1e-3 and y < corner[1] - 1e-3:
                return (x + way * UNDERCUT, y)
        return (x, y)

    leaning = [inward(*point) for point in slab]
    return leaning if convex.is_sturdy(leaning) and is_convex(leaning) else slab


def _setbacks(before: Point, right: Point, left: Point, after: Point, slab: Outline) -> list:
    """Where a thin slab ends over more wall, that wall must keep clear of a hanging boy."""
    notches = []
    for (x, y), below, way in ((right, before, -1), (left, after, 1)):
        bottom = min(py for _, py in slab)
        if abs(below[0] - x) < 1 and below[1] < bottom - 2 and y - bottom < HANG_DEPTH:
            inner, outer = x + way * WALL_SETBACK, x - way
            low = max(y - HANG_DEPTH, below[1] + 1)
            taper = max(low - 40, below[1])
            notches.append(Polygon([(outer, y), (inner, y), (inner, low), (outer, taper)]))
    return notches


def _snapped(part: Polygon) -> list[list[Point]]:
    return [[(round(x, 1), round(y, 1)) for x, y in ring] for ring in rings(part)]
