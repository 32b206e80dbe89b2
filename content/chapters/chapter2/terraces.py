"""The top floor, from left to right: terraces under the open sky, and the shaft at their end."""

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.plan import Way
from baker.level.room import Room
from chapters.chapter2 import beasts, ferry, stonework, walls
from chapters.chapter2.fittings import Motion, Trail
from chapters.chapter2.fittings import chart, lightning, mover, pool, rain, spout
from chapters.waymarks import page, secret_view

BACK, NEAR = Depth.BACK, Depth.NEAR


def gate(room: Room, dog: Trail) -> None:
    """The gate has shut. A box in a sunken court leads up to the bell's pavilion."""
    court, top = -70, 120
    room.ground((-200, 760), (-30, 640), (0, 420), (0, 0), (1120, 0), (1120, top), (1400, top))
    room.carve((600, court, 520, -court))
    room.box((800, court))
    room.checkpoint(1, (260, 0), menu=True)
    page(room, 8, (400, 0))
    room.hint(201, (620, court, 60, 200))
    room.treasure(35, (1290, top + 112))
    room.mark("court_wall", (1120, court))
    room.camera((0, court, 600, 400), within=(-70, -400, 1500, 1200))
    chart(room, 0, 0, 1)

    dog.through(room, (26, 0))
    dog.step(room, 600, 0, court)
    dog.step(room, 1120, court, top)

    room.paint(NEAR, buildings.gate, (150, 0), width=520, height=390)
    room.paint(NEAR, statues.lion, (520, 0), flip=True, height=160)
    room.paint(BACK, plants.pine, (40, 0), height=430, lean=26)
    room.paint(BACK, buildings.pavilion, (1290, top), width=250, height=210)
    room.paint(BACK, ornaments.bell, (1290, top + 214), length=44, size=44)
    spout(room, (1040, 60), 130, left=True)
    lightning(room, (820, 400), delay=11)


def rising_columns(room: Room, dog: Trail) -> None:
    """Two columns rise to meet the boy, the third sinks under him, the fourth lifts him."""
    pit, top, width = -190, 220, 90
    room.ground((0, 0), (1022, 0), (1022, top), (1900, top))
    room.carve(Rect.between(300, pit, 1022, 0))
    room.spikes(300, 1022, pit, height=70)
    room.checkpoint(2, (110, 0), reset=["S2TrapColumn_1"])
    page(room, 9, (1150, top))
    room.hint(202, (220, 0, 60, 200))
    room.mark("first_pit", (300, 0))

    trap = room.group("trap_column_1", node="S2TrapColumn_1")
    for number, x, start, height, motion, travel, speed, trigger in (
        (1, 390, -110, 210, Motion.UP, 110, 110, 210),
        (2, 570, -110, 210, Motion.UP, 110, 110, 400),
        (3, 750, 0, 210, Motion.SHUTTLE_DOWN, 180, 26, 770),
        (4, 930, 0, 430, Motion.SHUTTLE_UP, top + 4, 64, 970),
    ):
        body = Rect(x, start - height, width, height)
        picture = stonework.column(width, height, seed=number).named(f"column{number}")
        sound, back = "sound/lift_grind", 4 if number == 3 else 1
        mover(trap, f"column_{number}", body, picture, motion, travel, speed, back, sound)
        trap.add(f"trigger_{number}", (trigger, 0, 50, 200))

    room.paint(BACK, beasts.crane, (1330, top), height=330)
    room.treasure(3, (1449, top + 118))
    room.light((1360, top + 190), 320, themes.RAIN.light)
    room.camera((180, pit, 880, 700), zoom=560, look=(110, 30))
    chart(room, 0, 2, 3)

    dog.jump(room, (276, 0), (1800, top), Way.SKIP)
    dog.through(room, (1046, top))

    room.paint(BACK, ornaments.bones, (240, 0))
    room.paint(NEAR, walls.garden_wall, (660, pit), width=660, height=440)
    room.paint(BACK, ornaments.lantern, (1060, top), seed=0)
    room.paint(BACK, buildings.balustrade, (1690, top), width=280)
    room.paint(BACK, plants.pine, (1860, top), flip=True, height=380, lean=20)
    lightning(room, (1650, top + 380), delay=4)


def lake(room: Room, dog: Trail) -> None:
    """The tortoise swims under a low bridge, which the boy must cross meanwhile."""
    near, far, bridge = 484, 1380, 90
    room.ground((0, 150), (80, 150), (80, 75), (200, 75), (200, 0), (1700, 0))
    pool(room, near, far, level=-46, bed=-130)
    room.solid((800, 34, 250, bridge - 34), themes.RUINS)
    room.checkpoint(3, (280, 0), menu=True, reset=["S1TrapForTortoise"])
    room.hint(203, (340, 0, 60, 200))
    page(room, 10, (440, 0))
    room.mark("jetty", (near, 0))
    room.mark("bridge", (800, bridge))
    room.mark("far_shore", (far, 0))

    trap = room.group("trap_tortoise", node="S1TrapForTortoise")
    body = Rect(near + 2, -ferry.DECK[1], *ferry.DECK)
    mover(trap, "tortoise", body, ferry.FRAME, Motion.SHUTTLE_RIGHT, far - 2 - body.right, 56)

    room.paint(BACK, statues.tortoise, (910, bridge), height=210)
    room.treasure(2, (1020, bridge + 64))
    room.camera((300, -200, 1200, 700), zoom=530, look=(90, 40))
    chart(room, 0, 4, 5)

    dog.step(room, 80, 150, 75)
    dog.step(room, 200, 75, 0)
    dog.drain(room, (near, 0), (far, 0), floor=-310)

    for x in (824, 1026):
        room.paint(BACK, buildings.column, (x, -130), seed=0, height=170, width=26)
    for x, motif in ((660, plants.lotus), (1150, plants.lotus), (1330, plants.reeds)):
        room.paint(BACK, motif, (x, -56))
    room.paint(NEAR, buildings.pavilion, (1230, -100), width=300, height=300)
    room.paint(BACK, ornaments.lantern, (1420, 0), seed=0)
    room.paint(BACK, plants.bamboo, (1580, 0), height=420)
    lightning(room, (700, 400), delay=8)


