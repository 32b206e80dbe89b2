"""The base of a room: its own coordinates, and map objects of any kind."""

from typing import Any

from baker import convex
from baker.art import props
from baker.art.props import Prop
from baker.art.stamp import Stamp
from baker.art.theme import Depth, Palette
from baker.core.store import digest
from baker.errors import SourceError
from baker.geometry import Outline, Point, Rect, is_convex, moved
from baker.level.objects import Layer, MapObject
from baker.level.plan import Plan

# A point (the object's centre), a rectangle (x, y, width, height) or the points of a polygon.
Where = Point | Rect | tuple[float, float, float, float] | Outline

PLATE_REACH = 16  # of a plate's sensor, above and below the floor


def is_outline(where: Where) -> bool:
    return not isinstance(where[0], (int, float))


def _check_polygon(name: str, outline: Outline) -> None:
    if not (len(outline) <= convex.MAX_POINTS and convex.is_sturdy(outline)):
        raise SourceError(f'"{name}": a polygon needs 3 to {convex.MAX_POINTS} points and an area')
    if not is_convex(outline):
        raise SourceError(f'"{name}": the polygon is concave')


class Site:
    """Turns local coordinates, with y up from the origin, into the map's."""

    def __init__(self, plan: Plan, origin: Point, palette: Palette):
        self.plan, self.origin, self.palette = plan, origin, palette

    def point(self, local: Point) -> Point:
        return (local[0] + self.origin[0], local[1] + self.origin[1])

    def rect(self, local: Where) -> Rect:
        return Rect(*local).moved(*self.origin)

    def outline(self, local: Where) -> list[Point]:
        return moved(local if is_outline(local) else Rect(*local).corners(), *self.origin)

    def local(self, point: Point) -> Point:
        """A point of the map, such as another room's `point(...)`, as this room counts it."""
        return (point[0] - self.origin[0], point[1] - self.origin[1])

    def add(self, layer: str | Layer, where: Where, /, **keys: Any) -> MapObject:
        """Any object on any layer. A key whose value is a `Prop` gets the name of its picture,
        or of its shape if the key has "shape" in it; `prop=` stands for both "sprite_filename"
        and "shape_name", and gives a point its size. Keys that are None are left out."""
        prop = keys.pop("prop", None)
        if prop:
            keys = {"sprite_filename": prop, "shape_name": prop if prop.fixtures else None} | keys
        keys = {key: self._value(key, value) for key, value in keys.items() if value is not None}
        if is_outline(where):
            outline = self.outline(where)
            _check_polygon(keys.get("name") or getattr(layer, "name", layer), outline)
            thing = MapObject(Rect.bounding(outline), keys, outline)
        elif len(where) == 2:
            thing = MapObject(
                Rect.around(self.point(where), *(prop.size if prop else (0, 0))), keys
            )
        else:
            thing = MapObject(self.rect(where), keys)
        (self.plan.layer(layer) if isinstance(layer, str) else layer).objects.append(thing)
        return thing

    def use(self, prop: Prop) -> str:
        """Has the prop baked with the level. Gives its shape's name; its picture's adds ".png"."""
        tones = self.palette.tones(Depth.FRONT)
        stamp = Stamp(prop.motif, tones, prop.settings, prop.seed)
        looks = digest(repr((prop.size, prop.fixtures, prop.settings, prop.seed, tones)))
        name = prop.name or f"{self.plan.stage}_{prop.motif.__name__.strip('_')}_{looks[:6]}"
        if self.plan.props.setdefault(name, (prop, stamp))[0] != prop:
            raise SourceError(f'two different props are named "{name}"')
        return name

    def group(self, name: str, node: str | None = None, **keys: Any) -> "Group":
        """A new object group for a trap. `node` is the trap's name in checkpoints' lists."""
        self.plan.layers.append(Layer(name, keys=keys))
        self.plan.trap_nodes.add(node or name)
        return Group(self, self.plan.layers[-1])

    def mark(self, name: str, at: Point) -> None:
        """A named place for walkthroughs to go to; best on the floor."""
        self.add("marks", at, name=name)

    def _value(self, key: str, value: Any) -> Any:
        if not isinstance(value, Prop):
            return value
        return self.use(value) + ("" if "shape" in key else ".png")


class Group:
    """The objects of one trap, in the order in which they are added."""

    def __init__(self, site: Site, layer: Layer):
        self._site, self._layer = site, layer

    def within(self, room: Site) -> "Group":
        """The same group in another room's coordinates."""
        return Group(room, self._layer)

    def add(self, name: str, where: Where, /, **keys: Any) -> MapObject:
        """See `Site.add`."""
        return self._site.add(self._layer, where, name=name, **keys)

    def stand(self, name: str, foot: Point, prop: Prop, /, **keys: Any) -> MapObject:
        """A prop whose shape rests on the point."""
        return self.add(name, (foot[0], foot[1] - prop.bottom), prop=prop, **keys)

    def plate(
        self, name: str, foot: Point, width: float = 72, rises: bool = False, **keys: Any
    ) -> MapObject:
        """A pressure plate let into the floor at the point."""
        sensor = Rect.around(foot, width - 16, 2 * PLATE_REACH)
        self._site.plan.bare.append(self._site.rect(sensor.grown(24)))
        usual = {"prop": props.plate(width), "tread_move": 0.12, "tread_speed": 0.8}
        return self.add(name, sensor, type=int(rises), **usual | keys)
