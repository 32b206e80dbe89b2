"""The materials of the expedition's journal, of which every menu is made: paper, ink and brass."""

import numpy as np

from baker import noise
from baker.canvas import ATOP, Canvas, Paint, linear, radial
from baker.colour import BLACK, WHITE, Colour, rgb
from baker.geometry import Outline, Point, Rect, arc, edges, lerp, moved, ribbon

PAPER = rgb("#e6d7b4")
STAIN = rgb("#8a6234")
SEPIA = rgb("#2e2118")  # the ink of the pen
FADED = rgb("#75604a")  # ink for lesser things
VERMILION = rgb("#ad3423")  # the ink of seals
LEATHER = rgb("#241812")
BRASS, BRASS_LIGHT, BRASS_DARK = rgb("#b88d3e"), rgb("#f1d78e"), rgb("#5e421a")
PARCHMENT_TEXT = rgb("#efe4c8")  # writing on dark grounds


def rounded(rect: Rect, radius: float) -> list[Point]:
    left, right = rect.x + radius, rect.right - radius
    bottom, top = rect.y + radius, rect.top - radius
    centres = [(right, top), (left, top), (left, bottom), (right, bottom)]
    return [p for i, c in enumerate(centres) for p in arc(c, radius, 90 * i, 90 * i + 90, 6)]


def wavering(points: Outline, depth: float, seed: int = 0, closed: bool = False) -> list[Point]:
    """The same line, drawn by hand or torn: it strays by up to `depth`."""
    fine = []
    for start, end in edges(points)[: None if closed else -1]:
        steps = max(1, int(np.hypot(end[0] - start[0], end[1] - start[1]) / 3))
        fine += [lerp(start, end, step / steps) for step in range(steps)]
    x, y = np.array(fine if closed else [*fine, points[-1]]).T
    dx, dy = (depth * noise.fractal(x / 26, y / 26, seed + axis) for axis in (0, 7))
    return list(zip((x + dx).tolist(), (y + dy).tolist()))


def _layer(canvas: Canvas, outline: Outline, margin: float) -> Canvas:
    """An empty layer just large enough for the outline, on whole pixels so that it stays sharp."""
    return Canvas.over(Rect(*map(round, Rect.bounding(outline).grown(margin))), canvas.scale)


def shadow(canvas: Canvas, outline: Outline, depth: float = 4) -> None:
    """What a thing of that outline casts on the surface under it."""
    layer = _layer(canvas, outline, 4 * depth)
    layer.polygon(moved(outline, depth / 4, -depth / 2), BLACK.alpha(0.55))
    canvas.draw(layer.blur(depth))


def paper(canvas: Canvas, rect: Rect, seed: int = 0, torn: float = 2.5) -> None:
    """A sheet of old paper, foxed and browned towards its edges, with its shadow."""
    outline = wavering(rounded(rect, 3), torn, seed, closed=True)
    shadow(canvas, outline)
    sheet = _layer(canvas, outline, 2)
    x, y = sheet.grid()
    inside = np.minimum(
        np.minimum(x - rect.x, rect.right - x), np.minimum(y - rect.y, rect.top - y)
    )
    blotches = noise.fractal(x / 110, y / 110, seed)
    browning = np.exp(-np.maximum(inside, 0) / min(26, rect.height / 8)) * (0.42 + 0.3 * blotches)
    foxing = 0.16 * noise.smoothstep(
        0.78, 1, noise.smooth(x / 5, y / 5, seed) + 0.25 * blotches - 0.12
    )
    fibres = 0.035 * noise.smooth(x / 1.1, y / 2.6, seed + 1)
    sheet.polygon(outline, PAPER)
    with sheet.blending(ATOP):
        sheet.wash(STAIN, 0.07 + 0.12 * blotches + browning + foxing + fibres)
    canvas.draw(sheet)


def leather(canvas: Canvas, seed: int = 0) -> None:
    """Covers the canvas with the journal's dark binding, lit from the middle."""
    bounds = canvas.bounds
    centre = (bounds.x + bounds.width / 2, bounds.y + bounds.height / 2)
    canvas.fill(
        radial(centre, bounds.width * 0.62, [(0, LEATHER.shade(1.9)), (1, LEATHER.shade(0.6))])
    )
    x, y = canvas.grid()
    grain = 0.16 * noise.smooth(x / 2.2, y / 2.2, seed) + 0.2 * noise.fractal(x / 70, y / 70, seed)
    canvas.wash(BLACK, 0.2 + grain)


