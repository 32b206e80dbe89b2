"""Chapter 3, the Rune Halls.

From the porch the way runs east and down, past braziers, glowworms and a quarry, to the riddle of
the egg at the bottom. It climbs a stair and comes back west through guarded rooms to the great lift,
which rises through the middle of the mountain to the king's own chambers.

The game fixes three heights: the riddle's floor lies below y = 150, the guardroom's arrow flies
past (9690, 1288), and the rock falls through y = 1472.
"""

from baker.geometry import Rect
from baker.level.level import Level
from baker.level.plan import Grid
from baker.level.room import Room
from baker.recipe import Output, recipe
from chapters.chapter3 import ascent, descent, lift, looks, palace, parts, riddle

STAGE = 3
SHAFT = (6300, 1400)  # the foot of the great lift


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (12544, 3712), looks.PORCH, Grid(columns=12, rows=5, rooms=27))
    world.rock(world.area)
    _way_down(world)
    riddle.hall(world.room("riddle", (7700, 130), (1540, riddle.ROOF), looks.TOY_HALL))
    _way_up(world)
    _great_lift(world)
    _top(world)
    world.music("sound/music_chapter3", volume=0.7)
    world.bake(out)


def _way_down(world: Level) -> None:
    world.room("well", (150, 1500), (480, 860), looks.WELL)
    porch = world.room("porch", (250, 1450), (1000, 480), looks.PORCH)
    passage = world.room("passage", porch.beyond(), (1800, 380), looks.PASSAGE, below=160)
    grotto = world.room("grotto", passage.beyond(-500), (1250, 960), looks.GROTTO)
    arch = world.room("arch", grotto.beyond(), (1000, 400), looks.CAVE, below=280)
    quarry = world.room("quarry", arch.beyond(-270), (1600, 470), looks.QUARRY, below=160)
    chute = world.room("chute", quarry.beyond(-380), (800, 740), looks.CHUTE, below=180)

    lights = passage.group(parts.BRAZIERS)
    descent.porch(porch)
    descent.passage(passage, lights)
    descent.grotto(grotto, lights.within(grotto))
    descent.arch(arch)
    descent.quarry(quarry)
    descent.chute(chute)


def _way_up(world: Level) -> None:
    painted = world.room("painted", (9240, 130), (1300, 560), looks.PAINTED_HALL)
    stair = world.room("stair", painted.beyond(230), (760, 430), looks.STAIR)
    world.room("stairhead", stair.point((-410, 430)), (1170, 830), looks.STAIRHEAD)
    ascent.painted_hall(painted)
    ascent.stair(stair)
    ascent.armoury(world.room("armoury", stair.beyond(310), (900, 420), looks.ARMOURY))
    ascent.guardroom(world.room("guardroom", (9190, 1213), (940, 410), looks.GUARDROOM, below=60))
    ascent.thorn_gallery(world.room("thorns", (7500, 1546), (1690, 380), looks.THORNS, below=250))


def _great_lift(world: Level) -> None:
    def storey(name: str, height: float, half: float, tall: float, backdrop) -> Room:
        """A room whose origin is in the middle of the shaft."""
        x, y = SHAFT[0], SHAFT[1] + height
        world.room(name, (x - half, y), (2 * half, tall), backdrop)
        return Room(world.plan, (x, y), Rect.standing((0, 0), 2 * half, tall), backdrop)

    hall = storey("dials", 0, lift.HALL_HALF, 560, looks.DIALS)
    gallery = storey("gallery", lift.GALLERY, lift.GALLERY_HALF + 320, 440, looks.GALLERY)
    vault = storey("vault", lift.TOP - 400, lift.VAULT_HALF, 360, looks.VAULT)
    machine = hall.group(parts.LIFT)
    lift.hall(hall, machine)
    lift.gallery(gallery, machine.within(gallery))
    lift.vault(vault, machine.within(vault))


def _top(world: Level) -> None:
    floor = SHAFT[1] + lift.TOP
    sickroom = world.room("sickroom", (SHAFT[0] - 1350, floor), (950, 400), looks.SICKROOM)
    head = world.room("head", sickroom.beyond(), (800, 440), looks.PALACE)
    bridge = world.room("bridge", head.beyond(), (1800, 480), looks.CHASM, below=340)
    palace.sickroom(sickroom)
    palace.lift_head(head)
    palace.bridge(bridge)
    palace.way_down(world.room("way_down", bridge.beyond(-300), (1300, 780), looks.WAY_DOWN))
