"""Writes the example maps that come with the Tiled editor once in each layer encoding that the
game reads, with a list of what each holds.

    tiled_examples.py EXAMPLES OUT

Files that the package keeps compressed are unpacked. OUT/manifest.json lists every map: its name
under OUT, whether the game should read it (an orthogonal, finite map whose tilesets each have one
picture), the cells in use in each tile layer and the objects in each object layer, in the file's
order with groups opened."""

import base64
import gzip
import json
import struct
import sys
import zlib
from pathlib import Path
from xml.etree import ElementTree as xml

ENCODINGS = {
    "csv": ("csv", None),
    "base64": ("base64", None),
    "zlib": ("base64", "zlib"),
    "gzip": ("base64", "gzip"),
    "xml": (None, None),
}


def unpacked(path: Path) -> bytes:
    content = path.read_bytes()
    return gzip.decompress(content) if path.suffix == ".gz" else content


def decode(data: xml.Element) -> list[int]:
    encoding, compression = data.get("encoding"), data.get("compression")
    if encoding is None:
        return [int(tile.get("gid", 0)) for tile in data.iter("tile")]
    if encoding == "csv":
        return [int(cell) for cell in data.text.replace("\n", "").split(",") if cell.strip()]
    packed = base64.b64decode(data.text.strip())
    raw = {None: bytes, "zlib": zlib.decompress, "gzip": gzip.decompress}[compression](packed)
    return list(struct.unpack(f"<{len(raw) // 4}I", raw))


def encode(data: xml.Element, cells: list[int], name: str) -> None:
    encoding, compression = ENCODINGS[name]
    data.clear()
    if encoding is None:
        for cell in cells:
            xml.SubElement(data, "tile", {"gid": str(cell)} if cell else {})
        return
    data.set("encoding", encoding)
    if compression:
        data.set("compression", compression)
    if encoding == "csv":
        data.text = "\n" + ",".join(map(str, cells)) + "\n"
        return
    raw = struct.pack(f"<{len(cells)}I", *cells)
    packed = {None: bytes, "zlib": zlib.compress, "gzip": gzip.compress}[compression](raw)
    data.text = base64.b64encode(packed).decode()


def readable(root: xml.Element, folder: Path) -> bool:
    if root.get("orientation") != "orthogonal" or root.get("infinite") == "1":
        return False
    for tileset in root.iter("tileset"):
        if tileset.get("source"):
            tileset = xml.fromstring((folder / tileset.get("source")).read_bytes())
        if tileset.find("image") is None:
            return False
    return True


def main(examples: Path, out: Path) -> None:
    sources = [p for p in sorted(examples.rglob("*")) if p.is_file() and ".png" not in p.suffixes]
    manifest = []
    for name in ENCODINGS:
        for source in sources:
            target = out / name / source.relative_to(examples).with_suffix("")
            if source.suffix != ".gz":
                target = target.with_suffix(source.suffix)
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(unpacked(source))
    for name in ENCODINGS:
        for map_file in sorted((out / name).rglob("*.tmx")):
            tree = xml.parse(map_file)
            root = tree.getroot()
            if root.tag != "map":
                continue
            cells, objects = [], []
            for layer in root.iter():
                if layer.tag == "objectgroup":
                    objects.append(len(layer.findall("object")))
                elif layer.tag == "layer" and layer.find("data/chunk") is None:
                    data = layer.find("data")
                    tiles = decode(data)
                    cells.append(sum(1 for tile in tiles if tile))
                    encode(data, tiles, name)
            tree.write(map_file, "UTF-8", xml_declaration=True)
            entry = {
                "map": map_file.relative_to(out).as_posix(),
                "readable": readable(root, map_file.parent),
                "cells": cells,
                "objects": objects,
            }
            manifest.append(entry)
    (out / "manifest.json").write_text(json.dumps(manifest, indent=1))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
