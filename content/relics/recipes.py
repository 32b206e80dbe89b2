"""The atlases of the bag and the diary."""

from baker.canvas import Canvas
from baker.journal import PARCHMENT_TEXT, SEPIA
from baker.recipe import Output, recipe
from relics import medals, sketches, treasures, writing
from story.catalogue import ACHIEVEMENTS, PAGES, SKETCHES, TREASURES
from text import LANGUAGES, localised, strings

TREASURE_SIZE, TREASURE_ZOOM = 300, 1.2
MEDAL_SIZE = 240
TEXELS = 0.8  # they stay in memory, and are mostly seen small
TREASURE_LABEL, ACHIEVEMENT_LABEL = (150, 40), (146, 44)
PAGE_ATLASES = 5  # the sixth holds the sketches


def _framed(picture: Canvas, size: float, zoom: float = 1) -> Canvas:
    frame = Canvas.centred(size, size, TEXELS)
    with frame.at((0, 0), scale=zoom):
        frame.draw(picture)
    return frame


@recipe
def collection(out: Output) -> None:
    frames = {
        each.picture: _framed(treasures.picture(each.id), TREASURE_SIZE, TREASURE_ZOOM)
        for each in TREASURES
    }
    frames |= {each.picture: _framed(medals.picture(each.id), MEDAL_SIZE) for each in ACHIEVEMENTS}
    out.atlas("UIScene/Bag/Treasure/TreasureAndAchieveAtlas.plist", frames)


@recipe(each=LANGUAGES)
def names(out: Output, language: int) -> None:
    kinds = (
        (TREASURES, "treasures", TREASURE_LABEL, PARCHMENT_TEXT),
        (ACHIEVEMENTS, "achievements", ACHIEVEMENT_LABEL, SEPIA),
    )
    frames = {
        each.name_picture: writing.label(strings(language, topic)[str(each.id)]["name"], *size, ink)
        for things, topic, size, ink in kinds
        for each in things
    }
    out.atlas(localised(language, "TreasureAndAchieveWords.plist"), frames, private=True)


@recipe(each=LANGUAGES)
def pages(out: Output, language: int) -> None:
    diary = strings(language, "diary")
    for index in range(PAGE_ATLASES):
        run = PAGES[len(PAGES) * index // PAGE_ATLASES : len(PAGES) * (index + 1) // PAGE_ATLASES]
        frames = {each.picture: writing.page(each.id, **diary[str(each.id)]) for each in run}
        out.atlas(localised(language, f"NoteWords{index + 1}.plist"), frames, private=True)


@recipe
def figures(out: Output) -> None:
    """The book asks for a sketch as a frame while pages turn, and as a file when it opens."""
    names = {page.sketch: page.figure for page in PAGES}
    frames = {names[key]: sketches.picture(key) for key in SKETCHES}
    for name, picture in frames.items():
        out.png(f"UIScene/Notes/illustration/{name}", picture)
    for language in LANGUAGES:
        out.atlas(localised(language, f"NoteWords{PAGE_ATLASES + 1}.plist"), frames, private=True)
