"""The chapters' title cards. They start on black and stay while the chapter shows through."""

from baker import journal
from baker.canvas import Canvas, linear
from baker.colour import BLACK
from baker.journal import BRASS, BRASS_LIGHT, PARCHMENT_TEXT
from baker.recipe import Output, recipe
from screens.opening import spaced
from screens.view import HAZES
from text import LANGUAGES, localised, strings

SIZE = (640, 170)
SPIRALS, SPIRAL_SIZE = 7, 12


def _poster(numeral: str, title: str, stage: int) -> Canvas:
    words = Canvas.centred(*SIZE)
    spaced(words, numeral, 42, 26, 4, BRASS_LIGHT)
    tinted = linear((0, -24), (0, 24), [(0, HAZES[stage]), (1, PARCHMENT_TEXT)])
    spaced(words, title, -18, 52, 2 if title.isascii() else 14, tinted)
    half = SPIRALS * SPIRAL_SIZE / 2
    journal.meander(words, (-half, -60), SPIRALS, SPIRAL_SIZE, BRASS)
    for side in (-1, 1):
        words.polygon(
            [(side * (half + 8), -53), (side * 240, -54), (side * (half + 8), -55)], BRASS
        )

    poster = words.blank()
    poster.stencil(words, BLACK)
    poster.blur(4).draw(words)
    return poster


@recipe(each=LANGUAGES)
def posters(out: Output, language: int) -> None:
    chapters, numerals = strings(language, "chapters"), strings(language, "screens")["numerals"]
    frames = {
        f"UmbrineChapter{stage}.png": _poster(numeral, chapters[str(stage)]["title"], stage)
        for stage, numeral in enumerate(numerals, start=1)
    }
    out.atlas(localised(language, "UmbrineChapter.plist"), frames, private=True)
