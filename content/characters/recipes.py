"""The armatures of the boy and the dog, and the boy's body."""

import math

from baker.core.linker import PIXELS_PER_METRE
from baker.geometry import signed_area, symmetric
from baker.recipe import Output, recipe
from baker.rig import Armature, Figure, write_armatures
from baker.shapes import Circle, Fixture
from characters import cast
from characters.boy.figure import figure as boy_figure
from characters.dog.figure import MISTED
from characters.dog.figure import figure as dog_figure

BOY_FILE = "role/newRole3.ExportJson"
DOG_FILE = "role/GG.ExportJson"

BOY_ARMATURE_AT = 20 + 0j  # where the game puts the armature, from the centre of his body
BOY_MASS = 2.5  # kg; falls kill by their impulse, so above 3.17 a very hard landing would too
BOY_FOOT = Circle(12.8, (0, -37.2))
# It narrows towards the foot, so that on the steepest walkable slope only the circle touches.
BOY_TRUNK = symmetric([(12, -37.2), (16, -24), (16, 44), (11, 50)])


def boy_fixtures() -> tuple[Fixture, Fixture]:
    area = math.pi * BOY_FOOT.radius**2 + abs(signed_area(BOY_TRUNK))
    density = BOY_MASS * PIXELS_PER_METRE**2 / area
    return Fixture(BOY_FOOT, density), Fixture(BOY_TRUNK, density)


@recipe
def boy(out: Output) -> None:
    clips = cast.boy_clips()
    figure = boy_figure()
    bones = figure.bones(rest=clips["stand"], origin=-BOY_ARMATURE_AT)
    movements = [figure.movement(clip) for clip in clips.values()]
    write_armatures(out, BOY_FILE, Armature("newRole3", (100, 120), bones, movements))
    out.preload(BOY_FILE)
    out.shape("gamerole", *boy_fixtures())


def dog_in_play() -> Figure:
    """Paler than the boy, as it walks a step behind him (see `MISTED`)."""
    return dog_figure(coat=MISTED)


@recipe
def dog(out: Output) -> None:
    clips = cast.dog_clips()
    figure = dog_in_play()
    movements = [figure.movement(clip) for clip in clips.values()]
    write_armatures(
        out, DOG_FILE, Armature("GG", (76, 72), figure.bones(clips["standing"]), movements)
    )
    out.preload(DOG_FILE)
