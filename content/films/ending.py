"""The true ending: Huang digs through, the mirror catches the ray, and the morning comes."""

import cairo

from baker import forms
from baker.art import buildings, land, light, ornaments, plants, statues, themes
from baker.art.theme import Palette
from baker.canvas import Canvas, linear
from baker.colour import INK, WHITE, rgb
from baker.forms import blob, box, disc, put, rod, row
from baker.journal import BRASS
from baker.noise import fractal, seeded
from baker.recipe import Output, recipe
from baker.rig import Curve, Place, ease_in_out, ramp, swell, vector, wave
from characters.boy.pose import STAND, End
from characters.cast import dog_clips
from characters.dog.moves import NOSE_DOWN, SEATED
from films import props
from films.cast import BOY, DOG, DOG_RUN, DOG_WALK, KNEELING, MOTHER, RUN, STAFF_WALK, WALK
from films.cast import WITH_STAFF, Performance
from films.reel import write_film
from films.scenery import FAR, FRONT, LAMPLIGHT, LIGHT, MID, NEAR, PARALLAXES, SOFT, Set
from films.scenery import cottage, earth
from films.shot import Motion, Shot, View
from relics import motifs

EVENING = themes.palette("#2a070e", "#9c2a26", "#d9704a", "#f5a06a", "#160408", "#e0302c")
MORNING = themes.palette("#5f8890", "#e6bd84", "#f2dab0", "#fbeec8", "#2c2620", "#ffd98a")
CRIMSON, DAYLIGHT = rgb("#ff5a3c"), rgb("#fff6dc")
CUES = ((2.6, 6.7), (7.6, 13), (16, 23), (27, 36))
WALL_X, KING_X, MOTHER_X = 350, 262, 40
STONE_STILL = WITH_STAFF.but(gaze=8, eye=0, flutter=0, near_hand=End(22 + 14j, 20))
MIRROR_LOW = dict(near_hand=End(15 + 2j, 30), far_hand=End(19 + 6j, 30))
MIRROR_HIGH = STAND.but(gaze=30, lean=-5, scarf=190, flutter=12).hands(19 + 37j, 22 + 34j, 30)


def _heart(shot: Shot, palette: Palette) -> Set:
    scene = Set(shot, palette)
    scene.add(FAR, buildings.wheel, -20, y=200, radius=250, stand=False)
    scene.add(MID, statues.guardian, -400, 400, height=330)
    scene.add(NEAR, buildings.broken_column, -250, height=150)
    scene.add(NEAR, ornaments.chain, -190, 170, y=520, length=190)
    scene.add(FRONT, plants.tree, -560, height=440, lean=14, leaf=0)
    scene.add(FRONT, land.stalactites, -380, 30, 420, y=480, length=110)
    scene.backdrop(FAR)
    colour = CRIMSON if palette is EVENING else DAYLIGHT
    props.orb(shot, Place(-20 + 150j), 105, colour, PARALLAXES[FAR])
    scene.backdrop(MID, NEAR)
    return scene


def _wall(scene: Set) -> None:
    """The lit wall on which her shadow stayed."""
    canvas, tones = Canvas(280, 260, corner=(-140, -10)), scene.palette.tones(FRONT)
    lit = [(0, scene.palette.light), (1, scene.palette.air.shade(0.8))]
    canvas.rect((-100, -10, 200, 200), linear((-60, 40), (110, 200), lit))
    buildings.courses(canvas, seeded("wall"), INK.alpha(0.15), canvas.bounds.grown(-44), 26)
    forms.fill(canvas, row(box(0, 90, 12, 200), 2, 200), INK)
    with canvas.at((0, 186)):
        buildings.roof(canvas, seeded("wall"), tones, 260, 44)
    scene.shot.show(canvas, Place(WALL_X))


