"""The four painted planes of a level, and what shows in any part of each."""

import math
from collections.abc import Iterator
from dataclasses import dataclass
from functools import partial
from random import Random
from typing import Any

import numpy as np
from shapely.geometry import Point as Dot

from baker.art import air, ground
from baker.art.air import Climate
from baker.art.ground import Face
from baker.art.stamp import Stamp
from baker.art.theme import Depth, Scatter, Tall
from baker.canvas import Canvas
from baker.colour import rgb
from baker.core.store import Store, digest
from baker.core.workers import code_hash, memo_all
from baker.geometry import Point, Rect, edges, lerp
from baker.level.plan import Place, Placed, Plan
from baker.level.terrain import clip, rings
from baker.level.tiles import Picture, Plane
from baker.level.tmx import CELL
from baker.noise import seeded

BACKGROUND_CELL = 2 * CELL  # the game shows backgrounds at twice their size
HALF_VIEW = 800  # of the widest view that backgrounds allow for
PERSPECTIVE_SLACK = (90, 56)  # by how much its depth shifts a background at the view's edge
FACE_LENGTH = 96
PLAIN_GROUND = rgb("#667070")


@dataclass(frozen=True)
class Distance:
    """A background: its file, the share of the camera's way that it scrolls, and its sharpness."""

    file: str
    depth: Depth
    parallax: float
    tile: int


