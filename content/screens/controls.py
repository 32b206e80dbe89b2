"""The journal's pages on the controls: the choice between the two schemes, and one page on each."""

from collections.abc import Mapping

from baker import journal
from baker.canvas import Canvas
from baker.colour import INK
from baker.geometry import Point, Rect, lerp, polar
from baker.journal import FADED, PAPER, SEPIA, VERMILION
from baker.recipe import Output, recipe
from baker.rig import heading
from characters.cast import draw_boy, draw_dog
from screens import keypad, vistas
from screens.hints import pointing_hand
from screens.view import HEIGHT, WIDTH
from text import strings

Words = Mapping[str, str]

PAGE = Rect(22, 18, WIDTH - 44, HEIGHT - 36)
# Where the game puts the two buttons.
KEYPAD_CARD, TOUCH_CARD = Rect.around((282, 314.5), 400, 290), Rect.around((737, 314.5), 400, 290)
COLUMNS = (128, 319, 510, 701, 892)
FLOOR = 322  # of the drawings of the boy
SIGNS_Y, KEYS_Y = 236, 112
RIGHT, UP, LEFT, DOWN = 0, 90, 180, 270


def _page(title: str, seed: int) -> Canvas:
    canvas = Canvas(WIDTH, HEIGHT)
    journal.leather(canvas)
    journal.paper(canvas, PAGE, seed)
    canvas.text(title, (WIDTH / 2, 504), 34, SEPIA)
    journal.rule(canvas, (WIDTH / 2, 486), 380)
    return canvas


def _cap(canvas: Canvas, centre: Point, legend: str | int) -> None:
    """A key of the keyboard, with a word on it or an arrow in that direction."""
    width = 28 if isinstance(legend, int) or len(legend) == 1 else 22 + 9 * len(legend)
    outline = journal.rounded(Rect.around(centre, width, 28), 4)
    canvas.polygon(outline, PAPER.shade(1.06))
    canvas.line(outline, SEPIA, 1.2, closed=True)
    if isinstance(legend, str):
        canvas.text(legend, (centre[0], centre[1] - 5), 17, SEPIA)
    else:
        with canvas.at(centre, legend, 0.42):
            keypad.arrow(canvas, SEPIA)


def _caps(canvas: Canvas, centre: Point, legends: list[str | int], step: float = 33) -> None:
    for index, legend in enumerate(legends):
        _cap(canvas, (centre[0] + step * (index - (len(legends) - 1) / 2), centre[1]), legend)


def _swipe(canvas: Canvas, start: Point, end: Point) -> None:
    canvas.line([lerp(start, end, 0.15), end], VERMILION, 2.2)
    with canvas.at(end, heading(complex(*end) - complex(*start)), 0.6):
        keypad.arrow(canvas, VERMILION)


def _finger(canvas: Canvas, at: Point, *swipes: int) -> None:
    """A finger on the glass that slides in the given directions, or just presses."""
    for direction in swipes:
        _swipe(canvas, at, polar(at, 34 if direction in (LEFT, RIGHT) else 25, direction))
    canvas.ring(at, 6 if swipes else 10, VERMILION, 1.6)
    with canvas.at(at, 10, 0.55):
        canvas.draw(pointing_hand())


def _split_screen(canvas: Canvas, centre: Point, side: int, *swipes: int) -> None:
    """A small screen with a finger on its left (-1) or right (1) half."""
    x, y = centre
    canvas.rect((x + min(0, 80 * side), y - 36, 80, 72), FADED.alpha(0.16))
    canvas.line(journal.rounded(Rect.around(centre, 160, 72), 3), FADED, 1.2, closed=True)
    _finger(canvas, (x + 40 * side, y), *swipes)


def _pad_keys(canvas: Canvas, centre: Point, signs: list) -> None:
    """Keys of the pad in a row: a direction for an arrow, or the function that draws the sign."""
    for index, sign in enumerate(signs):
        at = (centre[0] + 62 * (index - (len(signs) - 1) / 2), centre[1])
        canvas.circle(at, 27, SEPIA)
        with canvas.at(at, sign if isinstance(sign, int) else 0, 0.85):
            (keypad.arrow if isinstance(sign, int) else sign)(canvas, PAPER)


def _sketches(canvas: Canvas, words: Words) -> None:
    """The boy doing each of the five things, with their names."""
    sketches = (
        ("run", "run", 8, (0, 0), None),
        ("jump", "n1JUp", 9, (0, 22), None),
        ("climb", "climbBlockHigh2", 6, (-6, 24), Rect(6, 0, 56, 50)),
        ("push", "pushBox", 0, (-14, 0), Rect(14, 0, 64, 64)),
        ("call", "stand", 80, (30, 0), None),
    )
    for x, (key, clip, time, feet, block) in zip(COLUMNS, sketches):
        with canvas.at((x, FLOOR)):
            if key == "call":
                draw_dog(canvas, (-34, 0), "sitDown", 30)
            if block:
                canvas.polygon(journal.wavering(journal.rounded(block, 2), 1, closed=True), FADED)
            journal.pen(canvas, [(-80, -1), (84, -1)], 2)
            draw_boy(canvas, feet, clip, time)
        canvas.text(words[key], (x, FLOOR - 30), 22, SEPIA)


