"""The title screen's atlases and buttons."""

from baker import journal
from baker.canvas import Canvas
from baker.colour import AMBER, WHITE
from baker.recipe import Output, recipe
from menus import emblems, title_view
from menus.emblems import emblem
from menus.fittings import caption, tablet, with_halo
from menus.title_view import about
from screens.opening import wordmark
from text import LANGUAGES, localised, strings

FOLDER = "UIScene/Loginlayer"
NAME_PLACE = (185, 372)  # where the game puts the middle of the frame
NAME_CENTRE, NAME_SCALE = (262, 492), 0.86  # where the name shows, clear of the menu
LOGIN_SIZE, SMALL_SIZE = 112, 60
MURMEL_DROP = 5  # by which the game puts that button lower than the other two

CAPTIONS = {
    "Login_MurmelText.png": "murmel",
    "Login_TuloText.png": "tulo",
    "Login_GuestText.png": "guest",
    "noteName.png": "notes",
    "bagName.png": "bag",
    "souleName.png": "chapters",
    "messageName.png": "statistics",
}


def _name(language: int) -> Canvas:
    canvas = Canvas(540, 150, corner=(0, 416))
    with canvas.at(NAME_CENTRE, scale=NAME_SCALE):
        canvas.draw(wordmark(language, scale=2))
    return about(with_halo(canvas, 7), NAME_PLACE)


def _main_item(words: str) -> Canvas:
    canvas = Canvas.centred(340, 96)
    with canvas.at((0, 0), scale=(3.5, 1)):
        canvas.glow((0, 0), 48, AMBER.alpha(0.9))
    canvas.draw(tablet(296, 60, lit=True))
    canvas.draw(caption(words, 30, 296, WHITE.mix(journal.BRASS_LIGHT, 0.35)))
    return canvas


@recipe
def pictures(out: Output) -> None:
    frames = {
        # Each plane about the place that the game gives it.
        "snowHill.png": about(title_view.sky(), (500, 295)),
        "backHole.png": about(title_view.mountain(), (510, 286.5)),
        "rock.png": about(title_view.gate(), (375, 295)),
        "stone.png": about(title_view.thicket(), (436, 158)),
        "figure.png": about(title_view.travellers(), (206, 149)),
        "big_light.png": title_view.sunlight(),
        "login_light.png": title_view.glowworms(),
        "LoginLayer_fog.png": title_view.fog(),
        "Login_MurmelImage.png": about(emblem(emblems.bell, LOGIN_SIZE), (0, -MURMEL_DROP)),
        "Login_TuloImage.png": emblem(emblems.kite, LOGIN_SIZE),
        "Login_GuestImage.png": emblem(emblems.paw, LOGIN_SIZE),
        "souleLogin.png": emblem(emblems.gourd),
        "SetButton.png": emblem(emblems.cog, SMALL_SIZE),
    }
    out.atlas(f"{FOLDER}/LoginLayerAtlas.plist", frames)


@recipe
def buttons(out: Output) -> None:
    out.png(f"{FOLDER}/bookLogin.png", emblem(emblems.diary))
    out.png(f"{FOLDER}/bagLogin.png", emblem(emblems.satchel))
    out.png(f"{FOLDER}/mapLogin.png", emblem(emblems.chart))
    out.png("UIScene/Languageselection.png", emblem(emblems.scripts, SMALL_SIZE))


@recipe(each=LANGUAGES)
def words(out: Output, language: int) -> None:
    text = strings(language, "menus")
    frames = {frame: caption(text[key], 23, 170) for frame, key in CAPTIONS.items()}
    frames["login_tiltle.png"] = _name(language)
    frames["start_game.png"] = _main_item(text["start"])
    frames["continue_game.png"] = _main_item(text["continue"])
    out.atlas(localised(language, "LoginLayerAtlasWords.plist"), frames)