def _king_and_daughter(shot: Shot, wakes: float) -> None:
    """At `wakes` she steps down to him and takes his hand; then both rise and fade."""

    def fading(time: float, at: complex, **rest: float) -> Place:
        gone = ease_in_out(ramp(time, wakes + 4, wakes + 6.6))
        return Place(at + 26j * gone, opacity=1 - gone, **rest)

    def stirred(time: float) -> float:
        return ease_in_out(ramp(time, wakes + 1.2, wakes + 2.8))

    def daughter(time: float) -> Place:
        walked = ramp(time, wakes, wakes + 2.2)
        at = WALL_X + 40 - 44 * walked + 42j
        return fading(time, at, picture=props.page_at(2 * walked), mirrored=True)

    def fish(time: float) -> Place:
        return fading(time, daughter(time).at + 4 - 4j, angle=3 * wave(time / 3))

    robe = blob("-52,0! -42,36 -28,78 -2,96 16,80 18,46 44,34 54,0!")
    crown = box(4, 30, 46, 4) | box(2, 22, 16, 14) | row(row(disc(4, 22, 1.3), 4, 0, 3.4), 2, 42)
    head = disc(4, 8, 13) | rod("10,2 16,-14 14,-30", 9, 1) | crown
    sleeve = rod("0,0 22,-20 54,-22", 18, 15, 6) | blob("14,-20! 42,-24! 30,-48!")
    lantern = rod("0,0 30,34! 36,22", 1.6) | put(motifs.carp(), 36, 14, scale=0.3)
    shot.show(props.children("buns"), daughter)
    shot.show(props.cut_out(lantern), fish)
    shot.show(props.cut_out(robe), lambda t: fading(t, KING_X))
    shot.show(
        props.cut_out(head), lambda t: fading(t, KING_X + 8 + 94j, angle=26 * stirred(t) - 36)
    )
    shot.show(
        props.cut_out(sleeve), lambda t: fading(t, KING_X + 16 + 66j, angle=40 * stirred(t) - 46)
    )


def _mirror(shot: Shot, boy: Performance) -> Motion:
    def held(time: float) -> Place:
        return boy.place(time, boy.pose(time).near_hand.at + 7 + 7j)

    face = props.cut_out(forms.oval(0, 0, 8, 14, 20), BRASS, 3)
    forms.fill(face, forms.oval(0.8, 0, 6, 12, 20), DAYLIGHT)
    shot.show(face, held, front=True)
    return held


def _black_fog(shot: Shot, level: props.Level = props.steady, wind: complex = 9) -> None:
    for at, way in ((-380 + 0j, 1), (330 - 20j, -1), (-20 + 430j, 1)):
        props.fog(shot, at, wind * way, INK.alpha(0.85), level, front=True)


def last_evening() -> Shot:
    shot = Shot(7, {0: View(190 + 135j, 1.3), 2: View(180 + 137j, 1.28), 7: View(-30 + 170j, 1.05)})
    scene = _heart(shot, EVENING)
    _wall(scene)
    _king_and_daughter(shot, wakes=shot.seconds)
    scene.foreground(earth)
    props.lantern(shot, shot.enter(MOTHER, MOTHER_X, 1.55, pose=STONE_STILL))
    boy = shot.enter(BOY, -520, 1.25).go(WALK.but(**MIRROR_LOW), 72, 5.2)
    boy.to(STAND.but(gaze=-24, **MIRROR_LOW), 0.8)
    _mirror(shot, boy)
    _black_fog(shot)
    props.weather(shot, props.speck(), CRIMSON, 5 + 12j, 20)
    return shot


def _roof(canvas: Canvas) -> None:
    """Rock from y = 220 up, with a burrow that slants down through it."""
    under = [(x, 218 + 16 * float(fractal(x / 90))) for x in range(-700, 700, 6)]
    burrow = blob(
        "-400,470! -220,290 -120,252! 2,244! -4,190! 56,190! 54,290 -10,336 -150,350 -280,470!"
    )
    forms.fill(canvas, forms.area([*under, (700, 700), (-700, 700)]) - burrow, INK)


def _falling(start: complex, released: float, size: float) -> Motion:
    def motion(time: float) -> Place:
        fallen = min(max(time - released, 0), 1.3)
        opacity = swell(fallen, 0, 1.3, 0.05)
        return Place(start - 260j * fallen**2, 200 * fallen, size, opacity=opacity)

    return motion


