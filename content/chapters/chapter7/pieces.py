"""What chapter 7's code draws by name: the lamp pillars of its doors, and the glyphs of its code
panels, eight numerals of the machine and fourteen of its words."""

from baker import noise
from baker.canvas import Canvas, linear
from baker.colour import INK, rgb
from baker.recipe import Output, recipe

STAGE = 7
EMBER = rgb("#ff8a3c")
COAL = rgb("#5a2414")
BRASS = rgb("#b98a4a")
ATLAS = "chapter7/pieces.plist"

DIGITS = range(1, 9)
WORDS = range(9, 23)
GLYPH = 40  # the side of a glyph's square, in pixels

# The bars of a numeral, as (x0, y0, x1, y1) on a grid of 2 by 4 with y up.
SEGMENTS = {
    "top": (0, 4, 2, 4),
    "upper_left": (0, 2, 0, 4),
    "upper_right": (2, 2, 2, 4),
    "middle": (0, 2, 2, 2),
    "lower_left": (0, 0, 0, 2),
    "lower_right": (2, 0, 2, 2),
    "bottom": (0, 0, 2, 0),
}
NUMERALS = {
    1: ("upper_right", "lower_right"),
    2: ("top", "upper_right", "middle", "lower_left", "bottom"),
    3: ("top", "upper_right", "middle", "lower_right", "bottom"),
    4: ("upper_left", "upper_right", "middle", "lower_right"),
    5: ("top", "upper_left", "middle", "lower_right", "bottom"),
    6: ("top", "upper_left", "middle", "lower_left", "lower_right", "bottom"),
    7: ("top", "upper_right", "lower_right"),
    8: tuple(SEGMENTS),
}


def _pillar(lit: bool) -> Canvas:
    """A slim bronze column with a channel down its face that glows while its door is live."""
    canvas = Canvas.centred(26, 96, 2)
    canvas.rect((-11, -46, 22, 92), INK)
    canvas.rect((-13, 40, 26, 8), BRASS.shade(0.45))
    canvas.rect((-13, -48, 26, 8), BRASS.shade(0.45))
    channel = EMBER if lit else COAL
    if lit:
        canvas.glow((0, 0), 24, EMBER.alpha(0.45))
    canvas.rect(
        (-3, -36, 6, 72),
        linear(
            (0, -36), (0, 36), [(0, channel.shade(0.7)), (0.5, channel), (1, channel.shade(0.7))]
        ),
    )
    return canvas


def _engrave(canvas: Canvas, strokes: list[tuple[float, float, float, float]]) -> None:
    """Strokes cut into a dark plate, lit from within."""
    for x0, y0, x1, y1 in strokes:
        canvas.line([(x0, y0), (x1, y1)], EMBER.alpha(0.35), width=7)
    for x0, y0, x1, y1 in strokes:
        canvas.line([(x0, y0), (x1, y1)], EMBER, width=3.4)


def _plate() -> Canvas:
    canvas = Canvas.centred(GLYPH, GLYPH, 2)
    canvas.rect((-18, -18, 36, 36), INK.alpha(0.85))
    canvas.line(
        [(-18, -18), (18, -18), (18, 18), (-18, 18)], BRASS.shade(0.6), width=1.2, closed=True
    )
    return canvas


def _numeral(digit: int) -> Canvas:
    canvas = _plate()
    bars = [SEGMENTS[name] for name in NUMERALS[digit]]
    _engrave(
        canvas, [(-7 + 7 * x0, -14 + 7 * y0, -7 + 7 * x1, -14 + 7 * y1) for x0, y0, x1, y1 in bars]
    )
    return canvas


def _word(number: int) -> Canvas:
    """Two to four strokes between the points of a 3 by 3 grid, never two the same."""
    canvas = _plate()
    rng = noise.seeded("vault word", number)
    points = [(-10 + 10 * (i % 3), -10 + 10 * (i // 3)) for i in range(9)]
    strokes: list[tuple[float, float, float, float]] = []
    count = rng.randint(2, 4)
    while len(strokes) < count:
        a, b = rng.sample(range(9), 2)
        stroke = (*points[a], *points[b])
        if stroke not in strokes:
            strokes.append(stroke)
    _engrave(canvas, strokes)
    canvas.circle(points[rng.randrange(9)], 2.4, EMBER)
    return canvas


@recipe
def pieces(out: Output) -> None:
    frames = {"7EXgyd01.png": _pillar(True), "7EXgyd02.png": _pillar(False)}
    frames |= {f"WZ{digit}.png": _numeral(digit) for digit in DIGITS}
    frames |= {f"WZ{word}.png": _word(word) for word in WORDS}
    out.atlas(ATLAS, frames)
    out.preload(ATLAS, stage=STAGE)