def pen(canvas: Canvas, points: Outline, width: float = 1.6, colour: Colour = SEPIA) -> None:
    """A stroke of the pen, which swells as it goes and lifts at the end."""
    pressure = [width * share for share in (0.5, 1.1, 0.9, 1.15, 0.8, 0.35)]
    canvas.polygon(ribbon(wavering(points, 0.7), pressure), colour)


def rule(canvas: Canvas, centre: Point, width: float, colour: Colour = SEPIA) -> None:
    """A line that tapers both ways from a lozenge, to set under a heading."""
    with canvas.at(centre):
        canvas.polygon([(5, 0), (0, 3.4), (-5, 0), (0, -3.4)], colour)
        for side in (-1, 1):
            canvas.polygon([(10 * side, 0.9), (width / 2 * side, 0), (10 * side, -0.9)], colour)


def meander(canvas: Canvas, corner: Point, count: int, size: float, paint: Paint) -> None:
    """A row of the squared spirals that the tombs' builders put on everything."""
    spiral = [(0.1, 0), (0.1, 1), (0.9, 1), (0.9, 0.2), (0.36, 0.2), (0.36, 0.74), (0.64, 0.74)]
    for index in range(count):
        with canvas.at((corner[0] + index * size, corner[1]), scale=size):
            canvas.line([*spiral, (0.64, 0.46)], paint, 0.085)


def brass(canvas: Canvas, outline: Outline) -> None:
    """A bevelled, tarnished piece of brass of any shape."""
    xs, ys = zip(*outline)
    sheen = [(0, BRASS_DARK.mix(BRASS, 0.45)), (0.5, BRASS), (0.78, BRASS_LIGHT), (1, BRASS)]
    piece = _layer(canvas, outline, 2)
    piece.polygon(outline, linear((min(xs), min(ys)), (min(xs) + 6, max(ys)), sheen))
    x, y = piece.grid()
    with piece.blending(ATOP):
        piece.wash(BRASS_DARK, 0.1 + 0.22 * noise.fractal(x / 16, y / 5))
    piece.rim(WHITE.alpha(0.55), (-0.6, 1)).rim(BRASS_DARK, (0.8, -1.3))
    shadow(canvas, outline, 1.6)
    canvas.draw(piece)


def rivet(canvas: Canvas, centre: Point, radius: float = 2.6) -> None:
    canvas.circle((centre[0] + 0.3, centre[1] - 0.6), radius + 0.5, BRASS_DARK)
    highlight = (centre[0] - radius / 3, centre[1] + radius / 3)
    canvas.circle(
        centre, radius, radial(highlight, radius * 1.5, [(0, BRASS_LIGHT), (1, BRASS_DARK)])
    )


def plate(canvas: Canvas, rect: Rect, caption: str = "", size: float = 22) -> None:
    """A riveted brass plate with an engraved caption: a button."""
    brass(canvas, rounded(rect, 6))
    middle = rect.y + rect.height / 2
    for x in (rect.x + 9, rect.right - 9):
        rivet(canvas, (x, middle))
    for drop, colour in ((1, BRASS_LIGHT), (0, SEPIA)):
        at = (rect.x + rect.width / 2, middle - 0.3 * size - drop)
        canvas.text(caption, at, size, colour, bold=caption.isascii())


def corners(canvas: Canvas, rect: Rect, size: float = 34) -> None:
    """Brass mounts on the four corners of a page or a picture."""
    mount = [(0, 0), (1, 0), (1, 0.16), (0.42, 0.26), (0.26, 0.42), (0.16, 1), (0, 1)]
    for x, across in ((rect.x, size), (rect.right, -size)):
        for y, up in ((rect.y, size), (rect.top, -size)):
            brass(canvas, [(x + u * across, y + v * up) for u, v in mount])
            rivet(canvas, (x + 0.17 * across, y + 0.17 * up), size / 15)


def seal(canvas: Canvas, centre: Point, size: float, sign: str) -> None:
    """A square vermilion stamp with one sign on it, unevenly inked."""
    with canvas.at(centre, -3):
        square = Rect(-size / 2, -size / 2, size, size)
        canvas.polygon(wavering(rounded(square, size / 9), size / 30, closed=True), VERMILION)
        canvas.text(sign, (0, -0.26 * size), 0.72 * size, PAPER)
