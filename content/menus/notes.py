"""The notes book: the diary lying open, with a seal for each chapter, and the photograph in it."""

from baker import journal, noise
from baker.canvas import Canvas, linear, radial
from baker.colour import AMBER, BLACK, Colour, rgb
from baker.geometry import Point, Rect, polar, ribbon, spline, symmetric
from baker.journal import FADED, PAPER, PARCHMENT_TEXT, SEPIA, STAIN, VERMILION, rounded
from baker.layout import node
from baker.recipe import Output, recipe
from characters.cast import draw_boy, draw_dog
from menus.hud import disc
from menus.leatherwork import DARK_HIDE, hide, patch, stitches, tape
from screens.view import HAZES, HEIGHT
from story.catalogue import CHAPTERS
from text import LANGUAGES, localised, strings

FOLDER = "UIScene/Notes"
BOOK_WIDTH = 850  # the last 50 count as beside the book
LEFT_PAGE = Rect(20, 16, 432, 541)
RIGHT_PAGE = Rect(452, 16, 318, 541)
FIGURE = (RIGHT_PAGE.centre[0], 385)
PHOTO = (806, 150)
NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII")
PRINT = rgb("#3b2a1c")  # the photograph's darkest tone
PEBBLE = rgb("#7d8479")
RED_LEAF, YELLOW_LEAF = rgb("#b0402a"), rgb("#dba63a")


def _tab_place(chapter: int) -> Point:
    row, column = divmod(chapter - 1, 4)
    return (RIGHT_PAGE.centre[0] + 70 * (column - 1.5), 158 - 74 * row)


def _binding() -> Canvas:
    canvas = Canvas(BOOK_WIDTH, HEIGHT)
    cover = Rect(-20, 4, RIGHT_PAGE.right + 42, HEIGHT - 7)
    hide(canvas, rounded(cover, 16), DARK_HIDE.shade(1.3))
    stitches(canvas, rounded(cover.grown(-7), 11))
    return canvas


def _open_pages() -> Canvas:
    canvas = Canvas(BOOK_WIDTH, HEIGHT)
    for depth in (4, 2, 0):
        journal.paper(canvas, RIGHT_PAGE.moved(1.5 * depth, -depth / 2), seed=20 + depth, torn=1.6)
    journal.paper(canvas, LEFT_PAGE, seed=11, torn=1.6)
    fold = [(0, SEPIA.alpha(0)), (0.46, SEPIA.alpha(0.2)), (0.5, SEPIA.alpha(0.6))]
    fold += [(1 - offset, colour) for offset, colour in fold[1::-1]]
    gutter = Rect.around((RIGHT_PAGE.x, HEIGHT / 2), 56, RIGHT_PAGE.height)
    canvas.rect(gutter, linear((gutter.x, 0), (gutter.right, 0), fold))
    journal.rule(canvas, (RIGHT_PAGE.centre[0], 216), 250, FADED)
    return canvas


def _edge_of_page(top: bool) -> Canvas:
    """The book's own margin, over which the writing of a sliding page must not show."""
    margin = 22
    band = Rect(LEFT_PAGE.x, HEIGHT - margin if top else 0, LEFT_PAGE.width, margin)
    canvas = Canvas.over(band)
    canvas.draw(_binding())
    canvas.draw(_open_pages())
    return canvas


def _pebble(radius: float, seed: int) -> Canvas:
    between = noise.seeded("pebble", seed).uniform
    canvas = Canvas.centred(3 * radius, 3 * radius, 2)
    corners = [polar((0, 0), radius * between(0.75, 1.1), 60 * i + 10) for i in range(6)]
    outline = spline(corners, closed=True)
    journal.shadow(canvas, outline, radius / 7)
    tones = [(0, PEBBLE.shade(1.5)), (1, PEBBLE.shade(0.5))]
    canvas.polygon(outline, radial((-radius / 3, radius / 2), 1.6 * radius, tones))
    return canvas


def _tab() -> Canvas:
    """An empty ring of ink, which the chapter's seal fills once a page of it is found."""
    canvas = Canvas.centred(64, 64, 2)
    canvas.circle((0, 0), 26, STAIN.alpha(0.14))
    canvas.line(journal.wavering(disc(26), 0.8, closed=True), FADED.alpha(0.8), 1.1, closed=True)
    return canvas


def _tab_seal(chapter: int) -> Canvas:
    canvas = Canvas.centred(64, 64, 2)
    journal.brass(canvas, disc(27))
    enamel = HAZES[chapter]
    canvas.circle(
        (0, 0), 22, radial((-5, 8), 34, [(0, enamel.shade(1.15)), (1, enamel.shade(0.7))])
    )
    canvas.ring((0, 0), 22, journal.BRASS_DARK, 1)
    return canvas


