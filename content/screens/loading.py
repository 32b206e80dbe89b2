"""The loading screen: the dog runs through a view of the chapter to come, over a growing line."""

from dataclasses import replace

from baker.canvas import Canvas, linear
from baker.colour import AMBER, WHITE
from baker.journal import BRASS_DARK, PARCHMENT_TEXT
from baker.recipe import Output, recipe
from baker.rig import Armature, write_armatures
from characters import cast
from characters.dog.figure import figure
from screens.view import WIDTH
from text import LANGUAGES, localised, strings

FOLDER = "UIScene/LoadingScene"
CAPTION_SIZE = (120, 28)


@recipe
def runner(out: Output) -> None:
    dog, run = figure(), replace(cast.dog_clips()["run"], name="animation_dog", blend=0)
    armature = Armature("loadingAnimation", (76, 72), dog.bones(run), [dog.movement(run)])
    write_armatures(out, f"{FOLDER}/loadingAnimation.ExportJson", armature)


@recipe
def bar(out: Output) -> None:
    """The game shows it at half its height and slides it in from the left."""
    canvas = Canvas(WIDTH, 4)
    canvas.fill(linear((0, 0), (WIDTH, 0), [(0, BRASS_DARK), (0.96, AMBER), (1, WHITE)]))
    out.png(f"{FOLDER}/progress_bar.png", canvas)


@recipe(each=LANGUAGES)
def caption(out: Output, language: int) -> None:
    canvas = Canvas(*CAPTION_SIZE)
    canvas.text(strings(language, "screens")["loading"], (1, 6), 17, PARCHMENT_TEXT, align=0)
    out.png(localised(language, "Loading.png"), canvas)
