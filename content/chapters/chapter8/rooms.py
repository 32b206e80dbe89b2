"""The rooms of the last chapter, each built by the function of its name, and the fog's way."""

from baker.art import buildings, ornaments, props, statues
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.landscape import Death
from baker.level.level import Level
from baker.level.room import Room
from baker.level.site import Group
from chapters import wear
from chapters.chapter8 import fittings
from chapters.chapter8.fittings import CHASE, DOWN, FOG, HEART, METRE, PAST, PUSH_SOUND, UP

# The heart: five pillars rise out of its floor as a stair to the hall's door.
PILLAR_WIDTH, PILLAR_DEPTH, PILLAR_STEP = 130, 600, 132
PILLAR_RISES = (500, 400, 300, 200, 100)  # from the left
PILLAR_SECONDS = 4.0
DOOR_LEDGE = 600
BOX = 100
LEFT_PAD, RIGHT_PAD = 1030, 1780
SHELF, SHELF_LEFT, SHELF_RIGHT = 290, 1150, 1800  # low enough to hang from and drop
THIRD_PAD = 1920

# The pool: eight planks, the fourth and the sixth rotten.
PLANK, PLANKS, ROTTEN = (80, 16), 8, (3, 5)
POOL_LEFT, POOL_DEPTH, WATER_LINE = 900, 166, -19
# The pump's bridge of four platforms bobs over a pit.
PUMP_LEFT, PUMP_WIDTH, PUMP_DEPTH, PUMP_TRAVEL = 200, 600, 300, 90
# Where the fog's left run changes speed, in map pixels: fast from the start and on the clear
# ways, slow at the stone before the wall and over the pump.
LEFT_RUN = ((5500, 200), (4521, 140), (3871, 62), (3471, 180), (2971, 140), (2071, 30))

# The ways into the shaft's mouth and out of its foot are this high: the fog hangs over them.
LOW_WAY = 130
# The way out, and how far its low way runs from the shaft's foot.
WAY_OUT_HEIGHT, FOOT_WAY, WAY_OUT_DROP = 190, 420, 200

# The shaft, entered from the pool room's left end. Its ledges are climbed down into a hang, and
# are far enough apart to leave him room under each.
SHAFT_DROP, SHAFT_WIDTH, SHAFT_SLAB, SHAFT_TURN = 130, 600, 14, 260


def _group(room: Room, name: str) -> Group:
    """A trap's one group, in this room's coordinates, made by whichever room comes first."""
    for layer in room.plan.layers:
        if layer.name == name:
            return Group(room, layer)
    return room.group(name)


