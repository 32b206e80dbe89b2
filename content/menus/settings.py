"""The settings, the language selection and the server's notice."""

from baker import journal
from baker.art import ornaments, plants
from baker.art.stamp import Stamp, Tones
from baker.canvas import ERASE, Canvas
from baker.colour import AMBER, BLACK, CLEAR
from baker.geometry import Rect
from baker.journal import BRASS, BRASS_LIGHT, PARCHMENT_TEXT, SEPIA
from baker.layout import node
from baker.recipe import Output, recipe
from characters.cast import draw_boy, draw_dog
from menus import memories
from menus.fittings import SCREEN, arrow_head, back_button, binding, tablet
from screens import controls
from screens.view import HEIGHT, WIDTH
from text import LANGUAGES, localised, strings

OPTION_HEIGHT = 44
NOTICE = Rect.around(SCREEN.centre, 640, 440)


def _gilt_cover() -> Canvas:
    """The binding with a picture stamped in worn gold on each side, and its middle left clear."""
    canvas = binding(seed=2)
    stamped = canvas.blank()
    tones = Tones(BLACK, BLACK, CLEAR, CLEAR, footing=0)
    for motif, at, flip, settings in (
        (plants.pine, (100, 70), False, {"height": 250, "lean": 2}),
        (plants.bamboo, (915, 70), True, {"height": 360, "canes": 3}),
        (ornaments.lantern, (850, 70), False, {"height": 84, "lit": False}),
    ):
        with stamped.at(at):
            Stamp(motif, tones, settings, seed=at, flip=flip).draw(stamped)
    draw_dog(stamped, (176, 70), "sitDown", 30)
    draw_boy(stamped, (230, 70), "stand", 0)
    for start, end in ((30, 270), (820, 990)):
        journal.pen(stamped, [(start, 69), (end, 69)], 3)
    with stamped.blending(ERASE):
        stamped.line(SCREEN.corners(), BLACK, 40, closed=True)
    canvas.stencil(stamped, BLACK.alpha(0.5), (1, -1))
    canvas.stencil(stamped, BRASS.alpha(0.4))
    return canvas


def _in_every_language(key: str) -> list[str]:
    return [strings(language, "menus")[key] for language in LANGUAGES]


@recipe
def pictures(out: Output) -> None:
    frames = {
        "SettingBackGround.png": _gilt_cover(),
        "CheckBoxS.png": tablet(130, OPTION_HEIGHT, lit=True),
        "CheckBoxL.png": tablet(269, OPTION_HEIGHT),
        "backB.png": back_button(),
    }
    out.atlas("UIScene/SettingLayer/SettingLayerAtlas.plist", frames | memories.windows())


@recipe(each=LANGUAGES)
def words(out: Output, language: int) -> None:
    frames = controls.pages(language) | memories.written_frames(language)
    out.atlas(localised(language, "SettingLayerAtlasWords.plist"), frames)


@recipe
def language_selection(out: Output) -> None:
    canvas = _gilt_cover()
    for side, word in zip((-1, 1), _in_every_language("language")):
        canvas.text(word, (WIDTH / 2 + 140 * side, 372), 40, BRASS_LIGHT)
    journal.rule(canvas, (WIDTH / 2, 348), 520, BRASS)
    canvas.glow((48, HEIGHT - 48), 60, AMBER.alpha(0.8))
    arrow_head(canvas, (82, HEIGHT - 48), 10, AMBER)
    for row, hint in enumerate(_in_every_language("language_hint")):
        canvas.text(hint, (104, HEIGHT - 42 - 27 * row), 21, PARCHMENT_TEXT, align=0)
    out.png("UIScene/switchLanguageBG.png", canvas)
    # Dark, since the language that is not chosen is written on it in grey.
    button = tablet(220, 60)
    button.line(journal.rounded(button.bounds.grown(-2), 7), AMBER, 2.5, closed=True)
    out.png("UIScene/switchLanguageButtonBG.png", button)


@recipe
def notice(out: Output) -> None:
    """One layout serves all languages, so its button bears a tick and its title every word."""
    sheet = Canvas.over(NOTICE.grown(20))
    journal.paper(sheet, NOTICE, seed=8)
    journal.corners(sheet, NOTICE)
    journal.rule(sheet, (WIDTH / 2, NOTICE.top - 72), 360)
    out.png("ui/notice_sheet.png", sheet)
    button = tablet(130, OPTION_HEIGHT, lit=True)
    button.line([(-11, 0), (-3, -8), (12, 9)], PARCHMENT_TEXT, 3)
    out.png("ui/notice_button.png", button)

    heading = "  ·  ".join(_in_every_language("notice"))
    area = Rect.between(NOTICE.x + 50, NOTICE.y + 84, NOTICE.right - 50, NOTICE.top - 92)
    title_place, button_place = (WIDTH / 2, NOTICE.top - 42), (WIDTH / 2, NOTICE.y + 46)
    line = node("text", "label", text="", fontSize=21, wrap=area.width, color=SEPIA)
    root = node(
        "panel",
        "notice",
        node("sprite", "sheet", picture="notice_sheet.png", position=SCREEN.centre),
        node("text", "title", text=heading, fontSize=32, color=SEPIA, position=title_place),
        node("list", "list", line, position=area[:2], size=area[2:], spacing=8, clip=True),
        node("button", "conform", picture="notice_button.png", position=button_place),
        size=SCREEN[2:],
        background=BLACK.alpha(0.7),
        touch=True,
    )
    out.layout("ui/uifornotice.ExportJson", root)
