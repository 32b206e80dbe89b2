"""Chapter 5, the turning rooms. Five chambers turn over on their axles, each once the groove of
the one before is open; between them lie two doors and a hall of blades. The way climbs from the
threshold to the last room, where a lift carries the boy out."""

from baker.art import buildings, ornaments, props, statues
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.level import Level
from baker.level.plan import Grid, Way
from baker.level.room import Room
from baker.level.site import Group
from baker.recipe import Output, recipe
from chapters.chapter5 import looks, things
from chapters.waymarks import hint, page

STAGE = 5
GRID = Grid(columns=23, rows=2, rooms=25)
METRE = 32
UP, DOWN = 0, 1
CLOCKWISE = 4
PUSH_SOUND = "sound/4Stmt01"
LIFE_SIZE = 496

ROOMS = ("S5FristRoom", "S5SecondRoom", "S5ThirdRoom", "S5ForthRoom")


def _solved(rooms: int, box_door: bool = False) -> list[str]:
    return [*ROOMS[:rooms], *(["S5BoxDoor"] if box_door else [])]


class Chapter:
    """The map, and what every turning room needs of it."""

    def __init__(self, world: Level):
        self.world = world

    def turning(self, room: Room, name: str, line: float, **keys) -> Group:
        """A room's trap, which turns about the line `line` above the room's floor."""
        centre = self.world.area.top - room.point((0, line))[1]
        return room.group(name, center=round(centre), **keys)


def pier(
    room: Room, left: float, bottom: float, width: float, height: float, bays: int = 1
) -> None:
    """A built mass of the given box, opened by a row of windows between its legs, so that it
    reads as masonry and not as a black block. Its top, its outer faces and its sill are whole;
    the windows are shut in on every side, and nothing can get into them."""
    sill, cap, leg, corbel = 30, 56, 30, 22
    top = bottom + height
    room.solid((left, bottom, width, sill))
    room.solid((left, top - cap, width, cap))
    bay = (width - leg) / bays
    for n in range(bays + 1):
        room.solid((left + n * bay, bottom + sill, leg, height - sill - cap))
    lintel = top - cap
    for n in range(bays):
        inner_left, inner_right = left + n * bay + leg, left + (n + 1) * bay
        room.solid(
            [(inner_left, lintel), (inner_left, lintel - corbel), (inner_left + corbel, lintel)]
        )
        room.solid(
            [(inner_right, lintel), (inner_right - corbel, lintel), (inner_right, lintel - corbel)]
        )


def lever(trap: Group, x: float, floor: float = 0) -> None:
    trap.add(
        "oospedestal",
        (x, floor + things.LEVER_HEIGHT),
        sprite_filename=things.lever_housing(),
        effect="sound/5Sfz01",
        volume=1,
    )
    knob = {"distance": things.KNOB_TRAVEL, "time": 0.4}
    trap.add(
        "oospeleft", (x, floor + things.LEVER_HEIGHT + 16), sprite_filename=things.knob(), **knob
    )


def cover(trap: Group, suffix: str, centre, treasure: int | None = None, **keys) -> None:
    x, y = centre
    base = {"sprite_filename": things.cover_base(), "type": things.groove()}
    trap.add(f"opedestal{suffix}", (x, y), effect="sound/5Skg01", volume=1, **base | keys)
    halves = {"sprite_filename": things.lid(), "distance": things.LID_TRAVEL, "time": 0.5}
    trap.add(f"opeleft{suffix}", (x - 12, y + 2), **halves)
    trap.add(f"operight{suffix}", (x + 12, y + 2), **halves)
    if treasure:
        trap.add(
            "treasure",
            Rect.around((x, y), 40, 40),
            id=treasure,
            getway=1,
            specific_parameter=0,
            tag=0,
            relate_bubble=0,
            isButton=False,
            sprite_filename="",
            sprite_tag=1000 + treasure,
        )


def dust(trap: Group, room: Room, ceiling: float, xs) -> None:
    for n, x in enumerate(xs):
        trap.add("dust", (x, ceiling - 30), animation_name="effect1", type=n % 3, d_scale=1.4)


