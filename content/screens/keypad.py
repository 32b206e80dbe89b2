"""The on-screen key pad.

The game draws a released key almost invisible, so the pads' backdrops show the keys and a key's own
picture is only the light that it gives while pressed.
"""

from collections.abc import Callable

from baker.canvas import Canvas, Paint
from baker.colour import AMBER, INK
from baker.geometry import polar
from baker.journal import PARCHMENT_TEXT
from baker.recipe import Output, recipe

KEY_SIZE, KEY_RADIUS = 100, 35
ARROW_REACH, ACTION_REACH = 102, 101  # from a pad's centre to its keys
GLYPH = PARCHMENT_TEXT.alpha(0.62)


def arrow(canvas: Canvas, paint: Paint) -> None:
    canvas.line([(-5, 12), (8, 0), (-5, -12)], paint, 3.6)


def jump_sign(canvas: Canvas, paint: Paint) -> None:
    """A figure in mid-leap."""
    canvas.circle((4, 15), 4, paint)
    canvas.line([(2, 8), (-1, -2)], paint, 4.4)
    canvas.line([(-11, 4), (-6, 9), (2, 8), (9, 7), (14, 12)], paint, 2.8)
    canvas.line([(-15, -10), (-7, -10), (-1, -2), (8, -3), (7, -12)], paint, 3.2)
    canvas.line([(-9, -21), (9, -21)], paint, 1.6)


def push_sign(canvas: Canvas, paint: Paint) -> None:
    """A figure leaning on a box."""
    canvas.circle((-3, 13), 4, paint)
    canvas.line([(-6, 6), (-12, -3)], paint, 4.4)
    canvas.line([(-6, 6), (-1, 1), (3, 3)], paint, 2.8)
    canvas.line([(-20, -15), (-12, -3), (-5, -8), (-8, -15)], paint, 3.2)
    canvas.line([(6, -15), (21, -15), (21, 6), (6, 6)], paint, 2.2, closed=True)


def _key(canvas: Canvas, sign: Callable[[Canvas, Paint], None]) -> None:
    canvas.circle((0, 0), KEY_RADIUS, INK.alpha(0.24))
    canvas.ring((0, 0), KEY_RADIUS, GLYPH.alpha(0.36), 1.3)
    with canvas.group(GLYPH.a):
        sign(canvas, GLYPH.alpha(1))


def direction_pad() -> Canvas:
    side = 2 * (ARROW_REACH + KEY_RADIUS + 2)
    canvas = Canvas.centred(side, side)
    for angle in range(0, 360, 90):
        with canvas.at(polar((0, 0), ARROW_REACH, angle), angle):
            _key(canvas, arrow)
    canvas.ring((0, 0), 4, GLYPH.alpha(0.25), 1.2)
    return canvas


def action_pad() -> Canvas:
    canvas = Canvas.centred(2 * (ACTION_REACH + KEY_RADIUS + 2), 2 * KEY_RADIUS + 4)
    for x, sign in ((-ACTION_REACH, jump_sign), (ACTION_REACH, push_sign)):
        with canvas.at((x, 0)):
            _key(canvas, sign)
    canvas.ring((0, 0), 4, GLYPH.alpha(0.25), 1.2)
    return canvas


def _pressed() -> Canvas:
    canvas = Canvas.centred(KEY_SIZE, KEY_SIZE)
    canvas.ring((0, 0), KEY_RADIUS, AMBER, 5)
    canvas.blur(4)
    canvas.circle((0, 0), KEY_RADIUS, AMBER.alpha(0.2))
    canvas.ring((0, 0), KEY_RADIUS, AMBER, 2)
    return canvas


def _drag_mark() -> Canvas:
    """Shown when a pad has been held long enough to be moved."""
    canvas = Canvas.centred(90, 90)
    canvas.glow((0, 0), 45, AMBER.alpha(0.6))
    for angle in range(0, 360, 90):
        with canvas.at(polar((0, 0), 24, angle), angle, 0.6):
            arrow(canvas, AMBER)
    return canvas


@recipe
def keypad(out: Output) -> None:
    pressed_arrow = _pressed()
    arrow(pressed_arrow, AMBER)
    out.png("ui/UKjt001.png", pressed_arrow)
    out.png("ui/UKsxzy002.png", _pressed())
    out.png("ui/UKsxzy001.png", direction_pad())
    out.png("ui/UKab001.png", action_pad())
    out.png("ui/UILeftSlideC.png", _drag_mark())
    out.png("ui/UIRightSlideC.png", _drag_mark())
    out.png("ui/roleClick.png", Canvas(72, 116))  # unseen: the area in which a tap calls the dog