def the_roof() -> Shot:
    shot = Shot(5, {0: View(0 + 170j, 1.5), 5: View(-10 + 225j, 1.9)})
    scene = Set(shot, EVENING)
    scene.add(FAR, buildings.wheel, -20, y=40, radius=250, stand=False)
    scene.add(NEAR, ornaments.chain, -210, 220, y=260, length=170)
    scene.backdrop()
    sky = Canvas.over(shot.seen(), SOFT)
    sky.fill(linear((0, 215), (0, 300), [(0, LAMPLIGHT.alpha(0)), (0.4, LAMPLIGHT), (1, DAYLIGHT)]))
    shot.show(sky, lambda time: Place(opacity=0.45 + 0.55 * ramp(time, 1.6, 2.6)))
    scene.add(FRONT, land.stalactites, -230, 240, y=226, length=70, width=220)
    scene.add(FRONT, plants.roots, -70, 100, y=220, length=60)
    scene.foreground(_roof, rim=0.15)
    plug = props.cut_out(blob("-30,-2 -10,2 40,12 48,-22 14,-34 -28,-28"))
    shot.show(plug, lambda t: Place(18 + 244j - 300j * max(t - 2, 0) ** 2, -60 * max(t - 2, 0)))
    clod, rng = props.cut_out(blob("-4,-3 -2,4 4,3 3,-4")), seeded("clods")
    for _ in range(44):
        start = complex(rng.uniform(-4, 54), 216)
        shot.show(clod, _falling(start, rng.triangular(0.2, 4, 2), rng.uniform(0.3, 1.3)))
    dog = shot.enter(DOG, -50, 1.35)
    dog.floor = lambda x: 245 - 0.06 * x
    dog.play(dog_clips()["dialTheSoil"], 1.5).play(dog_clips()["dialTheSoil"], 0.8)
    dog.go(DOG_WALK, 70, 0.5).to(NOSE_DOWN.but(pitch=-26, neck=-44, jaw=22, wag=30), 0.5)
    props.beam(shot, 24 + 262j, 130 - 60j, 60, lambda time: ramp(time, 2.2, 3.2))
    props.glow(shot, 26 + 240j, 110, DAYLIGHT.alpha(0.4), lambda time: ramp(time, 2, 2.8))
    for x in (-260, 0, 260):
        props.fog(shot, x + 40j, 8 + 9j, INK, front=True)
    return shot


def the_ray() -> Shot:
    shot = Shot(3.2, {0: View(-90 + 150j, 1.25), 3.2: View(-100 + 125j, 1.5)}, DAYLIGHT)
    scene = _heart(shot, EVENING)
    scene.foreground(earth)
    props.lantern(shot, shot.enter(MOTHER, MOTHER_X, 1.55, pose=STONE_STILL))
    boy = shot.enter(BOY, -146, 1.25, pose=STAND.but(gaze=34, **MIRROR_LOW))
    boy.wait(0.6).to(MIRROR_HIGH, 0.8)
    caught = _mirror(shot, boy)(shot.seconds).at
    _black_fog(shot)
    props.beam(shot, caught + vector(420, 108), caught, 30, lambda time: ramp(time, 0, 1.4))
    for angle in (4, 22, 42, 62, -14):
        props.beam(shot, caught, caught + vector(640, angle), 46, lambda t: ramp(t, 1.6, 1.9))
    props.glow(shot, caught, 300, DAYLIGHT, lambda time: ramp(time, 1.3, 2.6), front=True)
    return shot


def morning() -> Shot:
    shot = Shot(
        8.8, {0: View(0 + 170j, 1.05), 4: View(250 + 115j, 1.5), 8.8: View(290 + 115j, 1.7)}
    )
    shot.fades_to = DAYLIGHT
    scene = _heart(shot, MORNING)
    _wall(scene)
    _king_and_daughter(shot, wakes=1.8)
    scene.foreground(earth)
    props.lantern(shot, shot.enter(MOTHER, MOTHER_X, 1.55, pose=STONE_STILL))
    _mirror(shot, shot.enter(BOY, -146, 1.25, pose=MIRROR_HIGH))
    _black_fog(shot, lambda time: ramp(time, 3, 0.3), wind=-70)
    props.glow(shot, 320 + 70j, 170, LAMPLIGHT, lambda t: 0.45 * swell(t, 4.4, 9.4, 2), front=True)
    props.weather(shot, props.speck(), WHITE, 4 + 34j, 60, lambda time: ramp(time, 3, 6))
    return shot


