"""The forest path, where the boy learns to move, as far as the floor that gives way."""

from baker.art import buildings, land, ornaments, plants, statues, themes
from baker.art.theme import Depth
from baker.level.needs import Unchecked
from baker.level.room import Room
from baker.noise import seeded
from chapters import waymarks
from chapters.chapter1 import machines, motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR


def edge(room: Room) -> None:
    """A rock to climb and a ditch to jump, neither of which can hurt."""
    room.ground(
        (-200, 360), (-40, 330), (40, 280), (56, 30), (300, 14), (520, 0), (760, 0), (760, 64),
        (940, 64), (1130, 0), (1700, 0),
    )  # fmt: skip
    room.carve((1400, -70, 90, 70))
    room.checkpoint(1, (300, 14), menu=True, dog=(230, 19))
    room.page(1, (270, 20, 60, 100))
    waymarks.hint(room, 101, (520, 0))
    room.mark("ditch", (1400, 0))
    room.chart(96, 97)
    room.ambience("sound/amb_forest", (-200, -100, 4600, 900), 0.6, cr=4000)
    _startled_birds(room)

    room.dog_area(60, 756, top=30)
    room.dog_area(764, 1396, top=64)
    waymarks.dog_jump(room, (740, 0), (760, 64))
    waymarks.dog_jump(room, (1400, 0), (1490, 0))

    room.paint(BACK, motifs.ginkgo, (150, 24), height=540)
    room.paint(NEAR, ornaments.lantern, (610, 0), height=104)
    room.paint(NEAR, statues.tortoise, (1220, 0), height=210)
    room.paint(BACK, plants.fern, (720, 0), size=70)
    room.paint(BACK, plants.bush, (900, 62), width=110)
    room.paint(BACK, plants.reeds, (1445, -70), height=90)
    parts.leaves(room, (380, 430))


def _startled_birds(room: Room) -> None:
    flock, rng = room.group("S1FisrtBird"), seeded("startled")
    flock.add("trigger", (640, 0, 40, 260))
    for _ in range(9):
        curve = {"controlPoint1X": rng.uniform(40, 160), "controlPoint1Y": rng.uniform(120, 260)}
        curve |= {"controlPoint2X": rng.uniform(300, 500), "controlPoint2Y": rng.uniform(200, 420)}
        curve |= {"cendPositionX": rng.uniform(1000, 1400), "cendPositionY": 1100}
        flight = {"flyTime": rng.uniform(4.5, 7), "speedScale": rng.uniform(1.1, 1.5)}
        hidden = (rng.uniform(800, 1080), rng.uniform(-90, -40))  # behind the rock
        flock.add(
            "bird",
            hidden,
            type="bird",
            rotation=-24,
            spriteScale=rng.uniform(0.8, 1.2),
            **curve | flight
        )


def clearing(room: Room) -> None:
    """The woodcutter's yard: a block to push to a wall that is too high to climb."""
    room.ground((0, 0), (680, 0), (680, 175), (900, 175))
    room.clad((680, 0, 220, 175), themes.RUINS)
    room.box((340, 0))
    room.box_stop((60, 0))
    room.bare((280, -10, 400, 40))
    waymarks.hint(room, 103, (120, 0))
    waymarks.page(room, 2, (250, 0))
    room.mark("yard_wall", (680, 0))
    room.chart(98)

    room.dog_area(-206, 676)
    waymarks.dog_jump(room, (590, 0), (680, 175))

    room.paint(NEAR, motifs.hut, (120, 0))
    room.paint(NEAR, motifs.woodpile, (330, 0))
    room.paint(BACK, plants.bamboo, (790, 175), height=400)


def avenue(room: Room) -> None:
    """A gallery of arrows, and then a false door with no floor to speak of."""
    room.ground((0, 0), (1500, 0), (1500, 260), (1470, 330), (1530, 520), (1600, 825))
    room.checkpoint(2, (90, 0), menu=True, reset=["S1FisrtTrap", "RupturePile1"])
    waymarks.hint(room, 104, (210, 0))
    for x in (130, 270):  # after a quick death, hint 104 is still showing at the first
        room.hint(102, (x, 0, 40, 220), parameter=1)
    _arrow_gallery(room)
    parts.pitfall(room, room.group("collapse1", "RupturePile1"), 1240, 1500, drop=505)
    room.mark("false_floor", (1240, 0))
    room.chart(99, 100)
    room.camera((130, 0, 800, 400), zoom=540, look=(120, 90), within=(-100, -200, 1400, 900))

    room.dog_area(-216, 1236)
    waymarks.dog_jump(room, (1240, 0), (1270, -parts.PITFALL_DEPTH), back=False)

    room.paint(NEAR, statues.lion, (170, 0), height=150)
    room.mark("lion", (190, 0))
    room.light((190, 90), 170)  # where the hints send him: the arrows never reach it
    room.paint(NEAR, motifs.blind_door, (1390, 0), footing=parts.PITFALL_DEPTH)
    room.paint(NEAR, land.boulder, (1530, -170), size=110)
    room.paint(BACK, ornaments.lantern, (1110, 0))
    room.paint(BACK, plants.bough, (1510, 400), flip=True, length=380)


def _arrow_gallery(room: Room) -> None:
    """The arrows cover the plate and more than a running boy can cross: he has to back away.

    Old arrows stand in all the ground that they reach, from just short of the plate to well past
    it, and nowhere else, so that the lion on the way in stands in the one safe place.
    """
    beam = 300
    trap = room.group("trap1", "S1FisrtTrap")
    parts.plate(trap, "pedal", (480, 0), width=170)
    arrows = [machines.arrow(variant) for variant in range(3)]
    for arrow in arrows:
        room.use(arrow)
    shapes = Unchecked(machines.ARROW_SHAPES)
    # The first three leave from the far end of the beam and strike the floor well beyond the
    # plate, where nobody who has just stepped on it can be yet: the volley shows itself before
    # the rest of it can kill.
    for row, count in (((900, beam - 4, 90, 20), 3), ((510, beam - 4, 420, 20), 12)):
        trap.add("arrow", row, type=count, sprite_filename=arrows[0], shape_name=shapes)
    room.mark("arrow_plate", (395, 0))
    room.bare((380, -10, 480, 40))

    room.paint(Depth.FRONT, motifs.gallery_beam, (750, beam), width=520)
    for x in (520, 980):
        room.paint(NEAR, buildings.column, (x, 0), height=beam + 8, width=34, vines=1)
    room.paint(BACK, motifs.spent_arrows, (625, 0), width=440)
    room.paint(BACK, ornaments.bones, (620, 0))