def threshold(room: Room) -> None:
    """A quiet hall to begin in, with the first page and a treasure on a plinth. A hollow behind
    the left wall hides another."""
    room.carve((0, 0, 1100, 420))
    room.solid((560, 0, 160, 96))
    room.checkpoint(1, (140, 0), menu=True, reset=["S5FristRoom"])
    room.treasure(42, (640, 140))
    page(room, 30, (900, 0))
    room.chart(1, 2)
    room.dog_area(10, 550)
    room.dog_area(570, 710, 96)
    room.dog_area(730, 1090)
    room.dog_crossing((530, 0), (590, 96))
    room.dog_crossing((690, 96), (750, 0))

    hollow = (-280, 0, 280, 170)
    room.carve(hollow)
    room.secret(hollow, entrance=(-20, 0))
    room.chart(24, area=hollow, secret=True)
    room.treasure(69, (-70, 100))
    room.light((-110, 90), 260)
    room.paint(Depth.BACK, ornaments.lantern, (40, 0), seed=0)

    room.paint(Depth.NEAR, buildings.gate, (350, 0), width=520, height=360)
    room.paint(Depth.NEAR, statues.guardian, (1000, 0), height=300, lit=True)
    room.mark("plinth", (560, 0))


def first_room(room: Room, chapter: Chapter) -> None:
    """The shelf is out of reach until the room turns it down to the box's height."""
    line, ledge = 300, 280
    room.carve((0, 0, 1300, 600))
    pier(room, 1060, 0, 240, ledge)
    trap = chapter.turning(room, "S5FristRoom", line)
    lever(trap, 450)
    cover(trap, "", (120, 14))
    cover(trap, "1", (1150, line), treasure=28)
    trap.stand("box1", (560, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    trap.add("plat1", (980, 440), prop=things.slab(160))
    dust(trap, room, 600, (300, 700, 1100))
    hint(room, 501, (360, 0))
    hint(room, 502, (760, 0))
    room.chart(3, 4)
    room.frame((0, -20, 1300, 640))
    room.dog_area(10, 1050)
    room.mark("lever1", (430, 0))
    room.mark("shelf1", (900, 0))
    room.mark("cover1", (1150, ledge))

    room.paint(Depth.NEAR, ornaments.medallion, (650, line), radius=150, lit=True)
    room.paint(Depth.BACK, ornaments.urn, (40, 0))


def passage(room: Room) -> None:
    """From the first room's shelf down to the floor of the second."""
    room.carve((0, 0, 800, 560))
    pier(room, 0, 0, 500, 280, bays=3)
    room.treasure(43, (420, 324))
    page(room, 31, (300, 280))
    room.chart(5)
    room.dog_area(10, 490, 280)
    room.dog_area(510, 790)
    room.dog_crossing((470, 280), (540, 0), Way.SKIP)
    room.mark("passage_edge", (500, 280))
    room.checkpoint(2, (650, 0), menu=True, solved=_solved(1), reset=["S5SecondRoom*group0"])
    room.paint(Depth.NEAR, statues.head, (650, 0), height=300, lit=True)
    room.paint(Depth.BACK, ornaments.urn, (250, 30), height=70)


def second_room(room: Room, chapter: Chapter) -> None:
    """Upside down, the lift rises if the box waits on its mark when the room turns. It carries the
    boy to a groove that lay inside the rock while the room stood upright."""
    line, tower, shelf = 360, 368, 592
    room.carve((0, 0, 1400, 720))
    pier(room, 300, 0, 220, tower)
    # The shelf roofs a hollow that nobody reaches; the groove lies in its plinth.
    slab, column = 44, 50
    room.solid((680, 0, column, shelf))
    room.solid((680, shelf - slab, 720, slab))
    for x in (680 + column, 1000, 1240):
        room.solid([(x, shelf - slab), (x + 34, shelf - slab), (x, shelf - slab - 34)])
    room.solid((1170, 0, 180, 150))
    room.solid((1195, 150, 130, 50))
    room.light((980, 260), 320)
    room.ladder((280, 0), tower + 20, kind=1)
    trap = chapter.turning(room, "S5SecondRoom", line)
    lever(trap, 510, tower)
    # Upright the groove lies in the rock; the turn brings it out onto the shelf.
    groove = (1260, 2 * line - (shelf + 14))
    cover(trap, "1", groove, treasure=29, flip_axisY=2 * (line - groove[1]))
    trap.stand("box1", (60, 0), props.crate(72), effect=PUSH_SOUND, volume=1)
    trap.add("plat2", (600, line), prop=things.slab(160), type=DOWN, distance=7, speed=0.5)
    trap.add("plat2Tri", Rect.standing((60, 0), 50, 40))
    trap.add("plat2TriUp", Rect.standing((160, 0), 50, 40))
    dust(trap, room, 720, (150, 600, 1100))
    hint(room, 503, (230, 0))
    hint(room, 505, (120, 0))
    room.chart(6, 7)
    room.frame((0, -20, 1400, 760))
    room.dog_area(10, 290)
    room.dog_area(690, 1390, shelf)
    room.dog_crossing((260, 0), (720, shelf), Way.SKIP)
    room.mark("mark2", (160, 0))
    room.mark("tower2", (420, tower))
    room.mark("lift2", (600, tower))
    room.mark("shelf2", (1200, shelf))
    room.mark("cover2", (1260, shelf))

    room.paint(Depth.NEAR, ornaments.medallion, (1000, line), radius=170, lit=True)
    room.paint(Depth.BACK, ornaments.chain, (600, 720), length=340)
    # A bell in the tower's window, and a lamp that lights the hollow under the shelf.
    room.paint(Depth.BACK, ornaments.bell, (410, tower - 56), length=90, size=70)
    room.paint(Depth.BACK, ornaments.hanging_lamp, (790, shelf - slab), length=210)
    room.paint(Depth.BACK, ornaments.lantern, (1260, 200), height=80, seed=0)


def doors(room: Room) -> None:
    """Two doors that the lever or a plate opens, and that shut again behind the boy."""
    room.carve((0, 0, 1200, 420))
    trap = room.group("S5TwoDoors")
    lever(trap, 380)
    gate = props.door(40, 220)
    motion = {"type": UP, "distance": 7, "speed": 3}
    trap.stand("leftdoor", (560, 0), gate, **motion)
    trap.stand("rightdoor", (660, 0), gate, **motion)
    trap.plate("pedal1", (240, 0), rises=True)
    trap.plate("pedal2", (880, 0), rises=True)
    trap.add("closedoor", Rect.standing((1000, 0), 40, 200))
    page(room, 32, (1120, 0))
    room.chart(8)
    room.dog_area(10, 1190)
    room.mark("lever_doors", (350, 0))
    room.paint(Depth.NEAR, buildings.gate, (610, 0), width=420, height=340)


def third_room(room: Room, chapter: Chapter) -> None:
    """Each plate moves the far pillar. Upright, the right one is a step to the way out; turned
    over, the left one is a step to the groove."""
    line, exit_ledge = 320, 240
    room.carve((0, 0, 1400, 640))
    pier(room, 1200, 0, 200, exit_ledge)
    groove = (700, 640 - 170)
    trap = chapter.turning(room, "S5ThirdRoom", line)
    lever(trap, 550)
    cover(trap, "1", groove, treasure=30, flip_axisY=2 * (line - groove[1]))
    # The left pillar hangs in the roof until the room is turned; then it rises from the floor.
    trap.add(
        "leftPst",
        (700, 690),
        prop=things.pillar(100, 100),
        type=DOWN,
        distance=100 / METRE,
        speed=1.2,
    )
    trap.add(
        "rightPst",
        (1140, -60),
        prop=things.pillar(100, 120),
        type=UP,
        distance=120 / METRE,
        speed=1.2,
    )
    plate = {"rises": True, "width": 96}
    trap.plate("tread1", (400, 0), **plate)
    trap.plate("tread2", (900, 0), **plate)
    dust(trap, room, 640, (250, 700, 1150))
    room.checkpoint(3, (80, 0), menu=True, solved=_solved(2), reset=["S5ThirdRoom"])
    hint(room, 506, (330, 0))
    room.chart(9, 10)
    room.frame((0, -20, 1400, 680))
    room.dog_area(10, 1190)
    room.dog_area(1210, 1390, exit_ledge)
    room.dog_crossing((1160, 0), (1240, exit_ledge), Way.SKIP)
    room.mark("lever3", (530, 0))
    room.mark("tread1", (400, 0))
    room.mark("tread2", (900, 0))
    room.mark("pillar_left", (700, 0))
    room.mark("pillar_right", (1140, 0))
    room.mark("exit3", (1300, exit_ledge))

    room.paint(Depth.NEAR, ornaments.medallion, (700, line), radius=160, lit=True)
    room.paint(Depth.NEAR, buildings.pagoda, (260, 0), height=440)


def box_door(room: Room) -> None:
    """The door stays up while the dog sits on its plate; the box it lets through is the step up
    the wall beyond."""
    wall = 160
    room.carve((0, 0, 1500, 420))
    pier(room, 1100, 0, 400, wall, bays=2)
    trap = room.group("S5BoxDoor")
    trap.stand("leftdoor", (850, 0), props.door(44, 230), type=UP, distance=7.5, speed=2)
    trap.plate("pedal", (520, 0), rises=True)
    trap.stand("box1", (660, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    trap.add("boxTrigger", Rect.standing((1060, 0), 60, 60))
    trap.add("box1Break", Rect.standing((1064, 0), 72, 72))
    trap.add("dogTrigger", Rect.standing((1300, wall), 60, 120))
    room.dog_call(1, Rect.standing((520, 0), 40, 140))
    room.checkpoint(4, (120, 0), menu=True, solved=_solved(3), reset=["S5BoxDoor"])
    hint(room, 507, (440, 0))
    hint(room, 508, (760, 0))
    page(room, 33, (1440, wall))
    room.treasure(44, (1380, wall + 44))
    room.chart(11, 12)
    room.frame((0, -20, 1500, 460))
    room.dog_area(10, 1090)
    room.dog_area(1110, 1490, wall)
    room.dog_crossing((1050, 0), (1140, wall), Way.SKIP)
    room.mark("pedal", (520, 0))
    room.mark("door", (850, 0))
    room.mark("wall", (1100, 0))
    room.paint(Depth.NEAR, statues.guardian, (300, 0), height=320, lit=True)


def fourth_room(room: Room, chapter: Chapter) -> None:
    """Two chasms, each under a beam. A tread swings the first level; only two turns of the room
    swing the second. The groove rides on the hand of a great dial, which comes down within reach
    at the first turn and bars the way until the second."""
    line, depth = 320, 300
    room.carve((0, 0, 1800, 640))
    for left in (300, 1300):
        room.carve((left, -depth, 300, depth))
        room.deadly((left, -depth, 300, 60))
    trap = chapter.turning(room, "S5ForthRoom", line)
    lever(trap, 700)
    beam = things.slab(24, 340)
    trap.add(
        "plat1", (450, -14), prop=beam, type=CLOCKWISE, speed=0.8, angle1=90, angle2=180, angle3=270
    )
    trap.add(
        "plat2",
        (1450, -14),
        prop=beam,
        type=CLOCKWISE,
        speed=0.8,
        angle1=45,
        angle2=90,
        angle3=135,
    )
    pivot, hand = (1150, 330), things.hand(300, 24)
    trap.add(
        "plat3",
        pivot,
        prop=hand,
        type=CLOCKWISE,
        speed=2,
        angle1=90,
        angle2=180,
        angle3=270,
    )
    trap.add(
        "plat4",
        (900, 520),
        prop=things.disc(60),
        type=CLOCKWISE,
        speed=2,
        angle1=90,
        angle2=180,
        angle3=270,
    )
    # Under the hand's tip; the dial shows it a tenth of the hand and half its width off.
    shift = (0.1 * hand.size[0], 0.5 * hand.size[1])
    cover(trap, "1", (pivot[0] + 240 + shift[0], pivot[1] - 30 + shift[1]), treasure=31)
    trap.add("trigger1", Rect.standing((250, 0), 40, 100))
    dust(trap, room, 640, (200, 900, 1600))
    room.checkpoint(5, (100, 0), menu=True, solved=_solved(3, True), reset=["S5ForthRoom"])
    hint(room, 509, (200, 0))
    room.chart(13, 14, 15)
    room.frame((0, -depth, 1800, 640 + depth))
    room.dog_area(10, 290)
    room.dog_area(610, 1290)
    room.dog_area(1610, 1790)
    room.dog_crossing((270, 0), (640, 0), Way.SKIP)
    room.dog_crossing((1270, 0), (1640, 0), Way.SKIP)
    room.mark("lever4", (670, 0))
    room.mark("tread4a", (250, 0))
    room.mark("chasm1", (300, 0))
    room.mark("chasm2", (1300, 0))
    room.mark("dial", (pivot[0] - 40, 0))
    room.paint(Depth.NEAR, ornaments.medallion, (900, line + 40), radius=190, lit=True)
    room.paint(Depth.NEAR, statues.tortoise, (1700, 0), height=230)


def blades(room: Room) -> None:
    """Three saws rise and fall across the way. Pass each while it is up."""
    room.carve((0, 0, 1500, 480))
    trap = room.group("S5GlobleTable")
    for n, (x, radius, wait) in enumerate(((450, 38, 1.6), (800, 40, 1.4), (1150, 42, 1.8))):
        name = f"blade_{'abc'[n]}"
        saw = things.blade(radius).named(name)
        trap.add(
            f"table{n + 1}",
            (x, radius + 2),
            prop=saw,
            type=UP,
            table_skew=5.5,
            table_speed=2.5,
            table_rtime=0.5,
            table_odelay=1.8,
            table_ddelay=wait,
        )
        room.mark(f"before_{'abc'[n]}", (x - 130, 0))
    room.checkpoint(6, (120, 0), menu=True, solved=_solved(4, True))
    hint(room, 510, (260, 0))
    page(room, 34, (1420, 0))
    room.treasure(45, (980, 40))
    room.chart(16, 17, 18)
    room.frame((0, -20, 1500, 520))
    room.dog_area(10, 1490)
    for x in (300, 980):
        room.paint(Depth.NEAR, buildings.column, (x, 0), height=480, width=50)


def gallery(room: Room) -> None:
    """A cave on the way to the last room: down into a hollow where a page lies, up again, and
    past a block with a hollow in it."""
    dip = -200
    room.carve((0, 0, 2000, 420))
    room.cave((0, 0), (220, 0), (470, dip + 40), (620, dip), (760, dip), (960, 0), height=300)
    hollow = (1150, 0, 250, 106)
    room.solid((1000, 0, 150, 120))
    room.solid((1150, 106, 250, 14))
    room.secret(hollow, entrance=(1380, 0))
    room.chart(25, area=hollow, secret=True)
    room.treasure(46, (1230, 44))
    page(room, 35, (690, dip))
    room.chart(19, 20)
    room.dog_area(10, 990, dip, 0)
    room.dog_area(1410, 1990)
    room.dog_crossing((970, 0), (1440, 0), Way.SKIP)
    room.mark("dip", (690, dip))
    room.mark("block", (1000, 0))
    room.mark("past_block", (1450, 0))
    for x in (300, 1800):
        room.paint(Depth.NEAR, statues.head, (x, 0), height=280, lit=True)


def fifth_room(room: Room, chapter: Chapter) -> None:
    """The box lies in the lift's groove. Pushed out to the left, it lets the lift go up, with the
    boy on it, to a landing where the lever is. The way out lies higher still: only the room's turn
    lifts the flagstone at the landing's end into a step."""
    line, ledge, exit_top, wall = 278, 240, 440, 760
    lift_depth = 24
    # The turn mirrors the risen lift about the line: its top then stands this high.
    turned_lift = 2 * line - (ledge - lift_depth)
    room.carve((0, 0, 1000, 600))
    room.carve((200, -lift_depth, 300, lift_depth))  # the lift's bed
    pier(room, 500, 0, 500, ledge, bays=2)
    pier(room, wall, ledge, 1000 - wall, exit_top - ledge)
    # For a boy who has come down to the floor without the lift: he climbs it and jumps right, onto
    # the risen lift or, once the room has turned, onto the turned one. It stands clear of the
    # turned lift's corner, which would stop his head, and he cannot climb off its top. While the
    # lift is down the ladder leads nowhere: the landing lies far beyond its top.
    room.ladder((170, 0), turned_lift + 40, kind=3)
    trap = chapter.turning(room, "S5FifthRoom", line)
    lever(trap, 545, ledge)
    trap.add(
        "padel1",
        (350, -lift_depth / 2),
        prop=things.tray(300, lift_depth),
        type=UP,
        distance=ledge / METRE,
        speed=0.6,
    )
    trap.stand("box1", (400, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    # Set flush into the landing; the turn raises it by twice its depth below the line.
    stone = things.PLATFORM_THICKNESS
    trap.add("plat1", (wall - 80, ledge - stone / 2), prop=things.slab(160))
    trap.add("trigger", Rect.standing((880, exit_top), 60, 100))
    dust(trap, room, 600, (200, 700))
    room.checkpoint(7, (60, 0), menu=True, solved=_solved(4, True), reset=["S5FifthRoom"])
    hint(room, 511, (170, 0))
    room.chart(21, 22)
    room.frame((0, -20, 1000, 640))
    room.dog_area(10, 490)
    room.dog_area(510, wall - 10, ledge)
    room.dog_area(wall + 10, 990, exit_top)
    room.dog_crossing((470, 0), (540, ledge), Way.SKIP)
    room.dog_crossing((wall - 40, ledge), (wall + 40, exit_top), Way.SKIP)
    room.mark("groove5", (400, 0))
    room.mark("lift5", (300, 0))
    room.mark("ladder5", (170, 0))
    room.mark("ledge5", (600, ledge))
    room.mark("lever5", (545, ledge))
    room.mark("stone5", (wall - 80, ledge))
    room.mark("exit5", (880, exit_top))
    room.paint(Depth.NEAR, ornaments.medallion, (380, line + 120), radius=150, lit=True)
    # Lamps in the windows of the landing and of the way out above it.
    for at in ((632, 30), (867, 30), (880, ledge + 30)):
        room.paint(Depth.BACK, ornaments.lantern, at, height=84, seed=0)


def way_out(room: Room) -> None:
    room.carve((0, 0, 1200, 420))
    page(room, 36, (300, 0))
    room.finish((900, 0, 100, 200))
    room.chart(23)
    room.dog_area(10, 1190)
    room.mark("finish", (950, 0))
    room.paint(Depth.NEAR, buildings.gate, (950, 0), width=480, height=380)


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (17000, 2400), looks.HALL, GRID)
    world.rock(world.area)
    chapter = Chapter(world)
    rooms = {
        "threshold": world.room("threshold", (500, 500), (1100, 420), looks.HALL),
        "first_room": world.room("first_room", (1600, 500), (1300, 600), looks.TURNING),
        "passage": world.room("passage", (2900, 500), (800, 560), looks.HALL),
        "second_room": world.room("second_room", (3700, 500), (1400, 720), looks.TURNING),
        "doors": world.room("doors", (5100, 1092), (1200, 420), looks.HALL),
        "third_room": world.room("third_room", (6300, 1092), (1400, 640), looks.TURNING),
        "box_door": world.room("box_door", (7700, 1332), (1500, 420), looks.HALL),
        "fourth_room": world.room("fourth_room", (9200, 1492), (1800, 640), looks.TURNING, 300),
        "blades": world.room("blades", (11000, 1492), (1500, 480), looks.HALL),
        "gallery": world.room("gallery", (12500, 1492), (2000, 420), looks.CAVE),
        "fifth_room": world.room("fifth_room", (14500, 1492), (1000, 600), looks.TURNING),
        "way_out": world.room("way_out", (15500, 1932), (1200, 420), looks.HALL),
    }
    threshold(rooms["threshold"])
    first_room(rooms["first_room"], chapter)
    passage(rooms["passage"])
    second_room(rooms["second_room"], chapter)
    doors(rooms["doors"])
    third_room(rooms["third_room"], chapter)
    box_door(rooms["box_door"])
    fourth_room(rooms["fourth_room"], chapter)
    blades(rooms["blades"])
    gallery(rooms["gallery"])
    fifth_room(rooms["fifth_room"], chapter)
    way_out(rooms["way_out"])
    _join(world, rooms)
    world.music("sound/music_chapter5", volume=0.8)
    world.bake(out)


# Where the dog comes into each room and leaves it, on the floors of its areas there.
DOG_WAY = {
    "threshold": ((40, 0), (1060, 0)),
    "first_room": ((40, 0), (1020, 0)),
    "passage": ((40, 280), (760, 0)),
    "second_room": ((40, 0), (1360, 592)),
    "doors": ((40, 0), (1160, 0)),
    "third_room": ((40, 0), (1360, 240)),
    "box_door": ((40, 0), (1460, 160)),
    "fourth_room": ((40, 0), (1760, 0)),
    "blades": ((40, 0), (1460, 0)),
    "gallery": ((40, 0), (1960, 0)),
    "fifth_room": ((40, 0), (960, 440)),
    "way_out": ((40, 0), (1160, 0)),
}


def _join(world: Level, rooms: dict[str, Room]) -> None:
    """The dog's way from room to room: he is brought along wherever the boy climbs."""
    order = list(rooms)
    for before, after in zip(order, order[1:]):
        start = world.local(rooms[before].point(DOG_WAY[before][1]))
        end = world.local(rooms[after].point(DOG_WAY[after][0]))
        world.dog_crossing(start, end, Way.JUMP if start[1] == end[1] else Way.SKIP)
