"""The statistics: the reckoning of the whole journey, as one leaf of the journal."""

from baker import journal
from baker.canvas import Canvas
from baker.geometry import Rect, polar
from baker.journal import FADED, SEPIA, STAIN, VERMILION
from baker.layout import node
from baker.recipe import Output, recipe
from characters.cast import draw_boy, draw_dog
from menus.hud import compass_rose, disc
from screens.view import HEIGHT, WIDTH
from text import LANGUAGES, localised, strings

FOLDER = "UIScene/Loginlayer"
SHEET = Rect(120, 40, 780, 446)
DIAL = (310, 240)
LEFT, RIGHT = 500, 840
# The game's name for each figure, with its caption's key and its baseline.
ROWS = {
    "Text_8": ("play_time", 350),
    "Text_10": ("treasures", 292),
    "Text_11": ("achievements", 234),
    "Text_7": ("deaths", 176),
}


def _leaf() -> Canvas:
    canvas = Canvas(WIDTH, HEIGHT)
    journal.leather(canvas)
    journal.paper(canvas, SHEET, seed=14)
    journal.corners(canvas, SHEET)
    journal.rule(canvas, (WIDTH / 2, 414), 420)
    with canvas.at(DIAL):
        compass_rose(canvas, 146, STAIN.alpha(0.3), SEPIA.alpha(0.6))
        canvas.circle((0, 0), 92, journal.PAPER)
        for radius, width in ((92, 1.8), (82, 0.8)):
            canvas.line(journal.wavering(disc(radius), 0.7, closed=True), SEPIA, width, True)
        for heading in range(0, 360, 6):
            canvas.line([polar((0, 0), 83, heading), polar((0, 0), 90, heading)], FADED, 0.8)
    for _, y in ROWS.values():
        journal.pen(canvas, [(LEFT, y - 14), (RIGHT, y - 14)], 0.9, FADED.alpha(0.7))
    journal.pen(canvas, [(LEFT + 60, 74), (RIGHT - 30, 74)], 2)
    draw_boy(canvas, (720, 75), "walk", 4, 0.7)
    draw_dog(canvas, (655, 75), "run", 3, 0.7)
    return canvas


def _text(name: str, words: str, x: float, y: float, size: float, across: float, **keys) -> dict:
    keys = {"color": SEPIA} | keys
    return node(
        "text", name, text=words, position=(x, y), fontSize=size, anchor=(across, 0.5), **keys
    )


@recipe
def leaf(out: Output) -> None:
    out.png(f"{FOLDER}/statistics.png", _leaf())


@recipe(each=LANGUAGES)
def panel(out: Output, language: int) -> None:
    text = strings(language, "satchel")["statistics"]
    nodes = [
        node("sprite", "leaf", picture="statistics.png", anchor=(0, 0)),
        _text("title", text["title"], WIDTH / 2, 446, 36, 0.5),
        _text("explored", text["explored"], DIAL[0], DIAL[1] - 32, 20, 0.5, color=FADED),
        _text("Text_9", "", DIAL[0], DIAL[1] + 8, 40, 0.5, color=VERMILION),
        node("button", "btn_close", picture="../Bubble/backB.png", position=(56, 525)),
        # The game hides these three.
        node("button", "btn_info"),
        node("button", "btn_share"),
        node("text", "Text_1", text=""),
    ]
    for name, (key, y) in ROWS.items():
        nodes.append(_text(key, text[key], LEFT, y + 6, 24, 0, color=FADED.shade(0.8)))
        nodes.append(_text(name, "", RIGHT, y + 6, 27, 1))
    root = node("node", "statistics", *nodes, size=(WIDTH, HEIGHT))
    out.layout(f"{FOLDER}/LoginmapLayer{language}.ExportJson", root)

    share = Canvas.centred(136, 50)
    journal.plate(share, share.bounds.grown(-5), text["share"])
    out.png(localised(language, "uiShareIcon.png"), share)
