"""Everything that has been said about a level so far, in map pixels."""

from collections.abc import Sequence
from dataclasses import dataclass, field
from enum import IntEnum
from typing import NamedTuple

from shapely.geometry import Polygon

from baker.art.props import Prop
from baker.art.stamp import Stamp
from baker.art.theme import Backdrop, Depth, Material, Palette
from baker.geometry import Point, Rect
from baker.level.objects import Layer, MapObject
from baker.level.terrain import Terrain

VIEW = (1020, 573)  # what the camera shows at life size
LIFE_SIZE = 496  # the camera's distance then


class Way(IntEnum):
    """How the dog gets from one of its areas to the next."""

    WALK = 0
    SKIP = 1  # only while neither end is on screen
    JUMP = 2
    CLIMB = 3


class Place(NamedTuple):
    """A room as the painters see it."""

    name: str
    bounds: Rect
    floor: float
    backdrop: Backdrop


class Placed(NamedTuple):
    stamp: Stamp
    at: Point
    depth: Depth
    whole: Rect | None = None  # beyond this part of its plane it fades away


class Crossing(NamedTuple):
    start: MapObject
    end: MapObject
    way: Way
    back: Way | None


class Cell(NamedTuple):
    """A cell of the small map and the part of the level that it shows."""

    number: int
    area: Rect
    secret: bool
    sensor: MapObject


class Grid(NamedTuple):
    """The small map. Cells count from 1 at the top left, row by row; `rooms` of them are used."""

    columns: int
    rows: int
    rooms: int


@dataclass
class Plan:
    stage: int
    terrain: Terrain
    palette: Palette
    grid: Grid | None
    layers: list[Layer] = field(default_factory=list)
    places: list[Place] = field(default_factory=list)
    pictures: list[Placed] = field(default_factory=list)
    props: dict[str, tuple[Prop, Stamp]] = field(default_factory=dict)
    materials: list[tuple[Polygon, Material]] = field(default_factory=list)
    bare: list[Rect] = field(default_factory=list)
    secrets: list[Rect] = field(default_factory=list)
    crossings: list[Crossing] = field(default_factory=list)
    cells: list[Cell] = field(default_factory=list)
    trap_nodes: set[str] = field(default_factory=set)

    def layer(self, name: str) -> Layer:
        """The first layer of that name, made if need be."""
        if not any(layer.name == name for layer in self.layers):
            self.layers.append(Layer(name))
        return next(layer for layer in self.layers if layer.name == name)

    def objects(self, *layers: str) -> Sequence[MapObject]:
        return [thing for layer in self.layers if layer.name in layers for thing in layer.objects]