def _keyboard(canvas: Canvas, words: Words) -> None:
    canvas.text(
        words["keyboard"], (WIDTH / 2, KEYS_Y + 28), 16, FADED, italic=words["keyboard"].isascii()
    )
    for start, end in ((70, 410), (610, 950)):
        journal.pen(canvas, [(start, KEYS_Y + 33), (end, KEYS_Y + 33)], 0.9, FADED)
    run, jump, climb, push, call = ((x, KEYS_Y - 6) for x in COLUMNS)
    _caps(canvas, run, [LEFT, RIGHT, "A", "D"])
    _caps(canvas, jump, ["Space"])
    _caps(canvas, climb, [UP, DOWN, "W", "S"])
    _caps(canvas, push, ["Shift", "E"], 54)
    canvas.text(words["click"], (call[0], call[1] - 5), 17, SEPIA)


def _scheme_page(words: Words, scheme: str) -> Canvas:
    canvas = _page(words[scheme], seed=2)
    _sketches(canvas, words)
    for x, key in zip(COLUMNS, ("run", "jump", "climb", "push", "call")):
        canvas.text(words[f"{scheme}_{key}"], (x, SIGNS_Y - 62), 16, SEPIA)
    _keyboard(canvas, words)
    _finger(canvas, (COLUMNS[-1] - 6, SIGNS_Y + 14))
    canvas.text(words["continue"], (WIDTH / 2, 44), 18, VERMILION)
    return canvas


def _keypad_page(words: Words) -> Canvas:
    canvas = _scheme_page(words, "keypad")
    rows = ([LEFT, RIGHT], [keypad.jump_sign], [UP, DOWN], [keypad.push_sign])
    for x, signs in zip(COLUMNS, rows):
        _pad_keys(canvas, (x, SIGNS_Y), signs)
    return canvas


def _touch_page(words: Words) -> Canvas:
    canvas = _scheme_page(words, "touch")
    gestures = ((-1, LEFT, RIGHT), (1, UP), (-1, UP, DOWN), (1,))
    for x, gesture in zip(COLUMNS, gestures):
        _split_screen(canvas, (x, SIGNS_Y), *gesture)
    return canvas


def _snapshot(canvas: Canvas, card: Rect) -> Rect:
    """A little picture of play, mounted on the card."""
    view = Rect(card.x + 20, card.y + 68, card.width - 40, card.height - 88)
    middle = view.x + view.width / 2
    journal.paper(canvas, card, seed=int(card.x), torn=1)
    forest = vistas.paint(1).blur(5)  # soft and dim, so that the controls stand out
    forest.fill(INK.alpha(0.45))
    scale = view.width / WIDTH
    with canvas.clipped(view.corners()):
        with canvas.at((view.x - scale * forest.bounds.x, view.y), scale=scale):
            canvas.draw(forest)
    draw_boy(canvas, (middle, view.y + scale * vistas.FLOOR), "run", 8, scale=0.6)
    return view


def _choice_page(words: Words) -> Canvas:
    canvas = _page(words["choose"], seed=1)
    view = _snapshot(canvas, KEYPAD_CARD)
    for pad, x, y in ((keypad.direction_pad(), 72, 72), (keypad.action_pad(), 284, 32)):
        with canvas.at((view.x + x, view.y + y), scale=0.48):
            for _ in range(3):  # in play the pad is faint
                canvas.draw(pad)
    view = _snapshot(canvas, TOUCH_CARD)
    _finger(canvas, (view.x + 76, view.y + 108), LEFT, RIGHT)
    _finger(canvas, (view.right - 84, view.y + 108), UP)
    for scheme, card in (("keypad", KEYPAD_CARD), ("touch", TOUCH_CARD)):
        middle = card.x + card.width / 2
        canvas.text(words[scheme], (middle, card.y + 26), 27, SEPIA)
        canvas.text(words[f"{scheme}_note"], (middle, card.y - 32), 18, SEPIA)
    canvas.text(words["keys_note"], (WIDTH / 2, 82), 18, SEPIA)
    canvas.text(words["change_note"], (WIDTH / 2, 54), 16, FADED)
    return canvas


def pages(language: int) -> dict[str, Canvas]:
    """The frames that the settings' atlas of words must hold."""
    words = strings(language, "controls")
    return {
        "UKzjs001.png": _choice_page(words),
        "UKzjs002.png": _keypad_page(words),
        "OperationTips.png": _touch_page(words),
    }


@recipe
def choice_button(out: Output) -> None:
    """The mounts of a card are the button: they lie over the card that the page shows."""
    canvas = Canvas.centred(KEYPAD_CARD.width + 16, KEYPAD_CARD.height + 16)
    journal.corners(canvas, Rect.around((0, 0), KEYPAD_CARD.width + 4, KEYPAD_CARD.height + 4), 40)
    out.png("ui/UKjt002.png", canvas)