def _numeral(chapter: int) -> Canvas:
    canvas = Canvas.centred(48, 30, 2)
    canvas.text(NUMERALS[chapter - 1], (0, -6), 19, SEPIA, bold=True)
    return canvas


def _highlight() -> Canvas:
    canvas = Canvas.centred(76, 76)
    circle = [polar((0, 0), 31 + turn / 200, 70 + turn) for turn in range(0, 400, 10)]
    journal.pen(canvas, circle, 3, VERMILION)
    return canvas


def _arrow() -> Canvas:
    canvas = Canvas.centred(64, 30)
    point = symmetric([(0.1, 0), (17, 10), (19, 6), (0.1, -12)])
    canvas.line(point, PAPER, 4, closed=True)
    canvas.polygon(point, VERMILION)
    return canvas


def _strap() -> Canvas:
    """Only its right half comes into sight."""
    canvas = Canvas(64, 130)
    patch(canvas, Rect(-10, 20, 64, 34), 14)
    journal.rivet(canvas, (41, 37), 3.6)
    return canvas


def _corner_mount() -> Canvas:
    canvas = Canvas(60, 60)
    journal.corners(canvas, Rect(0, -200, 260, 258), 46)
    return canvas


def _leaf(colour: Colour, turn: float) -> Canvas:
    """A pressed maple leaf."""
    canvas = Canvas.centred(150, 150, 2)
    lobes = {-20: 36, 18: 52, 54: 62, 90: 70, 126: 62, 162: 52, 200: 36}
    blade = [(0, -3)]
    for heading, reach in lobes.items():
        for off, share in ((-18, 0.38), (-11, 0.66), (0, 1), (11, 0.66), (18, 0.38)):
            blade.append(polar((0, 0), reach * share, heading + off))
    with canvas.at((0, 0), turn), canvas.at((0, -8)):
        canvas.polygon(ribbon(spline([(0, 0), (1, -24), (7, -48)]), [2.6, 1.6]), colour.shade(0.6))
        tones = radial((0, 6), 66, [(0, colour.mix(AMBER, 0.4)), (1, colour.shade(0.7))])
        canvas.polygon(journal.wavering(blade, 1.2, closed=True), tones)
        for heading, reach in lobes.items():
            canvas.line([(0, 0), polar((0, 0), reach * 0.9, heading)], colour.shade(0.55), 0.8)
    return canvas


def _snapshot() -> Canvas:
    """The boy and his dog on the hill above the village, in sepia."""
    canvas = Canvas.centred(372, 250, 2)
    canvas.fill(radial((40, 20), 260, [(0, rgb("#f3e6c4")), (1, rgb("#b39a6c"))]))
    x, y = canvas.grid()
    for seed, (base, rise, depth) in enumerate(((25, 70, 0.16), (-15, 45, 0.3), (-50, 24, 0.46))):
        skyline = base + rise * noise.fractal(x / 95, 0.5, seed + 5)
        mist = noise.smoothstep(base - 75, base + 25, y)
        canvas.wash(PRINT, depth * noise.smoothstep(0.8, -0.8, y - skyline) * mist)
    hill = spline([(-190, -92), (-70, -82), (60, -82), (190, -100)])
    canvas.polygon([*hill, (190, -130), (-190, -130)], PRINT)
    blades = noise.seeded("snapshot").uniform
    for left, bottom in [point for point in hill for _ in range(9)]:
        foot = (left + blades(-9, 9), bottom - 2)
        canvas.line([foot, polar(foot, blades(5, 15), blades(65, 115))], PRINT, 0.9)
    draw_boy(canvas, (-34, -82), "stand", 0, 1.4)
    draw_dog(canvas, (42, -82), "standing", 0, 1.4)
    canvas.wash(PAPER, 0.12 + 0.06 * noise.smooth(x * 1.2, y * 1.2))
    canvas.fill(radial((0, 0), 240, [(0.55, PRINT.alpha(0)), (1, PRINT.alpha(0.5))]))
    return canvas


def _photograph(size: float, turn: float, canvas: Canvas) -> Canvas:
    with canvas.at((0, 0), turn, size):
        card = journal.wavering(rounded(Rect.around((0, 0), 400, 278), 3), 1, closed=True)
        canvas.line(card, BLACK.alpha(0.3), 5, closed=True)
        canvas.polygon(card, PARCHMENT_TEXT)
        canvas.draw(_snapshot())
    return canvas


def _sprite(name: str, picture: str, position: Point, **keys) -> dict:
    return node("sprite", name, picture=picture, position=position, **keys)


