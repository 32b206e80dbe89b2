"""The middle floor, from right to left: the beasts' galleries and the cave of cones."""

from baker.art import buildings, land, ornaments, plants, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.room import Room
from chapters.chapter2 import beasts, stonework
from chapters.chapter2.fittings import PUSHING, TREADING, Motion, Trail
from chapters.chapter2.fittings import armature, chart, hall, mover, pool, spout
from chapters.waymarks import page, secret_view

BACK, NEAR = Depth.BACK, Depth.NEAR
LEFT = -1


def carp_hall(room: Room, dog: Trail) -> None:
    """Stepping stones stand out of the water while the dog holds the plate. When they sink behind
    the boy, the carp comes down from the ceiling."""
    near, far, plate, ceiling = 1408, 640, 1590, 420
    hall(room, 0, 2000, ceiling)
    pool(room, far, near, level=-44, bed=-130)
    room.checkpoint(6, (1800, 0), menu=True, reset=["S2TrapColumn_4"], dog=(1850, 0))
    page(room, 11, (far - 180, 0))
    room.mark("carp_plate", (plate, 0))
    room.mark("carp_bank", (far, 0))

    trap = room.group("trap_column_4", node="S2TrapColumn_4")
    trap.plate("step", (plate, 0), 150, rises=True, **TREADING)
    room.dog_call(2, Rect.standing((plate, 0), 110, 150))
    # Entering it is also the contact at which the stones notice that the boy has left the plate.
    room.hint(208, (near + 20, 0, 50, 260))
    for number in range(1, 5):
        body = Rect(near - number * 172, -250, 92, 160)
        picture = stonework.column(92, 160, seed=number).named(f"stepping_stone{number}")
        sound = "sound/lift_grind" if number == 1 else None
        mover(trap, f"column_{number}", body, picture, Motion.COMMANDED_UP, 88, 120, sound=sound)

    trap.add("trigger", (far - 60, 0, 50, ceiling))
    room.dog_release((far - 170, 0, 100, ceiling))
    trap.add("column_5_spr", (330, 484), sprite_filename=stonework.hanging_carp(360))
    for name, x in (("dust_left", 280), ("dust_right", 380)):
        trap.add(name, (x, ceiling), **armature("effect1", isVisible=False))
    room.treasure(7, (340, 296))
    room.camera((far, -200, 1120, 620), zoom=600, look=(-190, 90))
    room.camera((100, -200, far - 100, 620), zoom=530, look=(-60, 130))
    chart(room, 2, 5, 6, 7)

    dog.drain(room, (near, 0), (far, 0), floor=-330)

    room.paint(BACK, ornaments.medallion, (1024, 262), radius=84, lit=True)
    for x in (974, 1074):
        room.paint(BACK, ornaments.chain, (x, ceiling + 10), seed=0, length=116, link=20)
    for x, flip in ((800, False), (1250, True)):
        room.paint(NEAR, beasts.carp, (x, -100), flip=flip, height=340)
    for x, left in ((far + 40, False), (near - 40, True)):
        room.paint(NEAR, buildings.column, (x + (70 if left else -70), 0), height=ceiling)
        spout(room, (x, 270), 316, left, NEAR)
    room.paint(BACK, ornaments.lantern, (1710, 0), seed=0)
    room.light((330, 220), 330, themes.SLATE.light)
    room.shaft((1100, ceiling + 40), 520, 170)


