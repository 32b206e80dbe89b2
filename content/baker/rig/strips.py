"""Draws baked armatures, each movement as a strip of frames, for looking at."""

import json
import math
import plistlib
from contextlib import nullcontext
from pathlib import Path

import cairo
import numpy as np
from PIL import Image

from baker.canvas import ADD, OVER, Canvas, linear
from baker.colour import INK, rgb
from baker.geometry import Rect
from baker.rig.armature import Place

SHEET_WIDTH = 2000
MOST_FRAMES = 14  # longer movements are sampled evenly
CELL = 140  # pixels; the side of a usual cell, and of an armature that states no size
MARGIN = 1.3  # of a cell, around the armature's own size
FOG = [(0, rgb("#5d7a70")), (0.45, rgb("#b4c2a4")), (1, rgb("#7f9a8c"))]


class BakedArmatures:
    """An armature file and its atlases, as the baker wrote them (straight lines between keys)."""

    def __init__(self, path: Path):
        document = json.loads(path.read_text())
        self.armatures: dict[str, dict] = document["armatures"]
        self._frames: dict[str, tuple[Image.Image, float]] = {}
        for name in document["atlases"]:
            self._read_atlas(path.with_name(name))

    def draw(self, canvas: Canvas, armature: dict, movement: dict, frame: float) -> None:
        """Draws one instant at the canvas's origin."""
        placed = {None: (cairo.Matrix(), 1.0)}
        shown = []
        for bone in movement.get("bones", armature["bones"]):
            now = _channels(bone, movement["tracks"].get(bone["name"], {}), frame)
            parent_matrix, parent_opacity = placed[bone.get("parent")]
            matrix, opacity = _matrix(now) * parent_matrix, now["opacity"] / 255 * parent_opacity
            placed[bone["name"]] = (matrix, opacity)
            visible = opacity > 0 and matrix.xx * matrix.yy != matrix.xy * matrix.yx
            if bone["pictures"] and now["picture"] >= 0 and visible:
                shown.append((bone, now))
        for bone, now in sorted(shown, key=lambda pair: pair[0].get("z", 0)):
            matrix, opacity = placed[bone["name"]]
            with canvas.blending(ADD if bone.get("additive") else OVER):
                canvas.ctx.transform(matrix)
                canvas.draw(self._picture(bone, now), opacity=opacity)

    def _read_atlas(self, path: Path) -> None:
        atlas = plistlib.loads(path.read_bytes())
        texture = Image.open(path.with_name(atlas["texture"])).convert("RGBA")
        for name, entry in atlas["frames"].items():
            x, y, width, height = entry["rect"]
            image = Image.new("RGBA", tuple(entry["size"]))
            image.paste(texture.crop((x, y, x + width, y + height)), tuple(entry["offset"]))
            self._frames[name] = (image, atlas["scale"])

    def _picture(self, bone: dict, now: dict[str, float]) -> Canvas:
        entry = bone["pictures"][int(now["picture"])]
        image, scale = self._frames[entry["frame"]]
        corner = tuple(-pivot * side / scale for pivot, side in zip(entry["pivot"], image.size))
        picture = Canvas.of(image, scale, corner)
        tint = np.array([now["blue"], now["green"], now["red"], 255]) / 255
        if tint.min() < 1:
            with picture.texels() as texels:
                texels[:] = texels * tint
        return picture


def sheet(path: Path | str) -> Image.Image:
    """Every movement of every armature in the file."""
    baked = BakedArmatures(Path(path))
    strips = [
        _strip(baked, name, movement).image()
        for name, armature in baked.armatures.items()
        for movement in armature["movements"]
    ]
    whole = Image.new("RGBA", (SHEET_WIDTH, sum(strip.height for strip in strips)))
    top = 0
    for strip in strips:
        whole.paste(strip, (0, top))
        top += strip.height
    return whole


def _strip(baked: BakedArmatures, name: str, movement: dict) -> Canvas:
    armature = baked.armatures[name]
    is_film = armature.get("solid")  # it fills its size, from an origin at the top left
    margin = 1 if is_film else MARGIN
    width, height = ((side or CELL) * margin for side in movement.get("size", armature["size"]))
    count = min(movement["frames"], MOST_FRAMES if width < 400 else 5)
    zoom = min(SHEET_WIDTH / count, SHEET_WIDTH / MOST_FRAMES * max(1, width / CELL)) / width
    canvas = Canvas(SHEET_WIDTH, round(height * zoom))
    canvas.fill(linear((0, 0), (0, canvas.bounds.height), FOG))
    for cell in range(count):
        frame = round(cell * (movement["frames"] - 1) / max(count - 1, 1))
        area = Rect(cell * width * zoom, 0, width * zoom, height * zoom)
        origin = (area.x, area.top) if is_film else area.centre
        with canvas.clipped(area.corners()) if is_film else nullcontext():
            with canvas.at(origin, scale=zoom):
                baked.draw(canvas, armature, movement, frame)
    canvas.text(f"{name}: {movement['name']}", (4, canvas.bounds.top - 13), 14, INK, align=0)
    return canvas


def _channels(bone: dict, tracks: dict, frame: float) -> dict[str, float]:
    now = {channel: bone.get(channel, plain) for channel, plain in Place().channels().items()}
    for channel, track in tracks.items():
        if not isinstance(track, list):
            now[channel] = track
            continue
        keys = track if isinstance(track[0], list) else list(enumerate(track))
        if channel == "picture":
            now[channel] = [value for start, value in keys if start <= frame][-1]
        else:
            now[channel] = float(np.interp(frame, *zip(*keys)))
    return now


def _matrix(now: dict[str, float]) -> cairo.Matrix:
    matrix = cairo.Matrix(x0=now["x"], y0=now["y"])
    matrix.rotate(-math.radians(now["rotation"]))
    matrix.scale(now["scaleX"], now["scaleY"])
    return matrix
