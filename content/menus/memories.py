"""The map of memories: the way through the mountain, with a window on each chapter."""

from typing import NamedTuple

from baker import journal
from baker.art import buildings, land, plants
from baker.art.stamp import Stamp, Tones
from baker.canvas import ERASE, Canvas, linear
from baker.colour import BLACK, CLEAR
from baker.geometry import Point, Rect, spline
from baker.journal import FADED, PAPER, SEPIA, VERMILION
from characters.cast import draw_boy, draw_dog
from menus import vignettes
from menus.fittings import SCREEN
from screens.controls import PAGE
from text import strings

LINE_HEIGHT, LETTER_SIZE = 16, 15
HEADING = (486, 296)


class Stop(NamedTuple):
    """The game places a chapter's picture and its label by these bottom left corners."""

    image: Point
    label: Point
    size: float

    @property
    def window(self) -> Rect:
        return Rect(*self.image, self.size, self.size)


STOPS = {
    1: Stop((190, 340), (114, 417), 144),
    2: Stop((374, 403), (363, 468), 76),
    3: Stop((467, 386), (458, 433), 76),
    4: Stop((553, 351), (545, 397), 76),
    5: Stop((598, 220), (751, 267), 130),
    6: Stop((603, 74), (592, 118), 76),
    7: Stop((502, 42), (493, 87), 76),
    8: Stop((374, 115), (295, 166), 122),
}

SCENERY = (
    (land.peak, (900, 330), {"height": 190, "width": 120}),
    (land.peak, (815, 330), {"height": 130, "width": 100}),
    (buildings.pagoda, (740, 380), {"height": 110}),
    (plants.pine, (850, 70), {"height": 150}),
    (buildings.gate, (780, 70), {"width": 110, "height": 84, "vines": 0}),
    (plants.tree, (90, 96), {"height": 170, "lean": 10, "leaf": 8}),
)


def _scenery(canvas: Canvas) -> None:
    """Thin washes of ink that run out towards their feet."""
    tones = Tones(FADED, FADED.mix(PAPER, 0.5), PAPER, VERMILION, footing=0)
    for motif, at, settings in SCENERY:
        with canvas.at(at), canvas.group(0.55):
            Stamp(motif, tones, settings, seed=at).draw(canvas)
            with canvas.blending(ERASE):
                canvas.fill(linear((0, 0), (0, 36), [(0, BLACK), (1, CLEAR)]))


def _trail(canvas: Canvas) -> None:
    """A dotted line from window to window, which swings wide of the labels."""
    centres = [stop.window.centre for stop in STOPS.values()]
    way = [(236, 130), (262, 230), (226, 300), *centres[:5], (716, 170), *centres[5:7]]
    with canvas.group():
        canvas.ctx.set_dash([0.1, 8])
        canvas.line(spline([*way, (462, 84), centres[7]]), VERMILION, 3)
        with canvas.blending(ERASE):
            for stop in STOPS.values():
                canvas.circle(stop.window.centre, stop.size / 2, BLACK)


def _background(language: int) -> Canvas:
    text = strings(language, "menus")
    canvas = Canvas.over(SCREEN)
    journal.leather(canvas)
    journal.paper(canvas, PAGE, seed=5)
    _scenery(canvas)
    _trail(canvas)
    journal.pen(canvas, [(60, 95), (270, 95)], 2)
    draw_dog(canvas, (158, 96), "sitDown", 30, scale=0.8)
    draw_boy(canvas, (208, 96), "stand", 0, scale=0.8)
    with canvas.at(HEADING):
        canvas.text(text["memories"], (0, 10), 40, SEPIA)
        journal.rule(canvas, (0, -6), 190)
        canvas.text(text["memories_hint"], (0, -30), 16, FADED)
    return canvas


def _label(stop: Stop, words: str) -> Canvas:
    """Beside the window if its corner lies there, or else above it."""
    canvas = Canvas(110, 80, corner=stop.label)
    window, (x, y) = stop.window, stop.label
    beside = not window.x - 20 < x < window.right
    align, at = (0, (x, y + 6)) if beside else (0.5, (window.centre[0], window.top + 4))
    for row, line in enumerate(reversed(words.split("\n"))):
        canvas.text(line, (at[0], at[1] + row * LINE_HEIGHT), LETTER_SIZE, SEPIA, align)
    return canvas


def windows() -> dict[str, Canvas]:
    return {
        f"ChapterImage{stage}.png": vignettes.chapter_window(stage, stop.size)
        for stage, stop in STOPS.items()
    }


def written_frames(language: int) -> dict[str, Canvas]:
    frames = {"MemoryBackground.png": _background(language)}
    for (stage, stop), words in zip(STOPS.items(), strings(language, "menus")["places"]):
        frames[f"ChapterLabel{stage}.png"] = _label(stop, words)
    return frames