def three_boxes(room: Room, dog: Trail) -> None:
    """A box sinks flush into the first place that it is pushed onto, and others then slide over
    it. So the middle one must go first."""
    gate, size, width, ceiling = 640, 72, 73, 440
    hall(room, gate + 10, 2300, ceiling)
    hall(room, 0, gate + 10, ceiling)
    room.solid((gate - 40, 210, 100, ceiling - 210))
    room.checkpoint(7, (2160, 0), menu=True, reset=["S2TrapTreeBox"], dog=(2210, 0))
    room.hint(209, (1760, 0, 30, 260))
    room.hint(204)
    # On the way in the boy is still musing on 209, so this one waits until he comes back.
    room.hint(227, (1746, 0, 10, 260))

    trap = room.group("trap_three_box", node="S2TrapTreeBox")
    for number, name, x, start in (
        (3, stonework.RAIN, 1440, 1040),
        (2, stonework.CLOUD, 1170, 1305),
        (1, stonework.MOON, 900, 1600),
    ):
        # A tight fit: the boy would catch his foot in a wider gap.
        room.carve(Rect.standing((x, -150), width + 2, 150))
        room.bare(Rect.around((x, 0), 160, 60))
        body, picture = Rect.standing((x, -150), width, 150), stonework.seat(width, 150)
        keys = {"sound": "sound/lift_grind"}
        mover(trap, f"column_{number}", body, picture, Motion.COMMANDED_DOWN, size - 1, 30, **keys)
        # Far enough in that a box which has locked does not slide off one of them again.
        for sensor, side in ((1, -1), (2, 1)):
            trap.add(f"trigger{number}_{sensor}", Rect.standing((x + side * 33, -60), 4, 100))
        trap.stand(f"_box{number}", (start, 1), stonework.signed_box(size, name), **PUSHING)
        room.paint(BACK, stonework.sign_stone, (x, ceiling), name=name)
        room.paint(Depth.FRONT, stonework.socket, (x, 0))
        room.mark(f"{name}_place", (x, 0))
        dog.jump(room, (x + 64, 0), (x - 64, 0))
    for x in (716, 1730):
        room.box_stop((x, 0))

    for number, x in ((1, 1830), (2, 2010)):
        trap.plate(f"step{number}", (x, 0), 140, rises=True, **TREADING)
        room.dog_call(number - 1, Rect.standing((x, 0), 100, 150))
        room.mark(f"undo{number}", (x, 0))
    door = Rect.standing((gate + 10, 0), 64, 216)
    picture = stonework.column(64, 216, padded=True).named("tiger_gate")
    mover(trap, "column_4", door, picture, Motion.UP, 186, 90, sound="sound/lift_grind")
    room.mark("tiger_gate", (gate, 0))
    room.dog_release((gate - 120, 0, 80, 200))
    room.frame((550, -220, 1200, 670), area=(gate, -100, 1100, 500))
    room.frame((820, -270, 1340, 750), area=(1740, -100, 330, 500))

    room.paint(BACK, beasts.tiger, (290, 0), height=250)
    room.treasure(4, (462, 112))
    page(room, 12, (1680, 0))
    room.light((320, 170), 340, themes.SLATE.light)
    chart(room, 2, 2, 3, 4)

    room.paint(BACK, statues.stele, (1920, 0), height=170, lit=True)
    room.paint(BACK, ornaments.hanging_lamp, (2080, ceiling), length=190)
    for x in (1035, 1305):
        room.light((x, 140), 300, themes.SLATE.light)


def cave_of_cones(room: Room, dog: Trail) -> None:
    """The first cone falls well ahead of the boy. The others are timed for one who runs on, or for
    one who lingers on the step."""
    ceiling, step, edge = 400, 80, 330
    roof = [
        (1600, 270),
        (1560, 270),
        (1530, 340),
        (1480, ceiling),
        (330, ceiling),
        (200, 350),
        (120, 290),
    ]
    room.carve([(120, step), (620, step), (620, 0), (1600, 0), *roof])
    room.checkpoint(8, (1540, 0), reset=["S2TrapThreeStonecone"], dog=(1584, 0))
    room.hint(212, (1400, 0, 50, 260))
    # Where he comes back, and once more between the first cone and the second: after a quick
    # death the window may still be showing what it showed as he ran on.
    for x in (1480, 1240):
        room.hint(211, (x, 0, 40, 260), parameter=7)

    trap = room.group("trap_three_stone_cone", node="S2TrapThreeStonecone")
    for number, x, trigger in ((1, 1130, 1440), (2, 880, 1090), (3, 680, 660), (4, 470, 520)):
        picture = stonework.cone(72, 54, number).named(f"cone{number}")
        trap.add(f"cone_{number}", (x, ceiling - 46), prop=picture, type=0, scale=1)
        trap.add(f"trigger_{number}", (trigger, 0, 20, 250), type=-1)
        room.bare(Rect.around((x, ceiling), 150, 60))
        room.mark(f"cone{number}", (x, 0))
    room.camera((360, -50, 1200, 500), zoom=560, look=(-130, 150))

    room.carve((edge - 104, -400, 104, 400 + step))
    room.ladder((edge - 22, -400), step + 30, kind=1)
    nook = (-170, step, 290, 160)
    room.carve(nook)
    room.secret(nook, entrance=(100, step))
    secret_view(room, nook, 1)
    room.treasure(37, (-90, step + 44), sprite_filename="bingo.png")
    room.hint(218, (edge + 10, step, 40, 200))
    chart(room, 2, 0, 1, area=(120, -100, 1480, 560))
    chart(room, 2, -1, area=Rect(*nook).grown(20, 30), secret=True)

    dog.step(room, 620, 0, step, LEFT)
    dog.jump(room, (edge + 24, step), (edge - 50, -400))

    for x in (570, 1000):
        room.light((x, 240), 420, themes.SLATE.light)
    room.paint(BACK, ornaments.bones, (930, 0))
    room.paint(BACK, land.stalagmites, (1290, 0), width=150, height=70)
    room.paint(BACK, plants.mushrooms, (150, step), size=30)
    room.paint(BACK, plants.mushrooms, (-10, step), size=36)
    for at in ((-30, step + 70), (edge - 50, -100)):
        room.light(at, 240, themes.SLATE.light)
