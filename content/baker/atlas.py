"""Packs pictures into one texture."""

import io
import math
from collections.abc import Mapping

import numpy as np
from PIL import Image

from baker.errors import SourceError

MAX_SIDE = 4096
GUTTER = 1  # texels of each picture's own edge around it, so that filtering takes in no neighbour


def encode_png(image: Image.Image) -> bytes:
    """PNG bytes, without an alpha channel if the picture is opaque."""
    if image.mode == "RGBA":
        image = image.convert("RGB") if image.getextrema()[3][0] == 255 else bleed(image)
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=3)
    return file.getvalue()


def bleed(image: Image.Image) -> Image.Image:
    """Gives clear texels the colour of a painted neighbour, or filtering would darken edges."""
    texels = np.array(image).view(np.uint32)[..., 0]
    coloured = texels >= 1 << 24
    ahead, behind, whole = slice(1, None), slice(None, -1), slice(None)
    for near, far in ((ahead, behind), (behind, ahead)):
        for target, source in (((whole, near), (whole, far)), ((near, whole), (far, whole))):
            takes = coloured[source] & ~coloured[target]
            texels[target][takes] = texels[source][takes] & 0xFFFFFF
            coloured[target] |= takes
    return Image.frombytes("RGBA", image.size, texels.tobytes())


def pack(images: Mapping[str, Image.Image]) -> tuple[Image.Image, dict[str, dict]]:
    """The texture, and each frame's entry. Clear borders are trimmed and twins stored once."""
    cutouts: dict[tuple, Image.Image] = {}
    trimmed = {}
    for name, image in images.items():
        box = _trim_box(image)
        cutout = image.crop(box)
        key = (cutout.size, cutout.tobytes())
        cutouts[key] = cutout
        trimmed[name] = (key, box)

    size, corners = _arrange([tuple(n + 2 * GUTTER for n in key[0]) for key in cutouts])
    texture = Image.new("RGBA", size)
    rects = {}
    for (key, cutout), (x, y) in zip(cutouts.items(), corners):
        padded = np.pad(np.asarray(cutout), ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), "edge")
        texture.paste(Image.fromarray(padded), (x, y))
        rects[key] = [x + GUTTER, y + GUTTER, *cutout.size]
    return texture, {
        name: {"rect": rects[key], "size": list(images[name].size), "offset": list(box[:2])}
        for name, (key, box) in trimmed.items()
    }


def _trim_box(image: Image.Image) -> tuple[int, int, int, int]:
    """Keeps one clear texel around the paint, so that a turned picture has a smooth edge."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return (
        max(left - 1, 0),
        max(top - 1, 0),
        min(right + 1, image.width),
        min(bottom + 1, image.height),
    )


def _arrange(sizes: list[tuple]) -> tuple[tuple[int, int], list[tuple[int, int]]]:
    """The smallest of a few texture widths that holds the sizes, and where each one goes."""
    widest = max((width for width, _ in sizes), default=1)
    square = math.sqrt(sum(width * height for width, height in sizes))
    widths = {min(max(widest, int(square * share)), MAX_SIDE) for share in (1.0, 1.15, 1.3, 1.6)}
    layouts = [_stack(sizes, width) for width in sorted(widths) if width >= widest]
    layouts = [layout for layout in layouts if layout[0][1] <= MAX_SIDE]
    if not layouts:
        raise SourceError(f"the pictures do not fit one texture of {MAX_SIDE} x {MAX_SIDE}")
    return min(layouts, key=lambda layout: layout[0][0] * layout[0][1])


def _stack(sizes: list[tuple], total_width: int) -> tuple[tuple[int, int], list[tuple[int, int]]]:
    """Puts each size, tallest first, at the lowest step of the skyline where it fits."""
    skyline = np.zeros(total_width, int)
    corners = [(0, 0)] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1)]
        y, x = min((skyline[x : x + width].max(), x) for x in steps if x + width <= total_width)
        skyline[x : x + width] = y + height
        corners[index] = (int(x), int(y))
    used_width = max((x + width for (x, _), (width, _) in zip(corners, sizes)), default=1)
    return (used_width, max(int(skyline.max()), 1)), corners