def _tab_nodes(chapter: int) -> list[dict]:
    at = _tab_place(chapter)
    return [
        node("button", f"Button_{chapter}", picture="notes_tab.png", position=at),
        _sprite(f"Sprite_{chapter}", f"notes_seal_{chapter}.png", at, z=2),
        _sprite(f"z{chapter}_{chapter}", f"notes_numeral_{chapter}.png", at),
    ]


def _book() -> dict:
    middle = (BOOK_WIDTH / 2, HEIGHT / 2)
    return node(
        "node",
        "book",
        _sprite("background", "binding.png", middle),
        _sprite("photo", "photo.png", PHOTO),
        _sprite("paper", "pages.png", middle),
        node("sprite", "figures", position=FIGURE),
        node("node", "PageView", position=(LEFT_PAGE.x + 1, 0)),
        _sprite("Sprite_11", "margin_top.png", (LEFT_PAGE.x, HEIGHT), anchor=(0, 1)),
        _sprite("UFimg02_12", "margin_bottom.png", (LEFT_PAGE.x, 0), anchor=(0, 0)),
        _sprite("tape_up", "notes_tape.png", (392, 549), rotation=5),
        _sprite("stone_left_up", "notes_pebble_0.png", (88, 552)),
        _sprite("stone_up_right", "notes_pebble_1.png", (500, 540)),
        _sprite("stone_down_left", "notes_pebble_2.png", (34, 30), z=1),
        _sprite("stone_left_down", "notes_pebble_3.png", (474, 34)),
        _sprite("stone_right_down", "notes_pebble_4.png", (492, 28)),
        _sprite("Sprite_21", "notes_leaf_red.png", (742, 228)),
        _sprite("Sprite_81", "notes_leaf_yellow.png", (756, 40)),
        *(part for chapter in CHAPTERS for part in _tab_nodes(chapter)),
        size=(BOOK_WIDTH, HEIGHT),
        atlases=["../Notes/NotesAtlas.plist"],
    )


def _small(picture: Canvas, share: float) -> Canvas:
    canvas = Canvas.centred(picture.bounds.width * share, picture.bounds.height * share, 2)
    with canvas.at((0, 0), scale=share):
        canvas.draw(picture)
    return canvas


@recipe
def book(out: Output) -> None:
    files = {
        "binding.png": _binding(),
        "pages.png": _open_pages(),
        "margin_top.png": _edge_of_page(top=True),
        "margin_bottom.png": _edge_of_page(top=False),
        "photo.png": _photograph(0.36, -9, Canvas.centred(164, 128)),
        "buckle.png": _strap(),
        "buckle_front.png": _corner_mount(),
        "chapteLight.png": _highlight(),
        "arrow.png": _arrow(),
    }
    for name, picture in files.items():
        out.png(f"{FOLDER}/{name}", picture)
    frames = {
        "notes_tab.png": _tab(),
        "notes_tape.png": tape(70),
        "notes_leaf_red.png": _small(_leaf(RED_LEAF, -30), 0.4),
        "notes_leaf_yellow.png": _small(_leaf(YELLOW_LEAF, 25), 0.36),
    }
    frames |= {f"notes_pebble_{i}.png": _pebble(r, i) for i, r in enumerate((13, 11, 17, 9, 6))}
    frames |= {f"notes_seal_{chapter}.png": _tab_seal(chapter) for chapter in CHAPTERS}
    frames |= {f"notes_numeral_{chapter}.png": _numeral(chapter) for chapter in CHAPTERS}
    out.atlas(f"{FOLDER}/NotesAtlas.plist", frames)
    out.layout("UIScene/CSB/NotesLayer.csb", _book())


@recipe
def photo(out: Output) -> None:
    frames = {
        "PhotoLayer_Photo.png": _photograph(1, 2.5, Canvas.centred(424, 306, 2)),
        "PhotoLayer_RedLeaf.png": _leaf(RED_LEAF, 120),
        "PhotoLayer_YellowLeaf.png": _leaf(YELLOW_LEAF, -35),
    }
    out.atlas("UIScene/PhotoLayer/PhotoLayerAtlas.plist", frames)


@recipe(each=LANGUAGES)
def photo_words(out: Output, language: int) -> None:
    text = strings(language, "satchel")
    caption = Canvas.centred(430, 52, 2)
    journal.paper(caption, caption.bounds.grown(-6), seed=6, torn=1.8)
    caption.text(text["photo"], (0, -6), 20, SEPIA, italic=text["photo"].isascii())
    button = Canvas.centred(240, 56, 2)
    journal.plate(button, button.bounds.grown(-6), text["leave"], 21)
    frames = {"PhotoLayer_Text.png": caption, "PhotoLayer_BackButton.png": button}
    out.atlas(localised(language, "PhotoLayerWords.plist"), frames)
