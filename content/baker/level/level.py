"""A whole level: its rooms, and the baking of all its files."""

import io
import math
import os
from functools import partial

from PIL import Image

from baker.art import ground, props
from baker.art.props import Prop
from baker.art.stamp import Stamp
from baker.art.theme import Backdrop, Depth
from baker.canvas import Canvas
from baker.core.store import digest
from baker.core.workers import code_hash, memo
from baker.geometry import Point, Rect
from baker.level import checks, dog, needs, small_map, tiles, tmx
from baker.level.objects import Layer, MapObject
from baker.level.plan import Grid, Place, Plan
from baker.level.planes import DISTANCES, Painter, plain_plane
from baker.level.room import Room
from baker.level.terrain import Terrain
from baker.recipe import Output

TEXTURE_BUDGET_MIB = 90  # of the 104 MiB that the game keeps for textures
PROP_SCALE = 2
COVER_SHRINK = PROP_SCALE  # so that a secret room's cover is as fine as the ground, and no finer
SCENERY_RIM = (0.7, 1.1)


class Level(Room):
    """A level is itself a room: the whole map, with its origin at the bottom left."""

    def __init__(self, stage: int, size: Point, backdrop: Backdrop, grid: Grid | None = None):
        bounds = Rect(0, 0, *(math.ceil(n / (2 * tmx.CELL)) * 2 * tmx.CELL for n in size))
        plan = Plan(stage, Terrain(bounds, [], [], [], []), backdrop.palette, grid)
        super().__init__(plan, (0, 0), bounds, backdrop)
        self._backdrop = backdrop

    def room(
        self, name: str, at: Point, size: Point, backdrop: Backdrop | None = None, below: float = 0
    ) -> Room:
        """A room that reaches `size` to the right and up from `at`, and `below` under it. Its
        backdrop fills that area and stands on the height of `at`. It makes no ground by itself."""
        backdrop = backdrop or self._backdrop
        room = Room(self.plan, at, Rect.between(0, -below, *size), backdrop)
        self.plan.places.append(Place(name, room.rect(room.area), at[1], backdrop))
        room.add("rooms", room.area, name=name, floor=at[1])
        return room

    def bake(self, out: Output, large_prop: float = math.inf, deep_rock: bool = True) -> None:
        """Checks the level and writes its maps, pictures, shapes and loading list. Props with a
        side over `large_prop` are drawn no finer than the ground, in a quarter of the memory.
        Without `deep_rock`, rock far from its faces is plain black, which saves a tile or two in
        every strip of the ground, and more where small patches of it lie about."""
        self._complete()
        checks.check(self.plan)
        for doubt in checks.doubts(self.plan):
            out.warn(doubt)
        if os.environ.get("UMBRINE_BAKE_PLAIN"):
            planes, texels = [plain_plane(self.plan)], 0
        else:
            painter = Painter(self.plan, out.store, deep_rock)
            self._paint_covers(painter)
            planes, texels = painter.planes(), self._write_scenery(out, painter)
        texels += self._write_props(out, large_prop)
        texels += self._write_small_map(out)
        texels += self._write_maps(out, planes)
        out.preload(stage=self.plan.stage)  # a stage has a list even if it needs nothing
        needs.declare(self.plan, out)
        if (mebibytes := texels * 4 / 2**20) > TEXTURE_BUDGET_MIB:
            out.warn(f"stage {self.plan.stage} has {mebibytes:.0f} MiB of textures")

    def _complete(self) -> None:
        """Adds the objects that follow from what the rooms have said."""
        if not self.plan.places:
            self.room("all", (0, 0), self.area[2:])
        self.camera()
        dog.connect(self.plan)
        roads = self.plan.layer("road").objects
        roads += [MapObject(Rect.bounding(p), {}, p) for p in self.plan.terrain.pieces()]
        for figure, name in (("boy", "role"), ("dog", "dog")):
            for start in self.plan.layer("revive").named(figure)[:1]:
                self.add("role", start.rect.centre, name=name)
        if self.plan.grid:  # the chapter's achievement: every room and every treasure
            goals = {"_completeness": 100, "_treasureCount": len(self._treasures())}
            self.plan.layer("achivement_data").keys = goals

    def _treasures(self) -> set[int]:
        """The treasures that lie in the map, those that a trap holds among them."""
        return {
            int(thing.keys["id"])
            for layer in self.plan.layers
            for thing in layer.objects
            if layer.name == "treasure" or thing.name == "treasure"
        }

    def _paint_covers(self, painter: Painter) -> None:
        """Gives each secret room's cover the picture of the rock that it stands for, which only
        the whole ground can tell, at the size at which it shows. The stand-in that it replaces
        is baked no more, unless something else names it."""
        replaced = set()
        for mask in self.plan.objects("mask"):
            made = self.plan.props.get(str(mask.keys.get("res", "")).removesuffix(".png"))
            centre = mask.rect.centre
            hollow = next((r for r in self.plan.secrets if r.grown(8).contains(centre)), None)
            if not made or not props.is_cover(made[0]) or hollow is None:
                continue
            outlines, faces, deep, window = painter.cover(hollow)
            settings = {"centre": centre, "window": window, "outlines": outlines, "faces": faces}
            settings["deep"] = deep
            settings["shrink"] = COVER_SHRINK
            shown = Rect.bounding(point for outline in window for point in outline)
            reach = [max(abs(shown.x - centre[0]), abs(shown.right - centre[0]))]
            reach += [max(abs(shown.y - centre[1]), abs(shown.top - centre[1]))]
            size = tuple(2 * math.ceil(n / COVER_SHRINK) + 4 for n in reach)
            name = f"{self.plan.stage}_cover_{digest(repr(settings))[:6]}"
            prop = Prop(ground.cover, size, settings, name=name)
            self.plan.props[name] = (prop, Stamp(ground.cover, made[1].tones, settings))
            replaced.add(str(mask.keys["res"]))
            mask.keys |= {"res": f"{name}.png", "scaleX": COVER_SHRINK, "scaleY": COVER_SHRINK}
        things = (thing for layer in self.plan.layers for thing in layer.objects)
        named = {str(value) for thing in things for value in thing.keys.values()}
        for unused in replaced - named:
            del self.plan.props[unused.removesuffix(".png")]

    def _write_maps(self, out: Output, planes: list[tiles.Plane]) -> int:
        texels = 0
        for plane, (cells, pages) in zip(planes, tiles.bake(planes, out.store)):
            distance = next((d for d in DISTANCES if plane.name.endswith(d.file)), None)
            folder = "scene/background" if distance else "scene/middlescene"
            for tileset, png in pages:
                out.file(f"{folder}/{tileset.image}", png)
                texels += tileset.columns * tileset.rows * (tileset.tile + 2) ** 2
            parallax, layers = (distance.parallax, []) if distance else (1, self._layers())
            tilesets = [tileset for tileset, _ in pages]
            cell = plane.cell // 2 if distance else plane.cell  # the game shows backgrounds doubled
            document = tmx.document("picture", cells, tilesets, parallax, plane.lead, layers, cell)
            out.file(f"{folder}/{plane.name}.tmx", document)
        return texels

    def _layers(self) -> list[Layer]:
        return [layer for layer in self.plan.layers if layer.objects or layer.keys]

    def _write_scenery(self, out: Output, painter: Painter) -> int:
        """The sharp scenery behind the boy is sprites, which lie under the rooms' own."""
        decorations = self.plan.layer("back_above").objects
        own, frames = len(decorations), {}
        for stamp, at, depth, _ in self.plan.pictures:
            if depth is Depth.BACK:
                extent, name = painter.extent(stamp), f"{stamp.motif.__name__}_{stamp.key[:8]}.png"
                frames[name] = partial(_scenery, stamp, extent)
                self.decoration(name, extent.moved(*at))
        decorations[:] = decorations[own:] + decorations[:own]
        return self._write_atlas(out, "scenery", repr(sorted(frames)), frames)

    def _write_props(self, out: Output, large_prop: float) -> int:
        props = self.plan.props
        for name, (prop, _) in props.items():
            if prop.fixtures:
                out.shape(name, *prop.fixtures)
        large = {name: made for name, made in props.items() if max(made[0].size) > large_prop}
        small = {name: made for name, made in props.items() if name not in large}
        texels = 0
        for kind, own, scale in (("props", small, PROP_SCALE), ("large_props", large, 1)):
            key = repr([(name, prop.size, stamp.key) for name, (prop, stamp) in own.items()])
            frames = {f"{name}.png": partial(_prop, *made, scale) for name, made in own.items()}
            texels += self._write_atlas(out, kind, key, frames)
        return texels

    def _write_atlas(self, out: Output, kind: str, key: str, frames: dict) -> int:
        """Draws and packs the frames only if the key is new. Gives the texels that they take."""
        if not frames:
            return 0
        path = f"scene/{kind}/{self.plan.stage}.plist"
        out.preload(path, stage=self.plan.stage)

        def pack() -> tuple[dict[str, bytes], int]:
            part = Output(out.name, out.store)
            part.atlas(path, {name: draw() for name, draw in frames.items()})
            files = {name: out.store.get(kept) for name, kept in part.result.files.items()}
            with Image.open(io.BytesIO(files[path.replace(".plist", ".png")])) as texture:
                return files, texture.width * texture.height

        files, texels = memo(out.store, digest(code_hash(__name__), path, key), pack)
        for name, data in files.items():
            out.file(name, data)
        out.offers("frame", frames, path)
        return texels

    def _write_small_map(self, out: Output) -> int:
        if not self.plan.grid:
            return 0
        self.plan.layers.append(small_map.data_layer(self.plan))
        sketches = small_map.sketches(self.plan)
        frames = {name: partial(small_map.draw, sketch) for name, sketch in sketches.items()}
        return self._write_atlas(out, "small_map", repr(sketches), frames)


def _scenery(stamp: Stamp, extent: Rect) -> Canvas:
    canvas = Canvas.over(extent)
    stamp.draw(canvas)
    return canvas.rim(stamp.tones.light.alpha(0.22), SCENERY_RIM)


def _prop(prop: Prop, stamp: Stamp, scale: float) -> Canvas:
    canvas = Canvas.centred(*prop.size, scale)
    stamp.draw(canvas)
    return canvas
