"""Out of the well into the sunrise, along the ridge and down its far side."""

from baker.art import buildings, land, ornaments, plants, statues, themes
from baker.art.theme import Depth
from baker.level.room import Room
from baker.noise import seeded
from chapters import waymarks
from chapters.chapter1 import motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR


def ridge(room: Room) -> None:
    """A last look at the village, and then the piers of a bridge that has fallen."""
    room.ground(
        (-200, 600), (-20, 420), (40, 260), (56, 0), (700, 0), (900, 50), (1000, 50), (1000, 140),
        (1400, 140), (1620, 60), (2500, 60), (2720, 0), (3000, 0),
    )  # fmt: skip
    room.checkpoint(8, (540, 0), area=(390, -10, 260, 260))
    room.treasure(12, (120, 50))
    waymarks.page(room, 7, (700, 0))  # early, so as not to silence the bridge's hint
    room.clad((1000, 50, 400, 90), themes.RUINS)
    room.chart(80, 81, 82, 83)
    room.camera((900, 0, 700, 600), zoom=600, look=(60, 130))
    room.ambience("sound/amb_wind", (0, -100, 3200, 900), 0.5, cr=2400)
    _valley_birds(room)

    room.dog_area(384, 996, top=50)
    room.dog_area(1004, 1796, floor=60, top=140)
    parts.dog_detour(room, (480, -680), (1100, 140))
    waymarks.dog_jump(room, (980, 50), (1000, 140))
    _fallen_bridge(room)

    for x in (250, 410):
        room.paint(BACK, buildings.column, (x, 0), height=200, width=20, vines=1)
    room.paint(BACK, buildings.roof, (330, 196), width=280)
    room.paint(BACK, land.boulder, (120, 0), size=64)
    room.paint(BACK, plants.bough, (30, 290), length=200)
    room.paint(BACK, plants.pine, (880, 44), height=420, lean=18)
    room.paint(NEAR, buildings.balustrade, (1190, 140), width=330)
    room.paint(Depth.MID, motifs.village, (1440, 130), width=520)
    room.light((1440, 400), 460)
    room.paint(BACK, motifs.ginkgo, (2790, 0), flip=True, height=430)
    parts.leaves(room, (2760, 360))


def _fallen_bridge(room: Room) -> None:
    """Two easy gaps, and then one that he can only catch with his hands."""
    deck, bed = 60, -95
    room.checkpoint(9, (1680, deck))
    for left, right in ((1800, 1890), (2030, 2120), (2280, 2442)):
        room.carve((left, bed, right - left, deck - bed))
        room.spikes(left, right, floor=bed)
        waymarks.dog_jump(room, (left, deck), (right, deck))
    room.clad((1760, bed, 740, deck - bed), themes.RUINS)
    waymarks.hint(room, 112, (1940, deck))
    room.dog_area(1894, 2026, floor=deck)
    room.dog_area(2124, 2276, floor=deck)
    room.dog_area(2446, 3116, top=deck)
    room.camera((1600, bed, 950, 500), zoom=560, look=(80, 50))
    room.mark("bridge", (1800, deck))

    room.paint(Depth.MID, buildings.gate, (2120, 20), width=480, height=380)
    for x, height in ((1760, 130), (1960, 80), (2190, 150), (2480, 110)):
        room.paint(NEAR, buildings.broken_column, (x, deck), height=height, width=28)


def _valley_birds(room: Room) -> None:
    flock, rng = room.group("S1SecondBird"), seeded("valley")
    flock.add("trigger", (640, 0, 40, 300))
    for n in range(10):
        curve = {"controlPoint1X": 240, "controlPoint1Y": rng.uniform(-60, 90)}
        curve |= {"controlPoint2X": 520, "controlPoint2Y": rng.uniform(-40, 120)}
        curve |= {"cendPositionX": 800, "cendPositionY": rng.uniform(20, 120)}
        size = rng.uniform(0.45, 0.8)
        looks = {"spriteScaleX": size, "spriteScaleY": size, "speedScale": rng.uniform(0.6, 0.9)}
        times = {"delayTime": n * 0.6, "flyTime": rng.uniform(7, 9), "fadeTime": 1}
        start = (rng.uniform(700, 1200), rng.uniform(330, 480))
        flock.add("bird", start, type="bird", rotation=0, **curve | looks | times)


def descent(room: Room) -> None:
    """A drop that he survives only by hanging from its edge first."""
    room.ground(
        (0, 600), (120, 600), (120, 510), (280, 510), (280, 270), (480, 270), (900, 0), (1100, 0)
    )
    room.checkpoint(10, (20, 600))
    waymarks.hint(room, 115, (20, 600))
    room.mark("drop", (280, 510))
    room.chart(106, area=(0, -60, 1100, 900))
    room.camera((0, 400, 300, 500), zoom=620, look=(140, -130))
    room.ambience("sound/amb_forest", (300, -100, 4700, 900), 0.6, cr=4200)

    room.dog_area(124, 276, floor=510)
    room.dog_area(284, 1096, top=270)
    waymarks.dog_jump(room, (1100, 0), (1100, 0))
    waymarks.dog_jump(room, (120, 600), (140, 510))
    waymarks.dog_jump(room, (280, 510), (330, 270), back=False)

    room.paint(NEAR, land.waterfall, (400, 1300), height=1030, width=60)
    room.paint(BACK, ornaments.bones, (400, 270))
    room.paint(BACK, land.boulder, (1100, 0), size=34)  # for the dog to hop over
    room.paint(NEAR, statues.stele, (760, 80), turn=-8, height=170)