def heart(room: Room) -> None:
    """A small room, after all that, and the light is lovely."""
    room.carve((0, 0, 2000, 900))
    room.carve((-900, DOOR_LEDGE, 900, 280))
    room.solid((0, 0, 170, DOOR_LEDGE))
    room.solid((SHELF_LEFT, SHELF - 40, SHELF_RIGHT - SHELF_LEFT, 40))
    start = {"reset": [HEART, *CHASE], "solved": [fittings.PUMP], "dog": (1700, SHELF)}
    room.checkpoint(0, (1450, 0), menu=True, **start)
    room.chart(1)
    # The view ends a little past the right wall, so that the bare rock beyond it does not fill
    # a quarter of the screen by the right pad; above, below and to the left it goes as far as
    # the map does.
    room.camera(zoom=640, look=(0, 140), within=(-5000, 48 - 650, 7060, 2100 - 2 * 48))

    trap = room.group(HEART)
    for n, rise in enumerate(PILLAR_RISES, start=1):
        x = 180 + (n - 1) * PILLAR_STEP + PILLAR_WIDTH / 2
        motion = {"type": UP, "skewOne": rise / METRE, "speed": rise / METRE / PILLAR_SECONDS}
        pillar = props.block(PILLAR_WIDTH, PILLAR_DEPTH, seed=n)
        trap.add(f"m_pKinematic_{n}", (x, -PILLAR_DEPTH / 2), prop=pillar, **motion)
        room.mark(f"pillar{n}", (x, 0))
    crate = {"sprite_filename": props.crate(BOX), "effect_name": PUSH_SOUND, "effect_volum": 1}
    trap.add("left_box", (1250, 1, BOX, BOX), **crate)
    trap.add("right_box", (1520, 1, BOX, BOX), **crate)
    trap.add("trigger_1", (LEFT_PAD, 0, BOX, 20))
    trap.add("trigger_2", (RIGHT_PAD, 0, BOX, 20))
    trap.add("trigger_3", (THIRD_PAD, 0, 60, 20))
    for x, width in ((LEFT_PAD, BOX), (RIGHT_PAD, BOX), (THIRD_PAD, 60)):
        room.decoration(props.plate(width), (x + width / 2, 0))  # the slabs, to be seen
    room.box_stop((LEFT_PAD - 16, 0))
    room.box_stop((RIGHT_PAD + BOX + 16, 0))
    for name, x in (("green_left", LEFT_PAD), ("green_right", RIGHT_PAD)):
        trap.add(name, (x + BOX / 2 - 12, 230, 24, 24), sprite_filename="Rlight.png")
    trap.add("player_pos", Rect.around((1700, SHELF + 50), 40, 100))
    trap.add("black_hole_pos", (THIRD_PAD + 20, 200, 20, 20))
    room.finish((SHELF_LEFT, SHELF, 90, 200), true_end=True)
    for name, x in (("left_pad", LEFT_PAD + BOX / 2), ("right_pad", RIGHT_PAD + BOX / 2)):
        room.mark(name, (x, 0))
    room.mark("third_pad", (THIRD_PAD + 30, 0))
    room.mark("black_door", (SHELF_LEFT + 45, SHELF))
    room.mark("shelf_end", (SHELF_RIGHT - 20, SHELF))
    room.mark("door_ledge", (90, DOOR_LEDGE))

    room.hint(802, (1420, 0, 60, 200))  # where he starts; once a visit
    room.hint(811)
    room.hint(812)
    room.page(51, (1300, 0, 40, 200))
    room.page(52, (1150, 0, 40, 200))
    room.page(53, (1640, 0, 40, 200))
    room.treasure(62, (180 + 2 * PILLAR_STEP + PILLAR_WIDTH / 2, 360))

    past = _group(room, PAST)
    past.add("trigger_animation", (1380, 0, 30, 200))
    for figure, x in (("dog", 1180), ("boy", 1230)):
        shadow = {"animation_name": fittings.SHADOWS[figure], "play_name": "walk_off"}
        past.add(f"{figure}_first_animation_Armature", (x, 60), **shadow, localIndex=42)

    room.paint(Depth.NEAR, buildings.moon_wall, (1000, 380), width=700, height=480)
    room.paint(Depth.NEAR, ornaments.medallion, (1000, 640), radius=140, lit=True)
    room.paint(Depth.BACK, buildings.gate, (SHELF_LEFT + 45, SHELF), width=170, height=230)
    for x in (1060, 1810):
        room.paint(Depth.BACK, ornaments.hanging_lamp, (x + 20, 900), length=300)
    room.light((1000, 560), 520)
    room.light((THIRD_PAD + 30, 160), 200)


def hall(room: Room) -> None:
    """The fog wakes here. Run: the floor breaks, the ceiling throws spears, a wall bars the way."""
    room.carve((0, 0, 2400, 520))
    wear.vault(room, 0, 2400, 520, clear=[(360, 540), (1080, 1220)])  # the wheel, the spears
    room.solid((0, 0, 400, 70))
    room.solid((400, 0, 100, 170))
    room.checkpoint(1, (2250, 0), reset=CHASE, solved=[fittings.PUMP])
    room.treasure(63, (2320, 60))
    room.hint(803, (2280, 0, 40, 200))
    room.chart(2)
    room.camera(zoom=600, look=(-120, 110))

    _group(room, FOG).add("left_fog_begain", (2040, 0, 30, 300))
    room.mark("fog_start", (2055, 0))
    _collapse(room, "RupturePile1", 1500, 300)
    _collapse(room, "RupturePile2", 900, 240)

    arrows = room.group(fittings.ARROWS)
    arrows.add("trigger", (1320, 0, 40, 220))
    for _ in range(2):
        spear = {"type": DOWN, "skewing": 330 / METRE, "speed": 12}
        arrows.add("arrow", (1150, 420), prop=props.block(14, 150), **spear)
    room.mark("spears", (1150, 0))

    stone = room.group(fittings.STONE)
    box = props.crate(BOX).made_of(density=2)
    stone.stand("_box", (650, 0), box, effect_name=PUSH_SOUND, effect_volum=1)
    rotation = {"Action_Type": 6, "angleSpeed": 0.7, "isActive": True}
    stone.add("column_1", (450, 400), prop=props.gear(70), **rotation)
    room.mark("wall", (500, 0))
    room.mark("wall_top", (450, 170))
    room.mark("hall_end", (200, 70))

    for x in (300, 1100, 1900):
        room.paint(Depth.NEAR, statues.guardian, (x, 0), height=300)
    room.paint(Depth.BACK, ornaments.bones, (1700, 0))
    room.paint(Depth.BACK, ornaments.bones, (760, 0), size=40)
    room.light((2300, 300), 300)


