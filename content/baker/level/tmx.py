"""Writes maps in the Tiled editor's format."""

from collections.abc import Iterable, Sequence
from dataclasses import dataclass
from itertools import count
from typing import Any
from xml.etree import ElementTree as xml

import numpy as np

from baker.level.objects import Layer, MapObject

CELL = 64
ATTRIBUTES = ("name", "type", "rotation")  # the keys that Tiled keeps apart from properties
PROPERTY_TYPES = {bool: "bool", int: "int", float: "float"}


@dataclass(frozen=True)
class Tileset:
    """A page of square tiles, each with a gutter of one texel."""

    image: str
    tile: int
    columns: int
    rows: int


def document(
    name: str,
    cells: np.ndarray,
    tilesets: Sequence[Tileset],
    parallax: float = 1,
    lead: int = 0,
    layers: Iterable[Layer] = (),
    cell: int = CELL,
) -> bytes:
    """A map of object layers and one tile layer, which starts `lead` columns left of the origin
    and whose cells count through the tilesets from 1."""
    rows, columns = cells.shape
    root = _element(None, "map", version="1.10", orientation="orthogonal", renderorder="right-down")
    root.attrib |= _texts(width=columns, height=rows, tilewidth=cell, tileheight=cell, infinite=0)
    first = 1
    for tileset in tilesets:
        _add_tileset(root, tileset, first, cell)
        first += tileset.columns * tileset.rows

    layer_ids, object_ids = count(1), count(1)
    tiles = _element(root, "layer", id=next(layer_ids), name=name, width=columns, height=rows)
    if parallax != 1:
        tiles.set("parallaxx", text(parallax))
    if lead:
        tiles.set("offsetx", text(-lead * cell))
    lines = ",\n".join(",".join(map(str, row)) for row in cells.tolist())
    _element(tiles, "data", encoding="csv").text = f"\n{lines}\n"

    for layer in layers:
        group = _element(root, "objectgroup", id=next(layer_ids), name=layer.name)
        _add_properties(group, layer.keys)
        for thing in layer.objects:
            _add_object(group, thing, next(object_ids), rows * cell)
    root.attrib |= _texts(nextlayerid=next(layer_ids), nextobjectid=next(object_ids))
    xml.indent(root, " ")
    return xml.tostring(root, "UTF-8", xml_declaration=True)


def text(value: Any) -> str:
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return f"{value:d}" if isinstance(value, int) else str(value)


def _add_tileset(root: xml.Element, tileset: Tileset, first: int, cell: int) -> None:
    element = _element(root, "tileset", firstgid=first, name=tileset.image.removesuffix(".png"))
    element.attrib |= _texts(tilewidth=tileset.tile, tileheight=tileset.tile, spacing=2, margin=1)
    element.attrib |= _texts(tilecount=tileset.columns * tileset.rows, columns=tileset.columns)
    if tileset.tile != cell:
        element.set("tilerendersize", "grid")
    width, height = ((tileset.tile + 2) * n for n in (tileset.columns, tileset.rows))
    _element(element, "image", source=tileset.image, width=width, height=height)


def _add_object(group: xml.Element, thing: MapObject, number: int, map_height: int) -> None:
    rect = thing.rect
    element = _element(group, "object", id=number, x=rect.x, y=map_height - rect.top)
    element.attrib |= _texts(**{key: thing.keys[key] for key in ATTRIBUTES if key in thing.keys})
    _add_properties(element, {k: v for k, v in thing.keys.items() if k not in ATTRIBUTES})
    if thing.outline:
        points = (f"{text(x - rect.x)},{text(rect.top - y)}" for x, y in thing.outline)
        _element(element, "polygon", points=" ".join(points))
    else:
        element.attrib |= _texts(width=rect.width, height=rect.height)


def _add_properties(parent: xml.Element, keys: dict[str, Any]) -> None:
    if keys:
        properties = _element(parent, "properties")
        for key, value in keys.items():
            kind = PROPERTY_TYPES.get(type(value), "string")
            _element(properties, "property", name=key, type=kind, value=value)


def _element(parent: xml.Element | None, tag: str, /, **attributes: Any) -> xml.Element:
    element = xml.Element(tag, _texts(**attributes))
    if parent is not None:
        parent.append(element)
    return element


def _texts(**attributes: Any) -> dict[str, str]:
    return {key: text(value) for key, value in attributes.items()}
