"""Under the forest: west through the roots, down, and east along the hall of spikes."""

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.level.room import Room
from chapters import waymarks
from chapters.chapter1 import motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR


def chute(room: Room) -> None:
    """What lies behind the slide from the avenue."""
    room.chart(123, area=(0, 0, 900, 600))
    room.dog_area(-348, 896, top=505)
    for at in ((300, 300), (620, 540)):
        room.light(at, 420, themes.MOSS.mist)
    room.paint(NEAR, statues.guardian, (300, 120), turn=24, height=330)


def roots(room: Room) -> None:
    """Two more loose floors: the first over a harmless hollow, the second over spikes."""
    room.cave(
        (300, 0), (1090, 0), (1170, 26), (1240, 26), (1320, 0), (1864, 0), height=380, ends=170
    )
    room.carve([(1600, 0), (1864, 0), (1864, 280), (1600, 330)])
    room.checkpoint(3, (1740, 0), menu=True, reset=["RupturePile2", "RupturePile3"], dog=(1840, 0))
    waymarks.hint(room, 105, (1860, 0))
    for node, left, depth in (("RupturePile2", 1380, 100), ("RupturePile3", 840, 150)):
        room.carve((left, -depth, 168, depth))
        parts.loose_floor(room, room.group("collapse1", node), left + 168, left)
        waymarks.dog_jump(room, (left, 0), (left + 168, 0))
    room.spikes(840, 1008, floor=-150)
    room.mark("hollow", (1548, 0))
    room.mark("spike_pit", (1008, 0))
    room.carve((420, -240, 100, 240))
    room.mark("root_shaft", (520, 0))
    waymarks.hint(room, 106, (570, 0))
    room.chart(121, 122, area=(300, -130, 1600, 560))
    room.ambience("sound/amb_cave", (-100, -700, 6700, 1150), 0.6, cr=6000)
    room.camera((700, -150, 1000, 500), zoom=530, look=(-60, 30))
    room.camera((300, -240, 400, 600), look=(90, 50))
    _armoury(room)

    room.dog_area(1012, 1376, top=26)
    room.dog_area(524, 836)

    room.paint(NEAR, motifs.taproot, (1200, 420))
    room.light((1200, 150), 300)
    for x, y in ((1660, 0), (1290, 8), (720, 0)):
        room.paint(BACK, plants.mushrooms, (x, y), size=30)
    room.paint(BACK, ornaments.bones, (1050, 0))


def _armoury(room: Room) -> None:
    """A secret beyond the shaft, where the gallery's arrows were kept. One points the way."""
    hollow = (0, 0, 300, 170)
    room.carve(hollow)
    room.secret(hollow, entrance=(280, 0))
    room.treasure(11, (90, 50), sprite_filename="bingo.png")
    room.chart(120, area=hollow, secret=True)
    room.paint(BACK, motifs.arrow, (334, 12), turn=-34)
    room.paint(BACK, motifs.spent_arrows, (200, 0), width=110)
    room.light((110, 70), 220)
    # Shows the shaft beside it rather than the bare rock beyond the cave's end.
    room.camera((0, -240, 300, 600), look=(150, 50), within=(-30, -300, 1930, 900))


def hall(room: Room) -> None:
    """The dog's lesson, and the first treasure as its reward."""
    room.carve((60, 0, 2340, 400))
    room.ladder((198, 0), top=670, kind=1)
    room.solid((520, 0, 190, 70), themes.RUINS)
    room.checkpoint(4, (840, 0), menu=True, reset=["S1SecondTrap"])
    _spike_floor(room)
    waymarks.page(room, 4, (1250, 0))  # any later, and it would silence the gear room's hint
    room.solid((2000, 0, 170, 60), themes.MASONRY)
    compass = (2110, 110)
    room.treasure(9, compass, sprite_filename="bingo.png")
    room.chart(144, 145, 146)
    room.camera((0, 0, 420, 400), look=(170, 60))

    course = room.group("playcourse")
    course.add("dog", (1020, 0, 80, 120))
    course.add("dogLearn", (1810, 0, 40, 300))
    course.add("trs", (compass[0] - 60, compass[1] - 46, 60, 90))

    room.dog_area(64, 516)
    room.dog_area(524, 706, floor=70)
    room.dog_area(714, 1996)
    room.dog_area(2004, 2166, floor=60)
    # Far enough from the plate to be out of sight, so that a call there always brings him.
    parts.dog_detour(room, (280, 640), (440, 0))
    for left, right, top in ((520, 710, 70), (2000, 2170, 60)):
        waymarks.dog_jump(room, (left - 20, 0), (left, top))
        waymarks.dog_jump(room, (right, top), (right + 20, 0))

    room.shaft((170, 420), length=480, slant=4)
    room.paint(BACK, buildings.broken_column, (660, 70), height=110)
    room.paint(BACK, ornaments.urns, (400, 0))
    room.paint(NEAR, buildings.moon_wall, (2090, 50), width=340, height=250)
    room.light(compass, 260)


def _spike_floor(room: Room) -> None:
    """The plate is too far from the spikes for the boy to hold it himself, or for the dog to be
    crossing it at his heels just as he reaches them."""
    left, width, height = 1420, 300, 40
    trap = room.group("SetpTrap2", "S1SecondTrap")
    parts.plate(trap, "_step", (1060, 0), width=130, rises=True)
    # The game moves the zone a quarter of its size down and to the left.
    zone = (left + width / 4, -height / 4, width, height)
    trap.add("_stab", zone, type=21, sprite_filename=props.spike(112, 24))
    room.bare((left - 20, -10, width + 40, 40))
    room.dog_call(0, (1024, 0, 82, 140))
    room.dog_release((1790, 0, 120, 300))
    waymarks.hint(room, 107, (930, 0))
    room.mark("spike_plate", (1060, 0))
    room.mark("past_spikes", (1790, 0))
    room.camera((900, 0, 900, 400), zoom=540, look=(140, 100), within=(660, -190, 1340, 640))

    room.paint(NEAR, statues.lion, (left + width / 2, 0), flip=True, height=340, lit=True)
    for x in (left - 50, left + width + 50):
        room.brazier((x, 0))
