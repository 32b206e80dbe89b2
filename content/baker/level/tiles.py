"""Paints a plane of a level in chunks, and cuts it into pages of tiles.

Chunks and pages are kept under a hash of all that shows in them, so a change to a level repaints
only what it touches. Empty and hidden tiles are left out and like tiles of a page are shared.
"""

import math
from collections.abc import Callable
from dataclasses import dataclass
from functools import partial
from typing import NamedTuple

import numpy as np
from PIL import Image

from baker.atlas import encode_png
from baker.canvas import Canvas
from baker.core.store import Store, digest
from baker.core.workers import code_hash, memo, memo_all, prepare
from baker.geometry import Rect
from baker.level.tmx import Tileset

CHUNK = 8  # cells to a side
PAGE_WIDTH = 4  # chunks; a page is a strip of the plane's whole height
MARGIN = 16  # texels painted around a chunk, so that blurs and rims join up
FAINT = 3  # a tile with no opacity above this is empty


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
    picture: Callable[[Rect], Picture]
    is_hidden: Callable[[Rect], bool]


class Tiled(NamedTuple):
    cells: np.ndarray  # rows from the top
    pages: list[tuple[Tileset, bytes]]


class Chunk(NamedTuple):
    column: int
    row: int
    shown: np.ndarray
    key: str
    paint: Callable[[], np.ndarray]


def bake(planes: list[Plane], store: Store) -> list[Tiled]:
    strips = [[_strip(plane, first) for first in _strip_starts(plane)] for plane in planes]
    pages = {
        _page_key(plane, strip): (plane, strip)
        for plane, own in zip(planes, strips)
        for strip in own
    }
    stale = [strip for key, (_, strip) in pages.items() if not store.has(key)]
    prepare(store, {chunk.key: chunk.paint for strip in stale for chunk in strip})
    made = memo_all(store, {key: partial(_page, *page, store) for key, page in pages.items()})
    return [
        _join(plane, [made[_page_key(plane, strip)] for strip in own])
        for plane, own in zip(planes, strips)
    ]


def _strip_starts(plane: Plane) -> range:
    return range(0, plane.columns, CHUNK * PAGE_WIDTH)


def _strip(plane: Plane, first: int) -> list[Chunk]:
    """The chunks of one page in which anything shows, placed from the page's bottom left."""
    chunks = []
    for column in range(first, min(first + CHUNK * PAGE_WIDTH, plane.columns), CHUNK):
        for row in range(0, plane.rows, CHUNK):
            area = Rect(*(n * plane.cell for n in (column, row, CHUNK, CHUNK)))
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
            if x < plane.columns * plane.cell and y < plane.rows * plane.cell:
                shown[across, up] = not plane.is_hidden(Rect(x, y, plane.cell, plane.cell))
    return shown


def _paint(picture: Picture, area: Rect, scale: float) -> np.ndarray:
    """The chunk's texels, with one more all round for the gutters."""
    canvas = Canvas.over(area, scale)
    picture.paint(canvas)
    return np.asarray(canvas.image())[MARGIN - 1 : 1 - MARGIN, MARGIN - 1 : 1 - MARGIN]


def _page_key(plane: Plane, strip: list[Chunk]) -> str:
    chunks = (digest(chunk.key, chunk.shown.tobytes()) for chunk in strip)
    return digest("page", repr((plane.rows, plane.tile)), *chunks)


def _page(plane: Plane, strip: list[Chunk], store: Store) -> tuple[np.ndarray, int, int, bytes]:
    """The strip's cells, counted from 1, and the columns, rows and PNG of their tiles."""
    size, side = plane.tile, plane.tile + 2
    cells = np.zeros((plane.rows, CHUNK * PAGE_WIDTH), int)
    numbers: dict[bytes, int] = {}
    for chunk in strip:
        texels = memo(store, chunk.key, chunk.paint)
        for across, up in np.argwhere(chunk.shown):
            left, top = across * size, (CHUNK - 1 - up) * size
            tile = texels[top : top + side, left : left + side]
            if tile[..., 3].max() > FAINT:
                number = numbers.setdefault(tile.tobytes(), len(numbers) + 1)
                cells[plane.rows - 1 - chunk.row - up, chunk.column + across] = number
    if not numbers:
        return cells, 0, 0, b""

    columns = math.ceil(math.sqrt(len(numbers)))
    rows = math.ceil(len(numbers) / columns)
    sheet = Image.new("RGBA", (columns * side, rows * side), "black")
    for index, tile in enumerate(numbers):
        corner = (index % columns * side, index // columns * side)
        sheet.paste(Image.frombytes("RGBA", (side, side), tile), corner)
    return cells, columns, rows, encode_png(sheet)


def _join(plane: Plane, strips: list[tuple[np.ndarray, int, int, bytes]]) -> Tiled:
    parts, pages, before = [], [], 0
    for index, (cells, columns, rows, png) in enumerate(strips):
        parts.append(np.where(cells > 0, cells + before, 0))
        if png:
            pages.append((Tileset(f"{plane.name}_{index}.png", plane.tile, columns, rows), png))
            before += columns * rows
    return Tiled(np.hstack(parts)[:, : plane.columns], pages)