def _collapse(room: Room, node: str, left: float, width: float) -> None:
    """Floor over a shallow pit that drops stone by stone once the boy is on it."""
    room.carve((left, -90, width, 90))
    piles = room.group("collapse8", node=node)
    piles.add("road", (left, -20, width, 20))
    count = round(width / 60)
    for n in range(count):
        slab = props.block(width / count - 2, 40, seed=n)
        piles.add("stone", (left + width / count * (n + 0.5), -20), prop=slab, rotation=0)
    piles.add("_dust", (left + width / 2, -20), animation_name="effect1", isVisible=False)
    room.mark(node.lower(), (left, 0))


def pool_room(room: Room) -> None:
    """Planks float on dark water, and a bridge of platforms bobs over a pit."""
    room.carve((0, 0, 1800, 560))
    room.chart(3)
    room.camera(zoom=600, look=(-120, 110))
    room.hint(804, (1640, 0, 40, 200))

    room.solid((0, LOW_WAY, PUMP_LEFT, 560 - LOW_WAY))  # the low way to the shaft's mouth
    pool = room.group(fittings.POOL)
    width, thickness = PLANK
    right = POOL_LEFT + PLANKS * width
    room.carve((POOL_LEFT, -POOL_DEPTH, PLANKS * width, POOL_DEPTH))
    planks = {f"sprite{n}": props.plank(width, thickness, n in ROTTEN, n) for n in range(PLANKS)}
    first = (POOL_LEFT, -thickness, width, thickness)
    pool.add("third", first, type=PLANKS, fixture_density=0.4, **planks)
    water = Rect.between(POOL_LEFT, -POOL_DEPTH, right, WATER_LINE)
    pool.add("water3", water, water_json="heartWater", water_count=PLANKS * width // 128)
    pool.add("block", (POOL_LEFT + 20, -thickness - 33, PLANKS * width - 40, 30))
    pool.add("dead", (POOL_LEFT, -POOL_DEPTH, PLANKS * width, 56))
    # The dark water laps at the planks.
    room.ambience("sound/amb_lapping", water.grown(300), 0.6)
    for n in range(PLANKS):
        room.mark(f"plank{n}", (POOL_LEFT + (n + 0.5) * width, 0))
    room.mark("pool_left", (POOL_LEFT, 0))

    pump = room.group(fittings.PUMP)
    room.carve((PUMP_LEFT, -PUMP_DEPTH, PUMP_WIDTH, PUMP_DEPTH))
    room.deadly((PUMP_LEFT, -PUMP_DEPTH, PUMP_WIDTH, 60), Death.LOST_FOOTING)
    step = PUMP_WIDTH / 4
    for n in range(4):
        motion = {"type": DOWN, "skewing": PUMP_TRAVEL / METRE, "speed": 1.0}
        deck = props.block(step - 10, 40, seed=n)
        pump.add(f"platform{n + 1}", (PUMP_LEFT + step * (n + 0.5), -20), prop=deck, **motion)
    _seesaws(room, pump)
    room.mark("pump_right", (PUMP_LEFT + PUMP_WIDTH, 0))
    room.mark("pump_left", (PUMP_LEFT, 0))
    room.mark("rim", (60, 0))

    room.paint(Depth.NEAR, statues.head, (1240, -30), height=360, lit=True)
    room.paint(Depth.NEAR, buildings.column, (500, -PUMP_DEPTH), height=760, width=50)
    room.light((1240, 200), 360)


def _seesaws(room: Room, pump) -> None:
    """The pump's two weights rest on a shelf out of reach; they drive nothing any more."""
    top = 380
    room.solid((PUMP_LEFT + 20, top - 40, PUMP_WIDTH - 40, 40))
    for side, x in (("left", PUMP_LEFT + 160), ("right", PUMP_LEFT + 440)):
        name = f"{side}Seesaw"
        pump.add(name, (x, top + 9), prop=props.block(220, 18))
        outwards = -1 if side == "left" else 1
        box = props.crate(60).made_of(density=1.6)
        pump.stand(f"{name}Box", (x + outwards * 70, top + 18), box, effect=PUSH_SOUND)
        for stop, way in (("BL", -1), ("BR", 1)):
            area = Rect.standing((x + way * 116, top + 18), 12, 44)
            pump.add(f"{name}{stop}Block", area, type=14, effect="sound/stone_knock")


def shaft(room: Room) -> None:
    """Ledges down a well, right and left by turns, each climbed down from its end onto the next,
    under which the last leaves him room to turn; the fog falls after."""
    rim = 600
    room.carve((0, 0, SHAFT_WIDTH, rim + 500))
    for n, top in enumerate(range(rim - SHAFT_DROP, 0, -SHAFT_DROP)):
        left, right = (SHAFT_TURN, SHAFT_WIDTH) if n % 2 == 0 else (0, SHAFT_WIDTH - SHAFT_TURN)
        room.solid((left, top - SHAFT_SLAB, right - left, SHAFT_SLAB))
        room.mark(f"ledge{n}", ((left + right) / 2, top))
    room.chart(4)
    # Its right edge stops short of where the first front stands, whose lowest corner has no edge.
    room.camera(zoom=500, look=(0, -60), within=(-150, -600, SHAFT_WIDTH + 240, 2400))
    room.hint(805, (560, rim, 40, 200))
    room.paint(Depth.NEAR, buildings.column, (60, 0), height=rim + 400, width=44)


def way_out(room: Room) -> None:
    """A long low way back under the rooms, where the walls remember. Both fronts stop over its
    start, in the rock: the low way from the shaft's foot runs on under the right side of the one
    and the left side of the other, and steps lead down from it to where the camera no longer
    reaches the bottom of the first."""
    upper = WAY_OUT_DROP
    room.carve((0, upper, FOOT_WAY + 180, WAY_OUT_HEIGHT))
    room.solid((0, upper + LOW_WAY, FOOT_WAY, WAY_OUT_HEIGHT - LOW_WAY))
    room.carve((FOOT_WAY + 180, 0, 240, upper + WAY_OUT_HEIGHT))  # the steps
    room.carve((FOOT_WAY + 420, 0, 2400 - FOOT_WAY - 420, WAY_OUT_HEIGHT))
    for n in range(1, 4):
        room.solid((FOOT_WAY + 120 + 60 * n, 0, 60, upper - upper / 4 * n))
    room.checkpoint(2, (FOOT_WAY + 100, upper))
    room.chart(5)
    room.treasure(64, (1200, 40))
    room.treasure(72, (1900, 40))
    room.finish((2300, 0, 80, WAY_OUT_HEIGHT - 20))
    room.mark("exit", (2340, 0))

    past = _group(room, PAST)
    past.add("trigger", (950, 0, 30, 200))
    for figure, x in (("boy", 1250), ("dog", 1210)):
        memory = {"animation_name": fittings.SHADOWS[figure], "play_name": "pass"}
        past.add("Animation_First_Start", (x, 60), **memory, localIndex=fittings.SHADOW_Z)
    past.add("trigger", (1550, 0, 30, 200))
    for figure, x in (("boy", 1850), ("dog", 1810)):
        memory = {"animation_name": fittings.SHADOWS[figure], "play_name": "pass"}
        past.add("Animation_First_Start", (x, 60), **memory, localIndex=fittings.SHADOW_Z)

    column = {"height": WAY_OUT_HEIGHT - 10, "width": 40}
    room.paint(Depth.NEAR, buildings.column, (400, upper), **column)
    for x in (1400, 2100):
        room.paint(Depth.NEAR, buildings.column, (x, 0), **column)
    room.shaft((2320, WAY_OUT_HEIGHT), 300, 120)
    room.light((2340, 120), 300)


def fog(world: Level, rooms: dict[str, Room]) -> None:
    """Where the fog changes speed, turns down the shaft, and gives up. Each rectangle is met by
    the front's box, which reaches 510 px from its centre."""
    pool, shaft_room = rooms["pool_room"], rooms["shaft"]

    def band(x: float, speed: float) -> None:
        """Across the left front's way, in map pixels, tall enough for any height of the camera.
        The front meets it as its killing edge comes within 71 px."""
        world.add("black_fog_opraotion", (x, 400, 10, 1600), speed=speed, isActive=False)

    # It gains on him where the way is clear, and falls back where it is hard.
    for x, speed in LEFT_RUN:
        band(x, speed)
    band(pool.point((PUMP_LEFT + PUMP_WIDTH + 100, 0))[0], 0)  # turns, having passed the pump
    rim = 600
    # Its kill reaches 520 px to the left of this and 439 to the right: over the whole shaft. Its
    # straight right side stands over the rock of the low ways beside the shaft.
    centre = SHAFT_WIDTH / 2 - 20
    # It comes into sight just over the head of a boy who waits at the rim, and stops just over
    # the head of one who has reached the bottom: its picture reaches 183 px beyond where it kills.
    _group(shaft_room, FOG).add("fog_down_init_pos", (centre, rim + 620, 10, 10))
    for y, speed in ((rim + 300, 40), (110, 0)):
        world.add(
            "black_fog_opraotion",
            shaft_room.rect((centre - 100, y, 200, 10)),
            speed=speed,
            isActive=False,
        )
