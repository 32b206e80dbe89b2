"""Words as pictures: labels for the bag, and the diary's pages in the surveyor's hand."""

import re
from functools import cache

import cairo

from baker.canvas import CHINESE, Canvas
from baker.colour import CLEAR, Colour
from baker.errors import SourceError
from baker.journal import FADED, SEPIA, VERMILION, pen, seal
from baker.noise import seeded

PAGE_SIZE = (430, 573)
MARGIN = 52
HEADING_BASELINE = 478
LOWEST_BASELINE = 100
HAND = CHINESE  # its Latin letters are pen-written too
HAND_SIZE, LEADING = 22, 33
SLANT = 0.13  # of Latin letters
LATIN_LABEL_SIZE, CHINESE_LABEL_SIZE = 18, 21

# What a line may break after: a word and its space, or a character with the marks that cling to it.
_UNBROKEN = re.compile(r"[“（]*[\u4e00-\u9fff][，。、；：？！”）…—]*|[^\s\u4e00-\u9fff]+\s*|\s+")


@cache
def _width(words: str, face: str | None = None, bold: bool = False) -> float:
    """At size 1."""
    return Canvas(1, 1).text(words, (0, 0), 100, CLEAR, face=face, bold=bold) / 100


def wrap(words: str, width: float, face: str | None = None, bold: bool = False) -> list[list[str]]:
    """The pieces on each line of that width, in units of the letters' size."""
    lines: list[list[str]] = [[]]
    for piece in _UNBROKEN.findall(words):
        taken = sum(_width(each, face, bold) for each in lines[-1])
        if lines[-1] and taken + _width(piece.rstrip(), face, bold) > width:
            lines.append([])
        lines[-1].append(piece)
    return lines


def label(words: str, width: float, height: float, colour: Colour) -> Canvas:
    """A name on one line or two. All are of one size, since they stand side by side."""
    canvas = Canvas.centred(width, height)
    bold = words[0].isascii()
    size = LATIN_LABEL_SIZE if bold else CHINESE_LABEL_SIZE
    lines = wrap(words, (width - 8) / size, bold=bold)
    if len(lines) > 2:
        raise SourceError(f'the name "{words}" does not fit its label')
    for index, pieces in enumerate(lines):
        baseline = size * ((len(lines) - 1) / 2 - index - 0.28)
        canvas.text("".join(pieces).strip(), (0, baseline), size, colour, bold=bold)
    return canvas


def page(number: int, heading: str, body: str) -> Canvas:
    """Ink alone; the book supplies the paper."""
    canvas = Canvas(*PAGE_SIZE)
    right = PAGE_SIZE[0] - MARGIN
    end = _write(canvas, [heading], HEADING_BASELINE, 28, VERMILION)
    pen(canvas, [(MARGIN - 3, HEADING_BASELINE - 11), (end + 26, HEADING_BASELINE - 9)], 1.8)
    canvas.text(f"№ {number}", (right, HEADING_BASELINE), 17, FADED, align=1, italic=True)
    baseline = HEADING_BASELINE - 16
    for pieces in wrap(body, (right - MARGIN) / HAND_SIZE, HAND):
        baseline -= LEADING
        _write(canvas, pieces, baseline, HAND_SIZE, SEPIA)
    if baseline < LOWEST_BASELINE:
        raise SourceError(f"page {number} of the diary is too long")
    seal(canvas, (right - 18, baseline - 26), 26, "岚")
    return canvas


def _write(canvas: Canvas, pieces: list[str], baseline: float, size: float, ink: Colour) -> float:
    """One line, no two words of it quite level or equally inked. Gives where it ends."""
    rng = seeded("hand", pieces)
    x, climb = float(MARGIN), rng.uniform(-0.004, 0.012)
    for piece in pieces:
        y = baseline + climb * (x - MARGIN) + rng.uniform(-0.7, 0.7)
        slant = SLANT if ord(piece[0]) < 0x2E80 else SLANT / 3
        with canvas.at((x, y), rng.uniform(-1.2, 1.2)):
            canvas.ctx.transform(cairo.Matrix(xy=slant))
            for spread in (0, 0.35):
                canvas.text(piece, (spread, 0), size, ink.alpha(rng.uniform(0.7, 1)), 0, HAND)
        x += size * _width(piece, HAND)
    return x
