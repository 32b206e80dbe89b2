"""The chapter selection: the chapters' numerals and titles, and the checkpoints' bubbles."""

import numpy as np

from baker import journal, noise
from baker.canvas import ERASE, Canvas
from baker.colour import AMBER, BLACK, INK
from baker.journal import BRASS, BRASS_LIGHT, PARCHMENT_TEXT
from baker.recipe import Output, recipe
from menus import vignettes
from menus.fittings import back_button, binding, caption, roundel, with_halo
from screens.view import HAZES, WIDTH
from text import LANGUAGES, localised, strings

# Where the game puts the row of chapters.
NUMERALS_Y = 501
NUMERAL_SIZE, BUBBLE_SIZE = 72, 118
NAMED_CHECKPOINT = 4  # the game shows no other's words


def _numeral(stage: int, numeral: str) -> Canvas:
    canvas = Canvas.centred(NUMERAL_SIZE, NUMERAL_SIZE)
    with roundel(canvas, NUMERAL_SIZE / 2 - 5, 2):
        canvas.glow((0, -24), 64, HAZES[stage].alpha(0.75))
    canvas.draw(caption(numeral, 26, NUMERAL_SIZE))
    return canvas


def _panorama(stage: int) -> Canvas:
    """A strip of the chapter that melts into the leather."""
    canvas = Canvas.centred(760, 216)
    with canvas.at((0, 0), scale=0.75):
        canvas.draw(vignettes.vista(stage), (20, -250))
    canvas.fill(INK.alpha(0.42))
    x, y = canvas.grid()
    inside = np.minimum((380 - abs(x)) / 190, 1) * np.minimum((108 - abs(y)) / 44, 1)
    with canvas.blending(ERASE):
        canvas.wash(BLACK, 1 - noise.smoothstep(0, 1, inside))
    return canvas


def _title(stage: int, language: int) -> Canvas:
    text = strings(language, "menus")
    canvas = _panorama(stage)
    writing = canvas.blank()
    heading = text["chapter"].format(numeral=text["chapter_numerals"][stage - 1])
    writing.text(heading, (0, 36), 22, BRASS_LIGHT)
    writing.text(strings(language, "chapters")[str(stage)]["title"], (0, -18), 48, PARCHMENT_TEXT)
    journal.rule(writing, (0, -42), 320, BRASS_LIGHT)
    canvas.draw(with_halo(writing, 8))
    return canvas


def _bubble(stage: int, point: int) -> Canvas:
    canvas = vignettes.checkpoint_window(stage, point, BUBBLE_SIZE)
    if len(vignettes.checkpoints(stage)) > 1:
        canvas.text(str(point), (0, -47), 17, AMBER, bold=True)
    return canvas


@recipe
def background(out: Output) -> None:
    canvas = binding(seed=4)
    middle = WIDTH / 2
    canvas.line([(100, NUMERALS_Y), (WIDTH - 100, NUMERALS_Y)], BRASS.alpha(0.25), 1)
    canvas.glow((middle, NUMERALS_Y), 80, AMBER.alpha(0.55))
    canvas.ring((middle, NUMERALS_Y), 39, AMBER, 1.5)
    with canvas.at((middle, NUMERALS_Y - 39)):
        canvas.polygon([(-8, 0), (8, 0), (0, -10)], AMBER)
    out.png("UIScene/Bubble/bubble_back.png", canvas)


@recipe
def atlases(out: Output) -> None:
    """One recipe for all languages, which share the paintings."""
    shared = {"backB.png": back_button()}
    for stage in HAZES:
        for point in vignettes.checkpoints(stage):
            shared[f"bubble{stage}_{point}.png"] = _bubble(stage, point)
    for language in LANGUAGES:
        text, frames = strings(language, "menus"), dict(shared)
        for stage, numeral, motto in zip(HAZES, text["chapter_numerals"], text["chapter_mottoes"]):
            frames[f"chapter{stage}.png"] = _numeral(stage, numeral)
            frames[f"title{stage}.png"] = _title(stage, language)
            frames[f"bubbleword{stage}_{NAMED_CHECKPOINT}.png"] = caption(motto, 22, 640)
        out.atlas(localised(language, "BubbleLayerAtlas.plist"), frames)
