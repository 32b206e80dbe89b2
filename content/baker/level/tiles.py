"""Paints a plane of a level in chunks, and cuts it into pages of tiles.

Chunks and strips of them are kept under a hash of all that shows in them, so a change to a level repaints
only what it touches. To spare memory, empty and hidden tiles are left out, like tiles of a strip
are shared, and tiles with no fine detail are kept at half size, on a page of their own.
"""

import math
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from functools import partial
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageChops

from baker.atlas import encode_png
from baker.canvas import Canvas
from baker.core.store import Store, digest
from baker.core.workers import code_hash, memo, memo_all, prepare
from baker.geometry import Rect
from baker.level.tmx import Tileset

CHUNK = 8  # cells to a side
STRIP_WIDTH = 4  # chunks; a strip has the plane's whole height
MARGIN = 16  # texels painted around a chunk, so that blurs and rims join up
FAINT = 3  # a tile with no opacity above this is empty
BORDER = 2  # texels kept around a chunk: the gutter of a tile at half size
LARGEST_PAGE = 4096  # texels to a side; the game reads textures of up to twice that


class Picture(NamedTuple):
    """How to paint some area, and a key that changes whenever the outcome would."""

    key: str
    paint: Callable[[Canvas], None]


@dataclass(frozen=True)
class Plane:
    name: str  # of its files
    columns: int
    rows: int
    cell: int  # pixels of the world to a cell
    tile: int  # texels to a cell
    tolerance: int  # levels by which halving a tile may change it
    picture: Callable[[Rect], Picture]
    is_hidden: Callable[[Rect], bool]
    lead: int = 0  # columns that lie left of the map's edge


class Tiled(NamedTuple):
    cells: np.ndarray  # rows from the top
    pages: list[tuple[Tileset, bytes]]


class Chunk(NamedTuple):
    column: int
    row: int
    shown: np.ndarray
    key: str
    paint: Callable[[], np.ndarray]


class Page(NamedTuple):
    cells: np.ndarray  # of its strip, counting its own tiles from 1
    tile: int
    columns: int
    rows: int
    png: bytes


def bake(planes: list[Plane], store: Store) -> list[Tiled]:
    strips, keys = {}, []
    for plane in planes:
        own = [_strip(plane, first) for first in range(0, plane.columns, CHUNK * STRIP_WIDTH)]
        keys.append([_strip_key(plane, strip) for strip in own])
        strips |= {key: (plane, strip) for key, strip in zip(keys[-1], own)}
    stale = [strip for key, (_, strip) in strips.items() if not store.has(key)]
    prepare(store, {chunk.key: chunk.paint for strip in stale for chunk in strip})
    pages = memo_all(store, {key: partial(_cut, *strip, store) for key, strip in strips.items()})
    return [_join(plane, [pages[key] for key in own]) for plane, own in zip(planes, keys)]


def _strip(plane: Plane, first: int) -> list[Chunk]:
    """The chunks of one strip in which anything shows, placed from the strip's bottom left."""
    chunks = []
    for column in range(first, min(first + CHUNK * STRIP_WIDTH, plane.columns), CHUNK):
        for row in range(0, plane.rows, CHUNK):
            area = Rect(*(n * plane.cell for n in (column - plane.lead, row, CHUNK, CHUNK)))
            shown = _shown_cells(plane, area)
            if shown.any():
                canvas_area = area.grown(MARGIN * plane.cell / plane.tile)
                picture = plane.picture(canvas_area)
                key = digest(code_hash(__name__), picture.key, repr((area, plane.tile)))
                paint = partial(_paint, picture, canvas_area, plane.tile / plane.cell)
                chunks.append(Chunk(column - first, row, shown, key, paint))
    return chunks


def _shown_cells(plane: Plane, area: Rect) -> np.ndarray:
    """By column, and by row from the bottom."""
    shown = np.zeros((CHUNK, CHUNK), bool)
    if not plane.is_hidden(area):
        for across, up in np.ndindex(shown.shape):
            x, y = area.x + across * plane.cell, area.y + up * plane.cell
            if x < (plane.columns - plane.lead) * plane.cell and y < plane.rows * plane.cell:
                shown[across, up] = not plane.is_hidden(Rect(x, y, plane.cell, plane.cell))
    return shown


