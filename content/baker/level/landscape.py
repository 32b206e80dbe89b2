"""The calls of a room that shape its ground and dress it."""

import math
from enum import IntEnum
from typing import Any

from baker.art import light, ornaments
from baker.art.stamp import Motif, Stamp
from baker.art.theme import Depth, Material
from baker.colour import Colour
from baker.geometry import Point, Rect
from baker.level.objects import MapObject
from baker.level.plan import Placed
from baker.level.site import Site, Where
from baker.level.terrain import polygon
from baker.noise import seeded

VAULT_STEP = 90  # between the corners of a cave's ceiling


class Death(IntEnum):
    """How an area kills, as the game counts deaths for the medals of a clean replay."""

    DROWNED = 2
    LOST_FOOTING = 4


class Landscape(Site):
    """`rock` and `ground` come first, then `carve` and `cave`, then `solid`, in all rooms alike."""

    def rock(self, where: Where) -> None:
        """A mass of any outline, for rooms to be carved from."""
        self.plan.terrain.masses.append(polygon(self.outline(where)))

    def ground(self, *surface: Point) -> None:
        """Rock from a surface, given left to right, down to the bottom of the map."""
        bottom = -self.origin[1]
        self.rock([*surface, (surface[-1][0], bottom), (surface[0][0], bottom)])

    def carve(self, where: Where) -> None:
        """Hollows out any outline."""
        self.plan.terrain.hollows.append(polygon(self.outline(where)))

    def cave(self, *floor: Point, height: float, ends: float = 170) -> None:
        """Hollows out the space between a floor, given left to right, and an uneven vault that
        rises to about y = `height` and comes down to `ends` above the floor's two ends."""
        (left, left_y), (right, right_y) = floor[0], floor[-1]
        rng, steps = seeded(floor[0], height), max(round((right - left) / VAULT_STEP), 2)
        vault = []
        for step in range(steps + 1):
            share = step / steps
            spring = left_y + (right_y - left_y) * share + ends
            rise = max(math.sin(math.pi * share), 0) ** 0.45 * rng.uniform(0.84, 1)
            vault.append(
                (round(left + (right - left) * share), round(spring + (height - spring) * rise))
            )
        self.carve([*floor, *reversed(vault)])

    def solid(self, where: Where, material: Material | None = None) -> None:
        """Ground of any outline that no carving touches: a step, a ledge, a wall, a bridge."""
        self.plan.terrain.built.append(polygon(self.outline(where)))
        if material:
            self.clad(where, material)

    def ledge(self, left: float, right: float, top: float, thickness: float = 44) -> None:
        """A shelf with chamfered undersides. It should reach into a wall or rest on a column."""
        low, knee, bevel = top - thickness, top - thickness * 0.55, thickness * 0.5
        under = [(left, knee), (left + bevel, low), (right - bevel, low), (right, knee)]
        self.solid([(right, top), (left, top), *under])

    def road(self, where: Where, slippery: bool = False, painted: bool = True, **keys: Any) -> None:
        """One convex body with keys of its own, such as cc=0 where the boy may not climb."""
        self.add("road", where, type=1 if slippery else None, **keys)
        if painted:
            self.plan.terrain.apart.append(polygon(self.outline(where)))

    def clad(self, where: Where, material: Material) -> None:
        """Dresses the faces in an area otherwise than the room's backdrop says."""
        self.plan.materials.append((polygon(self.outline(where)).buffer(1, join_style=2), material))

    def bare(self, area: Where) -> None:
        """Nothing grows or hangs from the faces here, so that what matters can be seen."""
        self.plan.bare.append(self.rect(area))

    def deadly(self, where: Where, death: Death | None = None, **keys: Any) -> MapObject:
        if death is not None:
            keys["deadType"] = int(death)
        return self.add("dead", where, **keys)

    def spikes(self, left: float, right: float, floor: float, height: float = 56) -> None:
        """A bed of spikes that kills."""
        self.deadly(Rect.between(left, floor, right, floor + height * 0.5))
        foot = ((left + right) / 2, floor)
        self.paint(Depth.FRONT, ornaments.spikes, foot, width=right - left, height=height)

    def paint(
        self,
        depth: Depth,
        motif: Motif,
        at: Point,
        scale: float = 1,
        flip: bool = False,
        turn: float = 0,
        seed: object = None,
        **settings: Any,
    ) -> None:
        """Draws a motif. At any depth it is seen at that point when the camera looks straight at
        it. Pictures at BACK that are alike, seed and all, share their memory."""
        seed = at if seed is None else seed
        stamp = Stamp(motif, self.palette.tones(depth), settings, seed, scale, flip, turn)
        self.plan.pictures.append(Placed(stamp, self.point(at), depth))

    def light(self, at: Point, radius: float = 220, colour: Colour | None = None) -> None:
        """A glow in the air, by default of the place's flames."""
        self.paint(Depth.LIGHT, light.glow, at, radius=radius, colour=colour)

    def shaft(
        self, top: Point, length: float = 600, width: float = 110, slant: float = -16
    ) -> None:
        """Daylight falling from a point; a negative slant leads it down to the left."""
        self.paint(Depth.LIGHT, light.shaft, top, length=length, width=width, slant=slant)

    def brazier(self, foot: Point, height: float = 84) -> None:
        """A fire on a stand, with its light and its sparks."""
        fire = (foot[0], foot[1] + height)
        self.paint(Depth.BACK, ornaments.brazier, foot, seed=0, height=height)
        self.light((fire[0], fire[1] + 16), 240)
        self.particles("effects/flame.plist", fire, layer=41)

    def decoration(self, picture: Any, at: Where, front: bool = False, **keys: Any) -> MapObject:
        """A sprite of its own (a frame's name or a `Prop`), which code can find by `tag_name`."""
        usual = {"scaleX": 1, "scaleY": 1, "rotate": 0, "flipX": False, "flipY": False}
        layer = "front_below" if front else "back_above"
        return self.add(layer, at, name=picture, **usual | {"tag_name": "scenery"} | keys)

    def effect(
        self, armature: str, movement: str, at: Point, z: int = 43, **keys: Any
    ) -> MapObject:
        usual = {"opacity": 255, "rotate": 0, "scaleX": 1, "scaleY": 1}
        return self.add("effect", at, name=armature, type=movement, layerindex=z, **usual | keys)

    def particles(self, file: str, at: Point, **keys: Any) -> MapObject:
        return self.add("particle", at, name=file, **keys)

    def darkness(self, area: Where, opacity: int, scale: float | Point = 1) -> None:
        """A zone of the dark that closes in around the boy; opacity 0 lifts it again."""
        xs, ys = scale if isinstance(scale, tuple) else (scale, scale)
        self.add("aperture", area, op=opacity, xs=xs, ys=ys)