DISTANCES = (
    Distance("B03", Depth.FAR, 0.5, 48),
    Distance("B02", Depth.MID, 0.8, 56),
    Distance("B01", Depth.NEAR, 1.0, 80),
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

    def __init__(self, plan: Plan, store: Store):
        self._plan = plan
        faces = list(_faces(plan))
        self._faces = Index(faces, [Rect.bounding((face.start, face.end)) for face in faces])
        pictures = [*_scattered(plan), *plan.pictures]
        extents = memo_all(store, {_extent_key(p.stamp): p.stamp.measure for p in pictures})
        self.extent = lambda stamp: extents[_extent_key(stamp)]
        self._pictures = {depth: self._index(pictures, depth) for depth in Depth}

    def planes(self) -> list[Plane]:
        """From the farthest to the ground."""
        return [*map(self._background, DISTANCES), _middle_plane(self._plan, self._ground)]

    def _index(self, pictures: list[Placed], depth: Depth) -> Index:
        parallax = next((d.parallax for d in DISTANCES if d.depth is depth), 1)
        own = [p._replace(at=(p.at[0] * parallax, p.at[1])) for p in pictures if p.depth is depth]
        return Index(own, [self.extent(p.stamp).moved(*p.at) for p in own])

    def _ground(self, area: Rect) -> Picture:
        outlines = rings(clip(self._plan.terrain.visible, area))
        faces = self._faces.touching(area.grown(ground.REACH))
        pictures = self._pictures[Depth.FRONT].touching(area)
        stamps = [(p.stamp, p.at) for p in pictures]
        key = digest(code_hash(ground.__name__), repr(outlines), _keys(faces, pictures))
        return Picture(key, lambda canvas: ground.paint(canvas, outlines, faces, stamps))

    def _background(self, distance: Distance) -> Plane:
        bounds, parallax = self._plan.terrain.bounds, distance.parallax
        drift = HALF_VIEW * (1 / parallax - 1)

        def is_hidden(rect: Rect) -> bool:
            behind = Rect(rect.x / parallax, rect.y, rect.width / parallax, rect.height)
            return self._plan.terrain.hides(behind.grown(drift, 0).grown(*PERSPECTIVE_SLACK))

        width = bounds.width * parallax + HALF_VIEW * (1 - parallax) + PERSPECTIVE_SLACK[0]
        columns, rows = (math.ceil(n / BACKGROUND_CELL) for n in (width, bounds.height))
        picture = partial(self._air, distance, [_climate(p, parallax) for p in self._plan.places])
        name = f"{self._plan.stage}{distance.file}"
        return Plane(name, columns, rows, BACKGROUND_CELL, distance.tile, picture, is_hidden)

    def _air(self, distance: Distance, climates: list[Climate], area: Rect) -> Picture:
        depth, is_near = distance.depth, distance.depth is Depth.NEAR
        climates = [c for c in climates if c.bounds.grown(air.REACH).overlaps(area)]
        pictures = self._pictures[depth].touching(area)
        lights = self._pictures[Depth.LIGHT].touching(area) if is_near else []
        faces = self._faces.touching(area.grown(ground.REACH)) if is_near else []
        contents = (repr(climates), _keys(faces, pictures), _keys([], lights))
        key = digest(code_hash(air.__name__), depth.value, *contents)
        return Picture(key, lambda c: air.paint(c, depth, climates, pictures, faces, lights))


def _middle_plane(plan: Plan, picture) -> Plane:
    columns, rows = (round(n / CELL) for n in plan.terrain.bounds[2:])
    return Plane(f"{plan.stage}M01", columns, rows, CELL, CELL, picture, lambda rect: False)


def _extent_key(stamp: Stamp) -> str:
    return digest("extent", stamp.key)


def _keys(faces: list[Face], pictures: list[Placed]) -> str:
    return digest(*(f.key for f in faces), repr([(p.stamp.key, p.at, p.band) for p in pictures]))


def _climate(place: Place, parallax: float) -> Climate:
    x, y, width, height = place.bounds
    bounds = Rect(x * parallax, y, width * parallax, height)
    return Climate(bounds, place.floor, place.backdrop.palette, place.backdrop.fog)


def _faces(plan: Plan) -> Iterator[Face]:
    """The ground's boundary in short lengths, each dressed as the place where it lies."""
    inner = plan.terrain.bounds.grown(-0.5)
    for ring in rings(plan.terrain.visible):
        for start, end in edges(ring):
            count = math.ceil(math.dist(start, end) / FACE_LENGTH)
            for n in range(count):
                middle = lerp(start, end, (n + 0.5) / count)
                if inner.contains(middle):
                    ends = (lerp(start, end, n / count), lerp(start, end, (n + 1) / count))
                    yield _face(plan, ends, middle)


def _face(plan: Plan, ends: tuple[Point, Point], middle: Point) -> Face:
    backdrop = min(plan.places, key=lambda place: _distance(place.bounds, middle)).backdrop
    clad = (
        material
        for area, material in reversed(plan.materials)
        if Rect.between(*area.bounds).contains(middle) and area.contains(Dot(middle))
    )
    span = Rect.bounding(ends).grown(1)
    return Face(
        *ends,
        material=next(clad, backdrop.material),
        palette=backdrop.palette,
        enclosed=backdrop.enclosed,
        bare=tuple(rect for rect in plan.bare if rect.overlaps(span)),
        secret=any(rect.grown(2).contains(middle) for rect in plan.secrets),
    )


def _distance(rect: Rect, point: Point) -> float:
    x, y = point
    return math.hypot(max(rect.x - x, 0, x - rect.right), max(rect.y - y, 0, y - rect.top))


def _scattered(plan: Plan) -> Iterator[Placed]:
    """What the rooms' backdrops put into the distance."""
    for place in plan.places:
        for index, scatter in enumerate(place.backdrop.scatters):
            yield from _scatter(place, scatter, seeded(place.name, scatter.motif.__name__, index))


def _scatter(place: Place, scatter: Scatter, rng: Random) -> Iterator[Placed]:
    parallax = next((d.parallax for d in DISTANCES if d.depth is scatter.depth), 1)
    height = place.bounds.top - place.floor
    tones = place.backdrop.palette.tones(scatter.depth)
    band = (place.floor, place.bounds.top if place.backdrop.enclosed else math.inf)
    # Counted from the map's edge, so that a colonnade keeps its pace from room to room.
    every = scatter.every / parallax
    phase = seeded(scatter.motif.__name__, scatter.depth.value).random()
    first, last = (math.ceil(x / every - phase) for x in (place.bounds.x, place.bounds.right))
    for n in range(first, last):
        x = (n + phase + rng.uniform(-1, 1) * scatter.jitter) * every
        y = place.floor + height * _drawn(scatter.level, rng, height)
        settings = {key: _drawn(value, rng, height) for key, value in scatter.settings.items()}
        flip = scatter.flips and rng.random() < 0.5
        stamp = Stamp(scatter.motif, tones, settings, rng.getrandbits(24), flip=flip)
        yield Placed(stamp, (round(x), round(y)), scatter.depth, band)


def _drawn(setting: Any, rng: Random, room_height: float) -> Any:
    if isinstance(setting, Tall):
        return round(room_height * rng.uniform(setting.low, setting.high))
    return round(rng.uniform(*setting), 2) if type(setting) is tuple else setting
