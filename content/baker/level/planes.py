"""The four painted planes of a level, and what shows in any part of each."""

import math
from collections.abc import Iterator
from dataclasses import dataclass, replace
from functools import partial

import numpy as np
from shapely.geometry import Point as Dot
from shapely.geometry import Polygon
from shapely.geometry.base import BaseGeometry
from shapely.ops import unary_union

from baker.art import air, ground
from baker.art.air import Climate
from baker.art.ground import Deep, Face
from baker.art.stamp import Stamp
from baker.art.strokes import heading
from baker.art.theme import PARALLAX, Depth, Material
from baker.canvas import Canvas
from baker.colour import rgb
from baker.core.store import Store, digest
from baker.core.workers import code_hash, memo_all
from baker.geometry import Point, Rect, edges, lerp, polar
from baker.level.plan import Place, Placed, Plan
from baker.level.scatter import scattered
from baker.level.terrain import clip, polygon, rings
from baker.level.tiles import Picture, Plane
from baker.level.tmx import CELL

# Without a graphics card, each tile costs the rasterizer more than its texels do: a background is
# cut into few. The game shows a background's map at twice its size.
BACKGROUND_CELL = 4 * CELL
HALF_VIEW = 800  # of the widest view that backgrounds allow for
GROUND_TOLERANCE = 22
AIR_TOLERANCE = 14
FACE_LENGTH = 96
FACE_OUTLOOK = 24  # a face belongs to the room that lies this far in front of it
DRESS_REACH = 160  # into the air, of what grows on a face: vines are the longest
PLAIN_GROUND = rgb("#667070")


@dataclass(frozen=True)
class Distance:
    """A background."""

    file: str
    behind: float  # the ground, in the camera's space
    depth: Depth
    lights: Depth | None  # what is drawn over its haze
    tile: int  # texels to a cell

    @property
    def parallax(self) -> float:
        return PARALLAX.get(self.depth, 1)


DISTANCES = (
    Distance("B03", 30, Depth.FAR, None, 80),
    Distance("B02", 70, Depth.MID, Depth.RAYS, 96),
    Distance("B01", 30, Depth.NEAR, Depth.LIGHT, 128),
)


class Index:
    """Things by the rectangles that they cover."""

    def __init__(self, things: list, rects: list[Rect]):
        self._things = things
        self._sides = np.array([(r.x, r.y, r.right, r.top) for r in rects]).reshape(-1, 4).T

    def touching(self, rect: Rect) -> list:
        left, bottom, right, top = self._sides
        hits = (left <= rect.right) & (right >= rect.x) & (bottom <= rect.top) & (top >= rect.y)
        return [self._things[i] for i in np.flatnonzero(hits)]


def plain_plane(plan: Plan) -> Plane:
    """The ground in flat grey, for bakes that only the physics matters to."""

    def paint(outlines: list, canvas: Canvas) -> None:
        ground.fill(canvas, outlines, PLAIN_GROUND)

    def picture(area: Rect) -> Picture:
        outlines = rings(clip(plan.terrain.visible, area))
        return Picture(digest("plain", repr(outlines)), partial(paint, outlines))

    return _middle_plane(plan, picture)


