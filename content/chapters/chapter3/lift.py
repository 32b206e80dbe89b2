"""The great lift: the hall of the four dials, the gallery of suns and moons, and the vault above.

All three count x from the middle of the lift's shaft.
"""

from baker.art import buildings, ornaments, props, statues
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import machines, motifs, parts
from chapters.chapter3.parts import LIFT, RIDDLE, casket
from chapters.waymarks import hint, page

GALLERY, TOP = 600, 1560  # above the hall's floor
HALL_HALF, GALLERY_HALF, VAULT_HALF = 1000, 760, 520
SHAFT = machines.DECK_WIDTH + 4
DECK_LIP = 5  # by which it stands proud of a floor, so that boy and dog touch it
RISE_SPEED = 3.75  # 4 pixels a frame, which divides both heights
RISE_SECONDS = 5

# Each dial's middle, the turn that opens it, and its word: "will not see morning".
DIALS = ((-700, 135, "不"), (-330, 180, "见"), (330, 135, "天"), (700, 90, "明"))
DIAL_TRAVEL = 90
SHELF = 190
INNER, OUTER = 470, 620  # the ends of the gallery's rails


def hall(room: Room, lift: Group) -> None:
    """Each box turns its wheel an eighth at either end of its rail."""
    room.carve(Rect.between(-HALL_HALF, 0, HALL_HALF, 520))
    room.carve(Rect.standing((0, 500), SHAFT, TOP - 500))
    dials = [f"{LIFT}/Turntable{n}" for n in range(1, 5)]
    room.checkpoint(8, (930, 0), menu=True, reset=dials, menu_solved=[RIDDLE], dog=(975, 0))
    for number, (x, step, word) in enumerate(DIALS, start=1):
        _dial(room, lift, number, x, step, word)

    # The lift stops in the first frame past a height, so these fall just short.
    stops = {"skewOne": (GALLERY - 1) / 32, "skewTwo": (TOP - 1) / 32}
    tail = machines.pillar(44, 640)
    deck = machines.deck(DECK_LIP)
    lift.add(
        "platform", (0, DECK_LIP), prop=deck, type=0, speed=RISE_SPEED, tail_filename=tail, **stops
    )
    for number, side in ((1, -1), (2, 1)):
        _gear(room, lift, number, (side * 104, 400), side, roof=520)
    room.mark("lift", (0, 0))
    room.dog_call(3, Rect.standing((0, 0), 80, GALLERY + 120))
    for side in (-1, 1):
        room.dog_release(Rect.standing((side * 150, 0), 40, TOP + 200))
    # The dog rides the lift, so all that it reaches by it is one area.
    room.dog_area(-1300, 1116, top=TOP)

    hint(room, 314, (850, 0))
    room.hint(316)
    page(room, 20, (-900, 0))
    limits = Rect.between(-HALL_HALF - 160, -200, HALL_HALF + 900, TOP)
    room.camera((-HALL_HALF, 0, 2 * HALL_HALF, 300), zoom=600, look=(0, 170), within=limits)
    parts.corbels(room, 520, -HALL_HALF, HALL_HALF)
    room.chart(31, 32, area=Rect.between(-HALL_HALF, 0, HALL_HALF, 520))
    room.paint(Depth.NEAR, statues.head, (0, 0), height=430, lit=True)
    for x in (-515, 515):
        room.paint(Depth.NEAR, ornaments.hanging_lamp, (x, 520), length=230)
    parts.embers(room, -600, 0, 600)


def _dial(room: Room, lift: Group, number: int, x: float, step: int, word: str) -> None:
    name, inward = f"dial{number}", DIAL_TRAVEL if x < 0 else -DIAL_TRAVEL
    names = (f"{name}Box", f"{name}BoxLeftBlock", f"{name}BoxRightBlock")
    parts.railed_box(room, lift, names, (x - inward / 2, 0), inward, type=2.4, down_speed=1.3)
    rings = {"outer_filename": machines.dial_stand(), "mid_filename": machines.dial_wheel(step)}
    inner = machines.dial_word(word, step)
    lift.add(f"{name}Rune", (x, machines.DIAL_HEIGHT), type=step, inner_filename=inner, **rings)
    room.light((x, 200), 300)
    room.mark(name, (x, 0))


def _gear(room: Room, lift: Group, number: int, at: tuple, side: int, roof: float) -> None:
    keys = {"sprite_filename": props.gear(80), "type": side * 400, "time": RISE_SECONDS}
    lift.add(f"circle{number}", at, **keys)
    room.paint(Depth.BACK, motifs.hanger, at, seed=0, flip=side < 0, height=roof - at[1])


