"""A level of three rooms that shows the level library's calls. No chapter uses it."""

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.level.level import Level
from baker.level.plan import Grid
from baker.level.room import Room
from baker.recipe import Output, recipe

STAGE = 99


def glade(room: Room) -> None:
    """A slope, a pit to jump, and a box to push to a wall too high to climb."""
    room.ground((-200, 500), (0, 420), (20, 40), (260, 16), (420, 0), (1500, 0))
    room.carve((640, -130, 104, 130))
    room.spikes(640, 744, floor=-130)
    room.box((980, 0))
    room.solid((1260, 0, 240, 190), themes.RUINS)
    room.checkpoint(1, (200, 22), menu=True, dog=(150, 27))
    room.treasure(9, (1380, 250))
    room.mark("pit", (640, 0))
    room.dog_area(30, 636, top=40)
    room.dog_area(748, 1256)
    room.dog_crossing((612, 0), (772, 0))
    room.chart(1, 2)

    room.paint(Depth.BACK, plants.tree, (120, 30), height=520, lean=18)
    room.paint(Depth.BACK, buildings.pavilion, (1380, 190), width=220, height=180)
    room.paint(Depth.BACK, ornaments.bones, (580, 0))


def gate(room: Room) -> None:
    """A shaft leads down from the gate; a trap's objects go into a group."""
    room.ground((0, 0), (900, 0), (920, 380), (1380, 470))
    room.carve((700, -620, 110, 620))
    room.ladder((722, -800), top=30, kind=2)
    room.checkpoint(2, (160, 0), menu=True, reset=["Door"])
    trap = room.group("door", node="Door")
    trap.plate("plate", (420, 0), rises=True)
    trap.stand("door", (600, 0), props.door(40, 170))
    room.chart(3)

    room.paint(Depth.NEAR, buildings.gate, (430, 0), width=560, height=400)
    room.paint(Depth.BACK, statues.lion, (260, 0), height=130)


def tomb(room: Room) -> None:
    """A hall, a cave, and a secret room behind its end wall."""
    room.carve((900, 0, 1110, 470))
    room.cave((0, 30), (300, 40), (560, 0), (900, 0), height=430)
    room.ledge(-20, 150, top=150)
    room.brazier((1300, 0))
    room.checkpoint(3, (1800, 0), solved=["Door"])
    room.finish((60, 30, 80, 110))
    room.chart(5, 6)

    hidden = (2010, 0, 260, 170)
    room.carve(hidden)
    room.secret(hidden, entrance=(2030, 0))
    room.chart(7, area=hidden, secret=True)


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (3000, 2200), themes.FOREST, Grid(columns=4, rows=2, rooms=6))
    first = world.room("glade", at=(200, 1000), size=(1500, 600), below=150)
    second = world.room("gate", first.beyond(190), (1000, 600), themes.FOREST_RUINS)
    glade(first)
    gate(second)
    tomb(world.room("tomb", (500, 390), (2010, 470), themes.TOMB))
    world.bake(out)