class Painter:
    """Sorts a level's faces and pictures by where they show."""

    def __init__(self, plan: Plan, store: Store, deep_rock: bool = True):
        self._plan, self._deep_rock = plan, deep_rock
        self._rock = plan.terrain.painted(ground.REACH)
        faces = list(_faces(plan))
        self._faces = Index(faces, [Rect.bounding((face.start, face.end)) for face in faces])
        pictures = [*scattered(plan), *plan.pictures]
        extents = memo_all(store, {_extent_key(p.stamp): p.stamp.measure for p in pictures})
        self.extent = lambda stamp: extents[_extent_key(stamp)]
        self._pictures = {depth: self._index(pictures, depth) for depth in Depth}
        self._deep_cells: dict[tuple[int, int], Deep] = {}
        # The deep rock takes one light for the whole level, the largest room's: where the light
        # of two rooms met in it, their tones would meet in a staircase of cells.
        largest = max(plan.places, key=lambda place: place.bounds.width * place.bounds.height)
        self._deep_palette = largest.backdrop.palette

    def planes(self) -> list[Plane]:
        """From the farthest to the ground."""
        return [*map(self._background, DISTANCES), _middle_plane(self._plan, self._ground)]

    def cover(self, hollow: Rect) -> tuple[list, list[Face], list[Deep], list]:
        """The outlines, faces and deep stone of the ground about a secret hollow, as if it were
        rock, so that its cover shows the light, the cracks and the edges that the rock around it
        has; and the outlines within which the cover shows: the hollow, and the air in front of
        its sides that face the open, where their rough edges, roots and rims reach."""
        filled = self._plan.terrain.visible.union(polygon(hollow))
        area = hollow.grown(ground.REACH)
        faces, window = [], [polygon(hollow.grown(ground.COVER_MARGIN))]
        for face in _faces(self._plan, filled):
            if not Rect.bounding((face.start, face.end)).overlaps(area):
                continue
            if hollow.grown(2).contains(face.at(0.5)):
                face = replace(face, secret=False)
                ahead = (face.at(1, DRESS_REACH), face.at(0, DRESS_REACH))
                window.append(Polygon([face.start, face.end, *ahead]))
            faces.append(face)
        shown = unary_union(window[:1] + [unary_union(window[1:]).difference(self._rock)])
        deep = self._deep(hollow.grown(ground.COVER_MARGIN + 8)) if self._deep_rock else []
        return rings(clip(filled, area)), faces, deep, rings(clip(shown, area))

    def _index(self, pictures: list[Placed], depth: Depth) -> Index:
        parallax = PARALLAX.get(depth, 1)
        own = [p._replace(at=(p.at[0] * parallax, p.at[1])) for p in pictures if p.depth is depth]
        return Index(own, [self.extent(p.stamp).moved(*p.at) for p in own])

    def _ground(self, area: Rect) -> Picture:
        outlines = rings(clip(self._rock, area))
        faces = self._faces.touching(area.grown(ground.REACH))
        pictures = self._pictures[Depth.FRONT].touching(area)
        stamps = [(p.stamp, p.at) for p in pictures]
        deep = self._deep(area) if outlines and self._deep_rock else []
        key = digest(code_hash(ground.__name__), repr(outlines), _keys(faces, pictures), repr(deep))
        return Picture(key, lambda canvas: ground.paint(canvas, outlines, faces, stamps, deep))

    def _deep(self, area: Rect) -> list[Deep]:
        """The stone of every cell that the area touches, as the ground there is built."""
        columns = range(math.floor(area.x / CELL), math.ceil(area.right / CELL))
        rows = range(math.floor(area.y / CELL), math.ceil(area.top / CELL))
        return [self._deep_cell(column, row) for column in columns for row in rows]

    def _deep_cell(self, column: int, row: int) -> Deep:
        if (column, row) not in self._deep_cells:
            corner = (column * CELL, row * CELL)
            middle = (corner[0] + CELL / 2, corner[1] + CELL / 2)
            backdrop = min(self._plan.places, key=lambda p: _distance(p.bounds, middle)).backdrop
            material = _material_at(self._plan, middle) or backdrop.material
            self._deep_cells[column, row] = Deep(corner, material, self._deep_palette)
        return self._deep_cells[column, row]

    def _background(self, distance: Distance) -> Plane:
        bounds, parallax = self._plan.terrain.bounds, distance.parallax
        # At the view's edge, perspective shifts a background against the ground by this much.
        slack = (distance.behind * 1.1 + 12, distance.behind * 0.6 + 12)
        drift = HALF_VIEW * (1 / parallax - 1)

        def is_hidden(rect: Rect) -> bool:
            behind = Rect(rect.x / parallax, rect.y, rect.width / parallax, rect.height)
            return self._plan.terrain.hides(behind.grown(drift, 0).grown(*slack))

        lead = math.ceil((HALF_VIEW * (1 - parallax) + slack[0]) / BACKGROUND_CELL)
        columns = math.ceil(bounds.width * parallax / BACKGROUND_CELL) + 2 * lead
        rows = math.ceil(bounds.height / BACKGROUND_CELL)
        picture = partial(self._air, distance, [_climate(p, parallax) for p in self._plan.places])
        name = f"{self._plan.stage}{distance.file}"
        return Plane(
            name,
            columns,
            rows,
            BACKGROUND_CELL,
            distance.tile,
            AIR_TOLERANCE,
            picture,
            is_hidden,
            lead,
        )

    def _air(self, distance: Distance, climates: list[Climate], area: Rect) -> Picture:
        depth, is_near = distance.depth, distance.depth is Depth.NEAR
        climates = [c for c in climates if c.bounds.grown(air.REACH).overlaps(area)]
        pictures = self._pictures[depth].touching(area)
        lights = self._pictures[distance.lights].touching(area) if distance.lights else []
        faces = self._faces.touching(area.grown(ground.REACH)) if is_near else []
        contents = (repr(climates), _keys(faces, pictures), _keys([], lights))
        key = digest(code_hash(air.__name__), depth.value, *contents)
        scene = air.Scene(climates, pictures, lights, faces)
        return Picture(key, lambda canvas: air.paint(canvas, depth, scene))