def gallery(room: Room, lift: Group) -> None:
    """The lift goes on when boxes hide both suns and neither moon."""
    room.carve(Rect.between(-GALLERY_HALF, 0, GALLERY_HALF, 400))
    lift.add("platformGround", Rect.standing((0, -20), SHAFT, 20))
    area = Rect.standing((0, 40), 500, 200)
    room.checkpoint(9, (190, 0), menu=True, reset=[LIFT], menu_solved=[LIFT], area=area)
    room.hint(308, Rect.standing((0, 70), 300, 100))

    for side in (-1, 1):
        room.ledge(*sorted((side * 300, side * (GALLERY_HALF + 40))), top=SHELF, thickness=40)
        room.ladder((side * 280, 0), top=SHELF + 30, kind=1 if side > 0 else 2)
        room.paint(Depth.NEAR, buildings.column, (side * 350, 0), height=SHELF - 30, width=24)
        room.brazier((side * 380, SHELF), height=64)
    # The suns come first and last: the game gives those two blocks the sound of a lock.
    _sign_and_box(room, lift, "down", "Left", sun=True)
    _sign_and_box(room, lift, "up", "Left", sun=False)
    _sign_and_box(room, lift, "down", "Right", sun=False)
    _sign_and_box(room, lift, "up", "Right", sun=True)

    hidden = (GALLERY_HALF, SHELF, 320, 150)
    room.carve(hidden)
    room.secret(hidden, entrance=(GALLERY_HALF + 18, SHELF))
    casket(room, 67, (GALLERY_HALF + 240, SHELF))
    room.paint(Depth.BACK, motifs.fish_lantern, (GALLERY_HALF - 40, SHELF + 130), cord=76)
    room.paint(Depth.BACK, motifs.fish_lantern, (GALLERY_HALF + 150, SHELF + 110), cord=36)
    room.light((GALLERY_HALF + 200, SHELF + 70), 240)
    hint(room, 319, (GALLERY_HALF - 40, SHELF))
    room.chart(21, area=hidden, secret=True)

    shown = Rect.between(-GALLERY_HALF, 0, GALLERY_HALF, 400)
    room.camera(shown, zoom=600, within=(-GALLERY_HALF - 60, -170, 2 * GALLERY_HALF + 200, 690))
    room.frame((GALLERY_HALF - 600, -60, 1020, 573), area=hidden)
    parts.corbels(room, 400, -GALLERY_HALF, GALLERY_HALF)
    room.chart(19, 20, area=shown)
    room.paint(Depth.NEAR, ornaments.medallion, (0, 260), radius=120, lit=True)
    for side in (-1, 1):
        room.paint(Depth.NEAR, ornaments.chain, (side * 170, 420), turn=-side * 46, length=130)
    room.light((0, 80), 300)
    parts.embers(room, -400, 400)


def _sign_and_box(room: Room, lift: Group, level: str, hand: str, sun: bool) -> None:
    """Every box starts in the wrong place."""
    side, y = (-1 if hand == "Left" else 1), (SHELF if level == "up" else 0)
    start, end = (INNER, OUTER) if sun else (OUTER, INNER)
    box = f"{level}{hand}Box"
    names = (box, f"{box}LeftBlock", f"{box}RightBlock")
    parts.railed_box(room, lift, names, (side * start, y), side * (end - start))
    marker = Rect.standing((side * (OUTER + 26), y + 10), 20, 40)
    lift.add(f"new{hand}{level.title()}", marker)
    room.paint(Depth.BACK, motifs.sky_sign, (side * OUTER, y), seed=0, sun=sun)
    room.light((side * OUTER, y + 50), 170, None if sun else motifs.MOONLIGHT.alpha(0.7))


def vault(room: Room, lift: Group) -> None:
    """Seven stone beasts rise to see the lift go by."""
    room.carve(Rect.between(-VAULT_HALF, 0, VAULT_HALF, 340))
    lift.add("creaturesUp", (0, -190))
    pillar = machines.pillar(22, 80)
    for number, x in enumerate((-170, 170, -270, 270, -370, 370, -470), start=1):
        keys = {"pillar_filename": pillar, "move_t1": 0.8 + 0.35 * number}
        rise = 122 - 7 * ((number - 1) // 2)
        beast = machines.beast(1 if x < 0 else -1)
        lift.add(f"creatures{number}", (x, -46), sprite_filename=beast, move_y1=rise, **keys)
    for number, side in ((3, -1), (4, 1)):
        _gear(room, lift, number, (side * 104, 230), side, roof=340)
    room.brazier((470, 0))
    parts.corbels(room, 340, -VAULT_HALF, VAULT_HALF)
    room.light((0, 120), 520)
    room.camera(Rect.between(-VAULT_HALF, -160, VAULT_HALF, 400), zoom=600, look=(0, 190))
