"""Recipes, the functions that make resources, and the `Output` that they write to.

    @recipe
    def lantern(out: Output) -> None:
        out.atlas("props/lantern.plist", {"lantern.png": draw_lantern()})
        out.preload("props/lantern.plist", stage=3)

    @recipe(each=(0, 1))
    def title(out: Output, language: int) -> None: ...

Any module under content/ may hold recipes. One runs again when its module, anything that this
imports, or a data file in the folder of one of them has changed.
"""

import json
import plistlib
from collections.abc import Callable, Iterable, Mapping
from dataclasses import dataclass
from pathlib import PurePosixPath
from types import ModuleType
from typing import Any

from PIL import Image

from baker import atlas
from baker.canvas import Canvas
from baker.colour import Colour
from baker.core.result import COMMON, Result
from baker.core.store import Store
from baker.errors import SourceError
from baker.geometry import Point
from baker.shapes import Fixture, body_entry

Picture = Canvas | Image.Image


class Output:
    """Takes what one recipe makes. Paths are relative to the resource folder."""

    def __init__(self, name: str, store: Store):
        self.name = name
        self.store = store
        self.result = Result()

    def file(self, path: str, data: bytes | str) -> None:
        if path in self.result.files:
            raise SourceError(f'"{path}" is written twice')
        self.result.files[path] = self.store.add(data.encode() if isinstance(data, str) else data)

    def png(self, path: str, picture: Picture) -> None:
        self.file(path, atlas.encode_png(_image(picture)))

    def plist(self, path: str, value: dict | list) -> None:
        self.file(path, plistlib.dumps(value, sort_keys=False))

    def json(self, path: str, value: Any) -> None:
        self.file(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def atlas(
        self,
        path: str,
        frames: Mapping[str, Picture],
        scale: float | None = None,
        private: bool = False,
    ) -> None:
        """Writes the .plist and, beside it, its .png. The scale defaults to the canvases' own.

        A map that names one of the frames gets the atlas into its stage's loading list, unless
        the atlas is private, as an armature's is.
        """
        scales = {p.scale for p in frames.values() if isinstance(p, Canvas)} | ({scale} - {None})
        if len(scales) > 1:
            raise SourceError(f'the pictures of "{path}" differ in scale: {sorted(scales)}')
        texture, entries = atlas.pack({name: _image(picture) for name, picture in frames.items()})
        png = PurePosixPath(path).with_suffix(".png")
        self.png(str(png), texture)
        self.plist(path, {"texture": png.name, "scale": min(scales, default=1), "frames": entries})
        if not private:
            self.offers("frame", frames, path)

    def armature(self, path: str, document: dict) -> None:
        """Writes an armature file; maps may then name its armatures and their movements."""
        self.json(path, document)
        self.offers("armature", document["armatures"], path)
        for name, armature in document["armatures"].items():
            self.offers("movement", [f"{name}/{each['name']}" for each in armature["movements"]])

    def particles(self, path: str, texture: Picture | str, **settings: Any) -> None:
        """A particle system with the keys of docs/formats.md. A picture is written beside it."""
        if not isinstance(texture, str):
            png = PurePosixPath(path).with_name(f"{PurePosixPath(path).stem}_particle.png")
            self.png(str(png), texture)
            texture = png.name
        settings = {k: v.bytes() if isinstance(v, Colour) else v for k, v in settings.items()}
        self.plist(path, {"texture": texture, **settings})

    def layout(self, path: str, root: dict) -> None:
        """A widget layout, built with `baker.layout.node`."""
        self.json(path, root)

    def shape(self, name: str, *fixtures: Fixture, anchor: Point = (0.5, 0.5)) -> None:
        """Adds a named shape to the game's one shape file."""
        if name in self.result.shapes:
            raise SourceError(f'the shape "{name}" is made twice')
        self.result.shapes[name] = body_entry(fixtures, anchor)

    def preload(self, *names: str, stage: int | str = COMMON) -> None:
        """Adds files, or sounds without their extension, to a stage's list or the common one."""
        self.result.preloads.setdefault(str(stage), []).extend(names)
        for name in names:
            self.needs("file" if PurePosixPath(name).suffix else "sound", name)

    def offers(self, kind: str, names: Iterable[object], file: str = "") -> None:
        """Meets other recipes' `needs`. The file, if any, must be loaded to have the things."""
        self.result.offers += [[kind, str(name), file] for name in names]

    def needs(self, kind: str, name: str, stage: int | str = "", asker: str = "") -> None:
        """Fails the bake unless some recipe makes that "file", "frame", "shape", "sound",
        "armature", "movement" (as "armature/movement"), "hint", "page" or "treasure". Given a
        stage, the file that holds a frame or armature joins its loading list."""
        self.result.needs.append([kind, name, str(stage), asker or self.name])

    def warn(self, message: str) -> None:
        self.result.warnings.append(message)


@dataclass(frozen=True)
class Recipe:
    function: Callable[..., None]
    each: tuple | None


def recipe(function: Callable | None = None, *, each: Iterable | None = None) -> Any:
    """Marks a function as a recipe. With `each` it runs once for each value, side by side."""
    if function is None:
        return lambda marked: Recipe(marked, None if each is None else tuple(each))
    return Recipe(function, None)


def recipes_of(module: ModuleType) -> dict[str, Callable[[Output], None]]:
    """The module's own recipes by name, one for each value of an `each`."""
    found = {}
    for name, made in vars(module).items():
        if not isinstance(made, Recipe) or made.function.__module__ != module.__name__:
            continue
        if made.each is None:
            found[name] = made.function
        for index, value in enumerate(made.each or ()):
            label = value if isinstance(value, (int, str)) else getattr(value, "name", index)
            found[f"{name}[{label}]"] = lambda out, f=made.function, v=value: f(out, v)
    return found


def _image(picture: Picture) -> Image.Image:
    return picture.image() if isinstance(picture, Canvas) else picture.convert("RGBA")
