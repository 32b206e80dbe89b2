"""Writes contact sheets of the baked resources, for looking at."""

import argparse
import math
import plistlib
from collections.abc import Iterable
from pathlib import Path

from PIL import Image

from baker.canvas import Canvas
from baker.level.plan import LIFE_SIZE, VIEW
from baker.rig import strips
from baker.sheets import catalogue, sounds
from baker.sheets.stage import Stage

BUILD = Path(__file__).resolve().parents[1] / "build"
RESOURCES, SHEETS = BUILD / "resources", BUILD / "sheets"
MAP_WIDTH = 4000
ROOM_WIDTH = 1900
ATLAS_BACKING = "#7f8f88"
EYE_LEVEL = 140  # of the camera above the floor


def save(name: str, image: Image.Image) -> None:
    SHEETS.mkdir(parents=True, exist_ok=True)
    path = SHEETS / f"{name.replace('/', '_')}.png"
    image.convert("RGB").save(path, compress_level=1)
    print(path)


def save_grid(name: str, canvases: Iterable[Canvas], columns: int, rows: int) -> None:
    save_images(name, [canvas.image() for canvas in canvases], columns, rows)


def save_images(name: str, images: list[Image.Image], columns: int, rows: int) -> None:
    """As many sheets as the pictures, all of one size, need."""
    for page, first in enumerate(range(0, len(images), columns * rows), 1):
        own, (width, height) = images[first : first + columns * rows], images[0].size
        size = (min(len(own), columns) * width, math.ceil(len(own) / columns) * height)
        sheet = Image.new("RGB", size)
        for n, image in enumerate(own):
            sheet.paste(image, (n % columns * width, n // columns * height))
        save(f"{name}_{page}", sheet)


def whole_map(number: int) -> None:
    stage = Stage(RESOURCES, number)
    scale = min(MAP_WIDTH / stage.ground.bounds.width, 1)
    save(f"map{number}", stage.plan(stage.ground.bounds, scale, outlines=False).image())
    print(f"stage {number}: {stage.memory()}")


def rooms(number: int, names: list[str]) -> None:
    stage = Stage(RESOURCES, number)
    for room in _rooms(stage, names):
        area = room.rect.grown(120)
        plan = stage.plan(area, min(ROOM_WIDTH / area.width, 1), outlines=True)
        save(f"room{number}_{room.keys['name']}", plan.image())


def views(number: int, names: list[str]) -> None:
    stage, pictures = Stage(RESOURCES, number), []
    for room in _rooms(stage, names):
        count, floor = max(round(room.rect.width / VIEW[0]), 1), float(room.keys["floor"])
        for x in (room.rect.x + room.rect.width * (n + 0.5) / count for n in range(count)):
            pictures.append(stage.view((x, floor + EYE_LEVEL), boy=(x, floor)))
    save_grid(f"views{number}", pictures, 2, 3)


def view(number: int, x: float, y: float, zoom: float) -> None:
    save(f"view{number}", Stage(RESOURCES, number).view((x, y), zoom).image())


def everything() -> None:
    for path in sorted(RESOURCES.rglob("*")):
        name = str(path.relative_to(RESOURCES).with_suffix(""))
        if path.suffix == ".ExportJson" and b'"armatures"' in path.read_bytes():
            save(f"armature_{name}", strips.sheet(path))
        elif path.suffix == ".plist" and "frames" in (atlas := plistlib.loads(path.read_bytes())):
            texture = Image.open(path.with_name(atlas["texture"])).convert("RGBA")
            backing = Image.new("RGBA", texture.size, ATLAS_BACKING)
            save(f"atlas_{name}", Image.alpha_composite(backing, texture))
        elif path.name.endswith("M01.tmx"):
            whole_map(int(path.name.removesuffix("M01.tmx")))


def backdrops(pattern: str) -> None:
    save_grid("backdrops", catalogue.backdrops(pattern), 2, 3)


def motifs() -> None:
    save_grid("motifs", catalogue.motifs(), 8, 5)


def spectrograms(pattern: str) -> None:
    files = sorted(RESOURCES.glob("sound/*.ogg"))
    images = [sounds.picture(file) for file in files if pattern in file.stem]
    save_images("sounds", [image for image in images if image.width == sounds.WIDTH], 5, 8)
    save_images("music", [image for image in images if image.width != sounds.WIDTH], 1, 8)


def _rooms(stage: Stage, names: list[str]) -> list:
    return [
        t for t in stage.things if t.layer == "rooms" and (not names or t.keys["name"] in names)
    ]


def main() -> None:
    parser = argparse.ArgumentParser(prog="tools/sheets", description=__doc__)
    parser.set_defaults(run=everything)
    commands = parser.add_subparsers(title="instead of every armature, atlas and map")

    def command(name: str, run, summary: str, of_stage: bool = True) -> argparse.ArgumentParser:
        sub = commands.add_parser(name, help=summary)
        sub.set_defaults(run=run)
        if of_stage:
            sub.add_argument("number", type=int, metavar="STAGE")
        return sub

    command("map", whole_map, "a whole map, and the memory that it takes")
    command("rooms", rooms, "rooms with their objects outlined").add_argument("names", nargs="*")
    command("views", views, "rooms as the camera sees them").add_argument("names", nargs="*")
    one = command("view", view, "what the camera sees from a point of the map")
    one.add_argument("x", type=float)
    one.add_argument("y", type=float)
    one.add_argument("zoom", type=float, nargs="?", default=LIFE_SIZE)
    samples = command("backdrops", backdrops, "a sample of each backdrop", of_stage=False)
    samples.add_argument("pattern", nargs="?", default="")
    command("motifs", motifs, "every motif and prop", of_stage=False)
    heard = command("sounds", spectrograms, "spectrograms and waveforms", of_stage=False)
    heard.add_argument("pattern", nargs="?", default="")

    arguments = vars(parser.parse_args())
    arguments.pop("run")(**arguments)


if __name__ == "__main__":
    main()
