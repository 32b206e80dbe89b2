"""Pieces of the satchel and of the diary's binding: hide, stitches, buckles and tape."""

import numpy as np

from baker import journal, noise
from baker.canvas import ATOP, Canvas
from baker.colour import BLACK, WHITE, Colour, rgb
from baker.geometry import Outline, Point, Rect
from baker.journal import BRASS_DARK, rounded, wavering

TAN = rgb("#6b4226")
DARK_HIDE = rgb("#38231a")
THREAD = rgb("#c9a970")
TAPE = rgb("#d9c58f")


def hide(canvas: Canvas, outline: Outline, colour: Colour = TAN, seed: int = 0) -> None:
    """A piece of grained leather, darker towards its edges, with its shadow."""
    journal.shadow(canvas, outline, 3)
    piece = canvas.blank()
    piece.polygon(outline, colour)
    edge = canvas.blank()
    edge.line(outline, BLACK.alpha(0.55), 12, closed=True)
    x, y = piece.grid()
    grain = 0.1 * noise.smooth(x / 1.7, y / 1.7, seed) + 0.2 * noise.fractal(x / 55, y / 55, seed)
    with piece.blending(ATOP):
        piece.wash(BLACK, 0.14 + grain)
        piece.draw(edge.blur(7))
    canvas.draw(piece.rim(WHITE.alpha(0.14), (-0.5, 1.2)))


def stitches(canvas: Canvas, outline: Outline, closed: bool = True) -> None:
    canvas.ctx.set_dash([5, 5])
    with canvas.at((0.4, -0.9)):
        canvas.line(outline, BLACK.alpha(0.6), 1.8, closed)
    canvas.line(outline, THREAD.alpha(0.7), 1.3, closed)
    canvas.ctx.set_dash([])


def patch(canvas: Canvas, rect: Rect, radius: float, colour: Colour = TAN, seed: int = 0) -> None:
    """A rounded piece of leather, sewn on all round."""
    hide(canvas, rounded(rect, radius), colour, seed)
    stitches(canvas, rounded(rect.grown(-6), max(radius - 5, 1)))


def buckle(canvas: Canvas, centre: Point, size: float) -> None:
    frame = Rect.around(centre, size, size * 0.8)
    journal.brass(canvas, rounded(frame, size / 6))
    canvas.polygon(rounded(frame.grown(-size / 6), size / 12), DARK_HIDE)
    canvas.line([(centre[0], frame.top - 2), (centre[0], frame.y + 3)], BRASS_DARK, size / 7)
    canvas.line([(centre[0], frame.top - 2), (centre[0], frame.y + 4)], journal.BRASS, size / 11)


def tape(width: float, height: float = 24, scale: float = 2) -> Canvas:
    """A strip of yellowed tape with torn ends."""
    canvas = Canvas.centred(width + 6, height + 6, scale)
    ups = np.linspace(-height / 2, height / 2, 9)
    end = [(width / 2 - 2.5 * (i % 2), y) for i, y in enumerate(ups)]
    outline = wavering([*end, *((-x, -y) for x, y in end)], 0.6, closed=True)
    canvas.polygon(outline, TAPE.alpha(0.72))
    canvas.line(outline, journal.STAIN.alpha(0.4), 0.7, closed=True)
    return canvas