def _paint(picture: Picture, area: Rect, scale: float) -> np.ndarray:
    """The chunk's premultiplied texels, with a border."""
    canvas = Canvas.over(area, scale)
    picture.paint(canvas)
    with canvas.texels() as texels:
        spare = MARGIN - BORDER
        return texels[spare:-spare, spare:-spare].copy()


def _strip_key(plane: Plane, strip: list[Chunk]) -> str:
    chunks = (digest(chunk.key, chunk.shown.tobytes()) for chunk in strip)
    return digest("strip", repr((plane.rows, plane.tile, plane.tolerance)), *chunks)


def _cut(plane: Plane, strip: list[Chunk], store: Store) -> list[Page]:
    """The strip's page of whole tiles and its page of halved ones, if it has them."""
    places: dict[int, dict[bytes, list]] = {plane.tile: {}, plane.tile // 2: {}}
    for chunk in strip:
        for (across, up), tile in _tiles(plane, chunk, memo(store, chunk.key, chunk.paint)):
            cell = (plane.rows - 1 - chunk.row - up, chunk.column + across)
            places[len(tile) - 2].setdefault(tile.tobytes(), []).append(cell)
    return [_page(plane, size, tiles) for size, tiles in places.items() if tiles]


def _tiles(plane: Plane, chunk: Chunk, texels: np.ndarray) -> Iterator[tuple[tuple, np.ndarray]]:
    """Each tile that shows something, with its gutter, at the least size that will do."""
    whole = Image.fromarray(texels, "CMYK")  # four bands that Pillow treats alike
    halved = whole.reduce(2)
    loss = np.asarray(ImageChops.difference(whole, halved.resize(whole.size, Image.BILINEAR)))
    halved, size, half = np.asarray(halved), plane.tile, plane.tile // 2
    for across, up in np.argwhere(chunk.shown):
        left, top = across * size, (CHUNK - 1 - up) * size
        area = np.s_[top + 1 : top + size + 3, left + 1 : left + size + 3]
        if texels[area][..., 3].max() <= FAINT:
            continue
        if loss[area].max() > plane.tolerance:
            yield (across, up), texels[area]
        else:
            yield (across, up), halved[top // 2 :, left // 2 :][: half + 2, : half + 2]


def page_grid(count: int, side: int) -> tuple[int, int]:
    """The columns and rows of a page for that many tiles: the whole page is loaded, filled or
    not, so of the shapes no more than four times as wide as tall, or tall as wide, the one with
    the fewest spare slots, and of those the squarest."""
    most = max(LARGEST_PAGE // side, 1)
    square = math.sqrt(count)
    shapes = [
        (columns, math.ceil(count / columns))
        for columns in range(max(math.floor(square / 2), 1), min(math.ceil(square * 2), most) + 1)
    ]
    fitting = [(c, r) for c, r in shapes if r <= most] or [(most, math.ceil(count / most))]
    return min(fitting, key=lambda shape: (shape[0] * shape[1], abs(shape[0] - shape[1])))


def _page(plane: Plane, size: int, tiles: dict[bytes, list]) -> Page:
    side = size + 2
    columns, rows = page_grid(len(tiles), side)
    cells = np.zeros((plane.rows, CHUNK * STRIP_WIDTH), int)
    sheet = Image.new("RGBA", (columns * side, rows * side), "black")
    for index, (tile, places) in enumerate(tiles.items()):
        corner = (index % columns * side, index // columns * side)
        sheet.paste(Image.frombytes("RGBA", (side, side), tile, "raw", "BGRa"), corner)
        cells[tuple(zip(*places))] = index + 1
    return Page(cells, size, columns, rows, encode_png(sheet))


def _join(plane: Plane, strips: list[list[Page]]) -> Tiled:
    width = CHUNK * STRIP_WIDTH
    cells, pages, before = np.zeros((plane.rows, width * len(strips)), int), [], 0
    for index, strip in enumerate(strips):
        for page in strip:
            own = np.where(page.cells > 0, page.cells + before, 0)
            cells[:, index * width : (index + 1) * width] += own
            image = f"{plane.name}_{index}_{page.tile}.png"
            pages.append((Tileset(image, page.tile, page.columns, page.rows), page.png))
            before += page.columns * page.rows
    return Tiled(cells[:, : plane.columns], pages)
