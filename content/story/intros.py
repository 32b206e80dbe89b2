"""The lines of the chapters' intros and of the endings, as pictures."""

from baker.canvas import Canvas
from baker.errors import SourceError
from baker.journal import PARCHMENT_TEXT
from baker.recipe import Output, recipe
from text import LANGUAGES, localised, strings

LINE_SIZE = (940, 40)  # the game sets the lines 40 apart
LETTER_SIZE = 26
BASELINE = -8
SCALE = 1.5


def _line(words: str) -> Canvas:
    canvas = Canvas.centred(*LINE_SIZE, SCALE)
    if canvas.text(words, (0, BASELINE), LETTER_SIZE, PARCHMENT_TEXT) > LINE_SIZE[0]:
        raise SourceError(f'the intro line "{words}" is wider than the screen')
    return canvas


@recipe(each=LANGUAGES)
def lines(out: Output, language: int) -> None:
    frames = {
        f"{content}Dgs{number:03}.png": _line(words)
        for content, chapter in strings(language, "chapters").items()
        for number, words in enumerate(chapter["lines"], start=1)
    }
    out.atlas(localised(language, "ChapterWords.plist"), frames, private=True)
