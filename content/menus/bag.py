"""The bag: an open satchel with a pocket for each treasure and a card for each achievement."""

from baker import journal
from baker.canvas import CHINESE, Canvas, linear, radial
from baker.colour import AMBER, BLACK, WHITE, Colour, rgb
from baker.geometry import Rect, polar, symmetric
from baker.journal import BRASS, BRASS_LIGHT, FADED, LEATHER, PARCHMENT_TEXT, rounded
from baker.layout import node
from baker.recipe import Output, recipe
from menus.leatherwork import DARK_HIDE, TAN, buckle, hide, patch, stitches
from screens.view import HEIGHT, WIDTH
from text import LANGUAGES, localised, strings

FOLDER = "UIScene/Bag"
BAG_WIDTH = 780
# Where the game puts a page on the bag.
PAGE = Rect(BAG_WIDTH / 8 + 15, HEIGHT / 8, 638, 450)
TAB_SIZE = (96, 134)
CELL_SIZE = (140, 130)
CARD_SIZE = (140, 150)
LINING = rgb("#1d1512")
STEEL = rgb("#aeb4b4")
LIGHTS = {
    "light_0.png": rgb("#f4f0e0"),
    "light.png": rgb("#8fd0a8"),
    "light_1.png": rgb("#7fb4ee"),
    "light_2.png": rgb("#ffb648"),
}


