"""Reads a baked stage back and shows it as the game's camera would."""

import plistlib
from collections.abc import Iterator
from functools import cache
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree as xml

import numpy as np
from PIL import Image

from baker.canvas import Canvas
from baker.colour import INK, RED, WHITE, rgb
from baker.geometry import Point, Rect, symmetric
from baker.level.plan import LIFE_SIZE, VIEW
from baker.level.planes import DISTANCES

OUTLINES = {"road": "#8a9494", "dead": "#ff4030", "revive": "#40e060", "dog": "#e0a040"}
OUTLINES |= {"callDog": "#e060e0", "bubble": "#60c0ff", "script": "#60c0ff", "marks": "#ffff60"}
DECORATIONS = ("back_above", "front_below", "mask")
UNOUTLINED = (*DECORATIONS, "camera", "small_map", "role", "rooms")
BOY = symmetric([(0, -14), (4, -50), (13, -50), (11, 20), (4, 27), (10, 34), (9, 46), (0, 50)])


class Thing(NamedTuple):
    layer: str
    rect: Rect
    keys: dict[str, str]
    outline: list[Point]


class TileMap:
    def __init__(self, path: Path):
        self._folder, self._root = path.parent, xml.parse(path).getroot()
        self._cell = int(self._root.get("tilewidth"))
        layer = self._root.find("layer")
        numbers = np.array(layer.find("data").text.replace("\n", "").split(","), int)
        self.cells = numbers.reshape(int(layer.get("height")), -1)
        self.parallax = float(layer.get("parallaxx", 1))
        self._offset = float(layer.get("offsetx", 0))
        self.bounds = Rect(0, 0, *(n * self._cell for n in self.cells.shape[::-1]))
        self._page = cache(lambda name: Image.open(self._folder / name).convert("RGBA"))

    def texels(self) -> int:
        return sum(int(i.get("width")) * int(i.get("height")) for i in self._root.iter("image"))

    def picture(self, area: Rect) -> Canvas:
        """The cells that the area touches."""
        tilesets, area = self._root.findall("tileset"), area.moved(-self._offset, 0)
        tile = max(int(tileset.get("tilewidth")) for tileset in tilesets)
        left, bottom = (int(n // self._cell) for n in (area.x, area.y))
        right, top = (int(n // self._cell) + 1 for n in (area.right, area.top))
        image = Image.new("RGBA", ((right - left) * tile, (top - bottom) * tile))
        for row, column in np.argwhere(self.cells):
            up = len(self.cells) - 1 - row
            if left <= column < right and bottom <= up < top:
                corner = ((column - left) * tile, (top - 1 - up) * tile)
                image.paste(self._tile(tilesets, self.cells[row, column], tile), corner)
        return Canvas.of(
            image, tile / self._cell, (left * self._cell + self._offset, bottom * self._cell)
        )

    def layer_keys(self, name: str) -> dict[str, str]:
        """The properties of the object layer of that name, not those of its objects."""
        for group in self._root.findall("objectgroup"):
            if group.get("name") == name:
                return {p.get("name"): p.get("value") for p in group.findall("properties/property")}
        return {}

    def things(self) -> Iterator[Thing]:
        for group in self._root.findall("objectgroup"):
            for element in group.findall("object"):
                x, y, width, height = (float(element.get(k, 0)) for k in Rect._fields)
                top = self.bounds.height - y
                keys = element.attrib | {
                    p.get("name"): p.get("value") for p in element.iter("property")
                }
                rect = Rect(x, top - height, width, height)
                pairs = [
                    p.split(",") for e in element.iter("polygon") for p in e.get("points").split()
                ]
                outline = [(x + float(dx), top - float(dy)) for dx, dy in pairs] or rect.corners()
                rect = Rect.bounding(outline)
                yield Thing(group.get("name"), rect, keys, outline)

    def _tile(self, tilesets: list, number: int, size: int) -> Image.Image:
        tileset = [t for t in tilesets if int(t.get("firstgid")) <= number][-1]
        row, column = divmod(number - int(tileset.get("firstgid")), int(tileset.get("columns")))
        own = int(tileset.get("tilewidth"))
        x, y = column * (own + 2) + 1, row * (own + 2) + 1
        tile = self._page(tileset.find("image").get("source")).crop(
            (x - 1, y - 1, x + own + 1, y + own + 1)
        )
        return tile.resize((size, size), Image.BILINEAR, (1, 1, own + 1, own + 1))


class Stage:
    def __init__(self, resources: Path, number: int):
        self.ground = TileMap(resources / f"scene/middlescene/{number}M01.tmx")
        paths = [
            (resources / f"scene/background/{number}{d.file}.tmx", d.behind) for d in DISTANCES
        ]
        self._backgrounds = [(TileMap(path), depth) for path, depth in paths if path.exists()]
        self.things = list(self.ground.things())
        listed = resources / f"ResourseData/gameResourse_stage_{number}.plist"
        names = plistlib.loads(listed.read_bytes())
        self._frames: dict[str, Canvas] = {}
        self._atlas_texels = 0
        for name in (name for name in names if name.endswith(".plist")):
            self._read_atlas(resources / name)

    def memory(self) -> str:
        maps = [self.ground, *(background for background, _ in self._backgrounds)]
        sizes = [n * 4 / 2**20 for n in (*(m.texels() for m in maps), self._atlas_texels)]
        parts = ", ".join(f"{size:.1f}" for size in sizes)
        return f"{sum(sizes):.0f} MiB of textures (ground, far, mid, near, atlases: {parts})"

    def view(self, centre: Point, zoom: float = LIFE_SIZE, boy: Point | None = None) -> Canvas:
        """With a stand-in for the boy on a floor point, if one is given."""
        scale = LIFE_SIZE / zoom
        canvas = Canvas.over(Rect.around(centre, VIEW[0] / scale, VIEW[1] / scale), scale)
        canvas.fill(INK)
        for background, depth in self._backgrounds:
            shrink = zoom / (zoom + depth)
            seen = (centre[0] * background.parallax / 2, centre[1] / 2)
            area = Rect.around(seen, *(n / shrink / 2 for n in canvas.bounds[2:]))
            with canvas.at(centre, scale=2 * shrink):
                canvas.draw(background.picture(area), (-seen[0], -seen[1]))
        self._draw_foreground(canvas, boy)
        self._draw_sprites(canvas, [thing for thing in self.things if thing.layer == "mask"])
        return canvas

    def plan(self, area: Rect, scale: float, outlines: bool) -> Canvas:
        """A flat picture of an area, with secrets open and, if asked for, objects outlined."""
        canvas = Canvas.over(area, scale)
        canvas.fill(rgb("#303838"))
        for background, _ in self._backgrounds:
            stretch = 2 / background.parallax
            seen = Rect(area.x / stretch, area.y / 2, area.width / stretch, area.height / 2)
            with canvas.at((0, 0), scale=(stretch, 2)):
                canvas.draw(background.picture(seen))
        self._draw_foreground(canvas, None)
        for thing in self.things if outlines else ():
            if thing.layer not in UNOUTLINED:
                colour = rgb(OUTLINES.get(thing.layer, "#40f0f0"))
                canvas.line(
                    thing.outline, colour, (1 if thing.rect.width else 5) / scale, closed=True
                )
                name = "" if thing.layer in ("ladder", "box") else thing.keys.get("name", "")
                canvas.text(name, (thing.rect.x, thing.rect.top + 2 / scale), 11 / scale, colour, 0)
        return canvas

    def _draw_foreground(self, canvas: Canvas, boy: Point | None) -> None:
        self._draw_sprites(canvas, [t for t in self.things if t.layer == "back_above"])
        self._draw_sprites(canvas, [t for t in self.things if t.layer not in DECORATIONS])
        if boy:
            with canvas.at((boy[0], boy[1] + 50)):
                canvas.polygon(BOY, INK)
                canvas.line([(5, 26), (-6, 26), (-26, 22)], RED, 5)
        canvas.draw(self.ground.picture(canvas.bounds))
        self._draw_sprites(canvas, [t for t in self.things if t.layer == "front_below"])
        for treasure in (t for t in self.things if t.layer == "treasure"):
            canvas.glow(treasure.rect.centre, 26, WHITE)

    def _draw_sprites(self, canvas: Canvas, things: list[Thing]) -> None:
        for _, rect, keys, _ in things:
            names = (keys.get(key) for key in ("sprite_filename", "res", "name"))
            for name in [name for name in names if name in self._frames][:1]:
                scale = tuple(
                    float(keys.get(f"scale{axis}", 1))
                    * (-1 if keys.get(f"flip{axis}") == "true" else 1)
                    for axis in "XY"
                )
                with canvas.at(rect.centre, -float(keys.get("rotate", 0)), scale):
                    canvas.draw(self._frames[name])

    def _read_atlas(self, path: Path) -> None:
        atlas = plistlib.loads(path.read_bytes())
        if "frames" not in atlas:
            return
        texture, scale = Image.open(path.with_name(atlas["texture"])), atlas["scale"]
        self._atlas_texels += texture.width * texture.height
        for name, frame in atlas["frames"].items():
            (x, y, width, height), (left, top) = frame["rect"], frame["offset"]
            corner = (left - frame["size"][0] / 2, frame["size"][1] / 2 - top - height)
            cutout = texture.crop((x, y, x + width, y + height))
            self._frames[name] = Canvas.of(cutout, scale, (corner[0] / scale, corner[1] / scale))