def gatehouse(room: Room, dog: Trail) -> None:
    """Two stampers work in the passage. They stop short of the dog."""
    ceiling, width, travel = 236, 104, 164
    room.ground(
        (0, 0),
        (1724, 0),
        (1724, 120),
        (1750, 250),
        (1726, 340),
        (1790, 640),
        (2100, 800),
        (2700, 700),
    )
    room.solid((400, ceiling, 600, 190), themes.RUINS)
    room.checkpoint(4, (200, 0), reset=["S2TrapColumn_2"])
    room.hint(206, (290, 0, 60, 200))

    trap = room.group("trap_column_2", node="S2TrapColumn_2")
    for number, x, delay in ((1, 500, 0), (2, 796, 1.7)):
        name, body = f"column_{number}", Rect(x, ceiling - 26, width, 200)
        picture = stonework.stamper(width, body.height).named(f"stamper{number}")
        keys = {"isActive": True, "actionDelayTime": delay}
        mover(trap, name, body, picture, Motion.SHUTTLE_DOWN, travel, speed=300, back=0.18, **keys)
        room.mark(f"stamper{number}", (x, 0))
    room.ambience("sound/ram_creak", (200, -50, 1000, 400))
    room.camera((280, -50, 840, 400), zoom=620, look=(60, 190))
    chart(room, 0, 6, 7, area=(0, -150, 1300, 750))

    room.checkpoint(5, (1380, 0), reset=["S2TrapColumn_3"])
    room.camera((1450, -60, 400, 400), look=(0, -10))
    chart(room, 0, 8, area=(1300, -150, 600, 750))

    room.paint(Depth.FRONT, buildings.roof, (700, ceiling + 186), width=800, height=120)
    room.paint(Depth.FRONT, buildings.roof, (700, ceiling + 8), width=760, height=56)
    for x in range(480, 921, 110):
        room.paint(Depth.FRONT, walls.lit_window, (x, ceiling + 130))
    for x in (430, 700, 970):
        room.paint(BACK, buildings.column, (x, 0), seed=0, height=ceiling, width=34)
    for x in (565, 835):
        room.light((x, 110), 200, themes.RAIN.light)
    room.paint(BACK, ornaments.bones, (640, 0))
    room.paint(BACK, statues.guardian, (1130, 0), height=230, lit=True)
    room.paint(BACK, ornaments.lantern, (1540, 0), seed=0)
    room.paint(Depth.FRONT, plants.bough, (1730, 300), flip=True, length=260)
    rain(room, -5200, 1800, floor=-60)


def shaft(room: Room, dog: Trail) -> None:
    """Two lifts, with a ladder between them. The upper landing hides a roofer's niche."""
    top, upper, lower, width = 1050, 630, 430, 120
    room.carve((0, 0, width + 4, top))
    room.carve((-110, 0, 110, 350))
    room.carve(
        [(0, lower), (430, lower), (430, upper), (560, upper), (560, 860), (124, 930), (0, 930)]
    )
    room.ledge(width + 4, 330, upper)
    room.ladder((352, lower), upper + 30, kind=2)
    room.mark("shaft", (width / 2, top))
    room.mark("upper_landing", (200, upper))
    room.mark("lower_landing", (200, lower))

    trap = room.group("trap_column_3", node="S2TrapColumn_3")
    for number, start, end in ((1, top, upper - 6), (2, lower, 146)):
        name, body, travel = f"column_{number}", Rect(2, start - 40, width, 40), start - end
        picture = stonework.lift(width, body.height).named(f"lift{number}")
        keys = {"isActive": True, "actionDelayTime": 3}
        mover(trap, name, body, picture, Motion.SHUTTLE_DOWN, travel, speed=76, back=1.4, **keys)
    room.ambience("sound/door_grind", (-200, 0, 700, top), 0.35)

    niche = (560, upper, 270, 160)
    room.carve(niche)
    room.secret(niche, entrance=(580, upper))
    secret_view(room, niche, -1)
    room.treasure(36, (750, upper + 44), sprite_filename="bingo.png")
    room.hint(205, (440, upper, 60, 200))
    room.camera((0, upper, 840, 300), look=(150, -10))
    room.camera((0, 60, 840, 930), look=(-60, -10))
    chart(room, 1, 8, area=(-40, 460, 600, 480))
    chart(room, 2, 8, area=(-40, -40, 600, 500))
    chart(room, 1, 9, area=Rect(*niche).grown(20, 30), secret=True)

    dog.jump(room, (-24, top), (-560, 0), Way.SKIP)
    dog.through(room, (100, 0), (100, 340))

    room.paint(BACK, stonework.rack, (62, 0), height=top + 230)
    room.decoration(props.gear(46), (62, top + 230))
    room.paint(BACK, buildings.column, (250, lower), seed=0, height=upper - lower - 40, width=24)
    room.paint(BACK, ornaments.lantern, (500, upper), seed=0)
    room.paint(BACK, ornaments.urns, (650, upper), height=50)
    for at in ((62, 200), (62, 900), (240, 720), (250, 500), (700, upper + 70)):
        room.light(at, 330, themes.SLATE.light)