def _satchel() -> Canvas:
    canvas = Canvas(BAG_WIDTH, HEIGHT)
    body = Rect(-40, 8, BAG_WIDTH + 32, HEIGHT - 14)
    hide(canvas, rounded(body, 30), TAN.shade(0.8))
    stitches(canvas, rounded(body.grown(-8), 24))
    lining = Rect.between(PAGE.x - 6, PAGE.y - 8, PAGE.right + 2, PAGE.top + 10)
    hide(canvas, rounded(lining, 10), LINING.shade(1.5), seed=3)
    canvas.line(rounded(lining, 10), BRASS.alpha(0.55), 1.4, closed=True)
    for y, size in ((30, 20), (540, 13)):
        count = int(lining.width // size)
        journal.meander(canvas, (lining.x + 3, y - 1), count, size, BLACK.alpha(0.4))
        journal.meander(canvas, (lining.x + 3, y), count, size, BRASS.alpha(0.4))
    return canvas


def _trowel() -> Canvas:
    canvas = Canvas.centred(56, 210)
    blade = symmetric([(3, -6), (23, -20), (19, -56), (1, -102)])
    journal.shadow(canvas, blade, 2)
    sheen = [(0, STEEL.shade(0.5)), (0.49, STEEL), (0.5, STEEL.shade(0.62)), (1, STEEL.shade(0.8))]
    canvas.polygon(blade, linear((-23, 0), (23, 0), sheen))
    canvas.line([(0, -16), (0, 14)], STEEL.shade(0.55), 5)
    wood = [(0, TAN.shade(0.7)), (0.35, TAN.shade(1.6)), (1, TAN.shade(0.6))]
    canvas.polygon(rounded(Rect(-9, 14, 18, 84), 8), linear((-9, 0), (9, 0), wood))
    journal.brass(canvas, rounded(Rect(-9, 8, 18, 13), 2))
    return canvas


def _loop() -> Canvas:
    """The band that holds the trowel."""
    canvas = Canvas(100, 250)
    patch(canvas, Rect(-14, 140, 104, 30), 7)
    journal.rivet(canvas, (77, 155), 3.4)
    return canvas


def _flap() -> Canvas:
    canvas = Canvas(100, 76)
    patch(canvas, Rect(4, 12, 86, 90), 22, TAN.shade(1.15))
    buckle(canvas, (47, 36), 26)
    return canvas


def _tab() -> Canvas:
    canvas = Canvas(*TAB_SIZE)
    patch(canvas, Rect(-20, 4, TAB_SIZE[0] + 17, TAB_SIZE[1] - 6), 14, DARK_HIDE.shade(1.2))
    return canvas


def _cell() -> Canvas:
    canvas = Canvas.centred(*CELL_SIZE, 2)
    pocket = canvas.bounds.grown(-5)
    hollow = radial((0, 0), 85, [(0, DARK_HIDE.shade(1.5)), (1, LINING.shade(0.8))])
    canvas.polygon(rounded(pocket, 12), hollow)
    canvas.line(rounded(pocket, 12), BRASS.alpha(0.45), 1.2, closed=True)
    stitches(canvas, rounded(pocket.grown(-6), 8))
    return canvas


def _light(colour: Colour) -> Canvas:
    canvas = Canvas.centred(124, 124, 2)
    for index in range(14):
        heading, reach = index * 360 / 14, 46 if index % 2 else 60
        ray = [(0, 0), polar((0, 0), reach, heading - 5), polar((0, 0), reach, heading + 5)]
        canvas.polygon(ray, radial((0, 0), reach, [(0, colour.alpha(0.5)), (1, colour.alpha(0))]))
    canvas.blur(1).glow((0, 0), 60, colour.alpha(0.75))
    return canvas


def _halo(width: float, height: float) -> Canvas:
    """An amber glow round a cell or a card of that size."""
    canvas = Canvas.centred(width + 24, height + 24, 2)
    edge = rounded(Rect.around((0, 0), width - 8, height - 8), 10)
    canvas.line(edge, AMBER, 8, closed=True)
    canvas.blur(4).line(edge, BRASS_LIGHT, 1.8, closed=True)
    return canvas


def _card(width: float, height: float, scale: float = 2) -> Canvas:
    canvas = Canvas.centred(width, height, scale)
    journal.paper(canvas, canvas.bounds.grown(-6), seed=4, torn=1.5)
    canvas.line(canvas.bounds.grown(-12).corners(), FADED.alpha(0.5), 0.8, closed=True)
    return canvas


def _nails() -> Canvas:
    """Two tacks at the rim of the medal; the game turns them about the card's middle."""
    canvas = Canvas.centred(132, 14, 2)
    for x in (-60, 60):
        journal.rivet(canvas, (x, 0), 3.4)
    return canvas


def _word_box() -> Canvas:
    canvas = Canvas.centred(156, 54, 2)
    journal.paper(canvas, canvas.bounds.grown(-4), seed=9, torn=1.2)
    return canvas


def _strip() -> Canvas:
    canvas = Canvas(BAG_WIDTH, 56)
    dark = LEATHER.shade(0.4).alpha(0.95)
    for band, colour in ((canvas.bounds, dark), ((0, 0, BAG_WIDTH, 1.4), BRASS)):
        ends = [(0, colour), (0.88, colour), (1, colour.alpha(0))]
        canvas.rect(band, linear((0, 0), (BAG_WIDTH, 0), ends))
    return canvas


def _detail_back() -> Canvas:
    canvas = Canvas(WIDTH, HEIGHT)
    tones = [(0, LINING.shade(1.3).alpha(0.94)), (1, LINING.shade(0.4).alpha(0.9))]
    canvas.fill(radial((WIDTH / 2, HEIGHT / 2), 640, tones))
    for side in (-1, 1):
        journal.rule(canvas, (2 * WIDTH / 3, HEIGHT / 2 + 118 * side), 320, BRASS)
    return canvas


def _medal_light() -> Canvas:
    canvas = Canvas.centred(440, 440)
    canvas.glow((0, 0), 220, AMBER.mix(WHITE, 0.2))
    return canvas


@recipe
def bag(out: Output) -> None:
    files = {
        "back_bag.png": _satchel(),
        "knife.png": _trowel(),
        "left_bag.png": _loop(),
        "cover.png": _flap(),
        "btn_box.png": _tab(),
        "unknowBlack.png": _strip(),
        "detail_back.png": _detail_back(),
        "BigAchieve/achieve_box_1.png": _card(270, 280, 1),
        "BigAchieve/achieveLight.png": _medal_light(),
    }
    for name, picture in files.items():
        out.png(f"{FOLDER}/{name}", picture)
    frames = {
        "bottom_bag.png": _cell(),
        "halo.png": _halo(*CELL_SIZE),
        "achieve_box.png": _card(*CARD_SIZE),
        "achieve_halo.png": _halo(*CARD_SIZE),
        "nails.png": _nails(),
        "word_Box.png": _word_box(),
    }
    frames |= {name: _light(colour) for name, colour in LIGHTS.items()}
    out.atlas(f"{FOLDER}/BagAtlas.plist", frames)
    size = [PAGE.width, PAGE.height]
    page = node("node", "page", node("scroll", "ScrollView_1", size=size), size=size)
    out.layout("UIScene/CSB/ScrollLayer.csb", page)


def _tab_label(words: str) -> Canvas:
    """Runs along the tab's outer edge, which stays in sight when the tab is drawn back."""
    canvas = Canvas.centred(*TAB_SIZE, 2)
    if words.isascii():
        with canvas.at((29, 3), 90):
            canvas.text(words, (0, 0), 21, BRASS_LIGHT)
    else:
        for row, sign in enumerate(words):
            y = 32 * ((len(words) - 1) / 2 - row) - 8
            canvas.text(sign, (16, y + 4), 26, BRASS_LIGHT, face=CHINESE)
    return canvas


def _line(words: str, width: float, size: float, colour: Colour) -> Canvas:
    canvas = Canvas.centred(width, 2 * size, 2)
    canvas.text(words, (0, -0.3 * size), size, colour)
    return canvas


@recipe(each=LANGUAGES)
def words(out: Output, language: int) -> None:
    text = strings(language, "satchel")
    frames = {
        "Treasure.png": _tab_label(text["treasures"]),
        "achievement.png": _tab_label(text["achievements"]),
        "unknowWord.png": _line(text["unknown_name"], 150, 18, FADED.shade(1.3)),
        "unKnow.png": _line(text["unknown_treasure"], 640, 26, PARCHMENT_TEXT),
    }
    out.atlas(localised(language, "BagWords.plist"), frames)