def reunion() -> Shot:
    shot = Shot(8, {0: View(-10 + 105j, 1.7), 8: View(-6 + 88j, 2.1)}, DAYLIGHT)
    scene = _heart(shot, MORNING)
    scene.foreground(earth)
    her = shot.enter(MOTHER, MOTHER_X, 1.55, pose=STONE_STILL).wait(0.6)
    her.to(WITH_STAFF.but(gaze=14), 0.9).wait(0.3).turn().to(STAND.but(gaze=-14), 0.4).wait(0.7)
    her.to(STAND.but(gaze=-16, lean=5, near_hand=End(28 + 25j, -10)), 0.7).wait(0.4)
    her.to(STAND.but(gaze=-30, near_hand=End(11 + 17j, 60)), 0.8).wait(0.5)
    her.to(KNEELING.but(hip=-3 - 27j, lean=8, gaze=-14, eye=0).hands(33 + 0j, 31 - 7j, 40), 1)
    props.lantern(shot, her, rests=(1.5, shot.seconds + 1))
    boy = shot.enter(BOY, -146, 1.2, pose=STAND.but(gaze=10)).wait(1.9).go(RUN, 160, 0.85)
    boy.to(STAND.but(gaze=22), 0.4).wait(2.3)
    boy.to(STAND.but(lean=12, gaze=-14, eye=0, scarf=205).hands(30 + 14j, 28 + 18j, 40), 0.9)
    dog = shot.enter(DOG, -400, 1.25).wait(4.6).go(DOG_RUN, 200, 1.6)
    dog.to(SEATED.but(gaze=24, jaw=16, wag=30), 0.5)
    props.weather(shot, props.speck(), WHITE, 4 + 10j, 26)
    return shot


def _sunlit_path(canvas: Canvas) -> None:
    bounds = canvas.bounds
    grass = [(0, rgb("#c9bd72")), (0.55, rgb("#5c6a38")), (1, INK)]
    canvas.rect((bounds.x, 3, bounds.width, -300), linear((0, 3), (0, -135), grass))


def homeward() -> Shot:
    shot = Shot(11, {0: View(230 + 120j, 1.15), 8: View(-170 + 140j), 11: View(-230 + 150j)})
    scene = Set(shot, themes.DAWN)
    scene.add(FAR, land.peak, -520, 160, 430, height=380)
    scene.add(MID, cottage, -520, -400, -270, width=80)
    scene.add(MID, plants.tree, -100, 240, 520, height=330)
    scene.add(NEAR, buildings.gate, 620, width=380, height=300)
    scene.add(NEAR, plants.bamboo, 130)
    scene.add(LIGHT, light.shaft, -260, 20, 330, y=520, slant=18)
    scene.backdrop(FAR)
    props.orb(shot, Curve({0: Place(-250 + 200j), 11: Place(-240 + 260j)}), 54, DAYLIGHT, 0.25)
    scene.backdrop(MID, NEAR)
    path = Canvas.over(shot.seen(), SOFT)
    _sunlit_path(path)
    shot.show(path)
    speed = 66
    walkers = (
        (shot.enter(MOTHER, 300, 1.45, facing=-1), STAFF_WALK),
        (shot.enter(BOY, 372, 1.15, facing=-1), WALK),
        (shot.enter(DOG, 180, 1.2, facing=-1), DOG_WALK),
    )
    for walker, stride in walkers:
        walker.go(stride, speed)
        cycle = stride.gait.speed * stride.gait.frames * walker.size(0) / speed
        props.cast_shadow(shot, walker, cairo.Matrix(xy=-1.3, yy=-0.62), lambda _: 0.6, cycle)
    props.lantern(shot, walkers[0][0])
    scene.add(FRONT, plants.tree, 660, height=500, lean=-16)
    scene.add(FRONT, plants.tree, -720, height=460, lean=16)
    scene.add(FRONT, plants.grass, *range(-760, 700, 47), y=2, height=12)
    scene.foreground()
    props.weather(shot, props.speck(), DAYLIGHT, -8 + 6j, 30)
    return shot


@recipe
def film(out: Output) -> None:
    shots = [last_evening(), the_roof(), the_ray(), morning(), reunion(), homeward()]
    write_film(out, "EndAnimation", shots, "ending", CUES)