def _middle_plane(plan: Plan, picture) -> Plane:
    columns, rows = (round(n / CELL) for n in plan.terrain.bounds[2:])
    return Plane(
        f"{plan.stage}M01", columns, rows, CELL, CELL, GROUND_TOLERANCE, picture, lambda rect: False
    )


def _extent_key(stamp: Stamp) -> str:
    return digest("extent", stamp.key)


def _keys(faces: list[Face], pictures: list[Placed]) -> str:
    return digest(*(f.key for f in faces), repr([(p.stamp.key, p.at, p.whole) for p in pictures]))


def _climate(place: Place, parallax: float) -> Climate:
    x, y, width, height = place.bounds
    bounds = Rect(x * parallax, y, width * parallax, height)
    return Climate(bounds, place.floor, place.backdrop.palette, place.backdrop.fog)


def _faces(plan: Plan, shape: BaseGeometry | None = None) -> Iterator[Face]:
    """The ground's boundary in short lengths, each dressed as the place where it lies; of the
    plan's ground unless another shape is given."""
    inner = plan.terrain.bounds.grown(-0.5)
    for ring in rings(plan.terrain.visible if shape is None else shape):
        bends = _bends(ring)
        for (start, end), (first, last) in zip(edges(ring), edges(bends)):
            count = math.ceil(math.dist(start, end) / FACE_LENGTH)
            for n in range(count):
                middle = lerp(start, end, (n + 0.5) / count)
                if inner.contains(middle):
                    ends = (lerp(start, end, n / count), lerp(start, end, (n + 1) / count))
                    yield _face(plan, ends, (first * (n == 0), last * (n == count - 1)))


def _bends(ring: list[Point]) -> list[int]:
    """Degrees by which the ring turns left at each point."""
    headings = [heading(*side) for side in edges(ring)]
    return [round((headings[n] - headings[n - 1] + 180) % 360 - 180) for n in range(len(ring))]


def _face(plan: Plan, ends: tuple[Point, Point], bends: tuple[float, float]) -> Face:
    middle = lerp(*ends, 0.5)
    in_air = polar(middle, FACE_OUTLOOK, heading(*ends) - 90)
    backdrop = min(plan.places, key=lambda place: _distance(place.bounds, in_air)).backdrop
    span = Rect.bounding(ends).grown(1)
    return Face(
        *ends,
        material=_material_at(plan, middle) or backdrop.material,
        palette=backdrop.palette,
        bends=bends,
        bare=tuple(rect for rect in plan.bare if rect.overlaps(span)),
        secret=any(rect.grown(2).contains(middle) for rect in plan.secrets),
    )


def _material_at(plan: Plan, point: Point) -> Material | None:
    """What the ground is clad in there, if anything."""
    clad = (
        material
        for area, material in reversed(plan.materials)
        if Rect.between(*area.bounds).contains(point) and area.contains(Dot(point))
    )
    return next(clad, None)


def _distance(rect: Rect, point: Point) -> float:
    x, y = point
    return math.hypot(max(rect.x - x, 0, x - rect.right), max(rect.y - y, 0, y - rect.top))
