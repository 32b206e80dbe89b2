"""The opening film: she leaves, the dog comes back, and three years later he brings a page."""

from functools import partial

from baker import forms
from baker.art import buildings, land, light, ornaments, plants, themes
from baker.canvas import ERASE, Canvas
from baker.colour import AMBER, BLACK, INK, RED, WHITE, rgb
from baker.forms import around, blob, box, disc, hoop, put, rod, row, star
from baker.journal import PAPER, SEPIA
from baker.noise import seeded
from baker.recipe import Output, recipe
from baker.rig import Curve, Place, ease_in_out, ramp, swell, wave
from characters.boy.pose import STAND, End, planted
from characters.dog.moves import NOSE_DOWN, SEATED
from characters.silhouette import EYE
from films import props
from films.cast import BOY, DOG, DOG_RUN, DOG_WALK, KNEELING, MOTHER, RUN, STAFF_WALK, WITH_STAFF
from films.reel import write_film
from films.scenery import FAR, FRONT, LAMPLIGHT, LIGHT, MID, NEAR, PARALLAXES, Set
from films.scenery import cottage, earth, fence, mountain
from films.shot import Motion, Shot, View

NIGHT = themes.palette("#0f1c3c", "#3f6398", "#7f9fc4", "#cfe0f4", "#060b1a", "#ffc46a")
GREY = themes.palette("#7c828c", "#c4c6c8", "#e8e8e6", "#ffffff", "#14161a", "#ffc46a")
SUNRISE = themes.palette("#3f7180", "#f0b878", "#fbdca4", "#fff3cf", "#14302e", "#ffd98a")
AUTUMN, WINTER, MOON = rgb("#f7b968"), rgb("#b9d4f2"), rgb("#eef4ff")
WINDOW = (-272, 116)
RUSSET = rgb("#8a3414")
CUES = ((8.2, 17.8), (19.4, 23.8), (24.2, 28.6), (29.8, 35.4))


def _valley(scene: Set, summit: float) -> None:
    scene.add(FAR, land.peak, summit - 620, summit + 420, height=280)
    scene.add(MID, mountain, summit, height=420)
    scene.add(NEAR, land.bank, -500, 0, 500, 1000, growth=1)


def _leaving(door: complex, summit: complex, start: float) -> Motion:
    """A shadow's way from under a door to the mountain."""
    way = Curve({0: door, 0.25: door + 70 + 40j, 0.6: (door + summit) / 2 + 30j, 1: summit})

    def motion(time: float) -> Place:
        gone = ramp(time, start, start + 5.5)
        at, size = way(gone) + 5j * wave(time * 0.6 + start), 0.95 - 0.7 * gone
        opacity, page = 0.85 * swell(gone, 0, 1, 0.15), props.page_at(time * 0.9 + start)
        return Place(at, -38 * swell(gone, 0, 2, 0.4), size, opacity=opacity, picture=page)

    return motion


def village() -> Shot:
    shot = Shot(7.5, {0: View(-40 + 180j), 7.5: View(50 + 225j, 1.1)})
    scene = Set(shot, NIGHT)
    _valley(scene, 190)
    scene.add(NEAR, cottage, -130, 150, 420, width=84)
    scene.add(NEAR, plants.pine, 520, height=230, lean=-14)
    scene.backdrop(FAR)
    props.orb(shot, Place(-90 + 350j), 44, MOON, PARALLAXES[FAR])
    scene.backdrop(MID)
    props.fog(shot, 120 + 190j, -14, MOON.alpha(0.4), parallax=PARALLAXES[MID])
    scene.backdrop(NEAR)
    doors = (-330, -30, 290)
    scene.add(FRONT, cottage, *doors, width=140)
    scene.add(FRONT, fence, -180, 130, width=130, height=36)
    scene.add(FRONT, plants.tree, -500, height=470, lean=14)
    scene.add(FRONT, plants.bamboo, 500, height=300)
    scene.foreground(scene.meadow)
    for x in doors:
        props.glow(shot, x + 25 + 36j, 90, LAMPLIGHT.alpha(0.5))
    for index, hair in enumerate(("bob", "buns", "bob", "buns", "bob", "buns", "tuft")):
        door = doors[index % 3] - 31 + 26j
        shot.show(props.children(hair), _leaving(door, 220 + 330j, 1.2 + 0.45 * index))
    props.weather(shot, props.speck(), MOON.alpha(0.6), 8 + 5j, 16)
    return shot


def _bedroom(canvas: Canvas) -> None:
    """A dark wall with a great round lattice, and a bed before it."""
    window = disc(0, 128, 205)
    lattice = hoop(disc(0, 128, 178), 3) | put(around(rod("0,178 0,210", 3), 32), 0, 128)
    canvas.fill(INK)
    with canvas.blending(ERASE):
        forms.fill(canvas, window - lattice, BLACK)
    earth(canvas)
    bed = box(82, 40, 190, 10, 3) | put(row(box(0, 20, 9, 44), 2, 170), 82)
    blanket = blob("22,44! 30,70 62,76 104,66 136,72 168,62 174,34! 100,28 30,34!")
    head = disc(4, 70, 16) | put(star(0, 0, 25, 10, 0.62), -3, 70) | disc(9, 86, 2.6)
    forms.fill(canvas, bed | blanket | head | forms.oval(2, 51, 26, 8), INK)
    forms.stroke(canvas, forms.line("2,79 4,76 8,76"), EYE, 1)


def bedside() -> Shot:
    shot = Shot(6, {0: View(-10 + 108j, 1.55), 6: View(-24 + 112j, 1.75)})
    scene = Set(shot, NIGHT)
    scene.add(MID, mountain, 130, height=330)
    scene.add(NEAR, plants.bough, -260, y=250, length=260)
    scene.backdrop()
    scene.foreground(_bedroom)
    scarf = props.cut_out(rod("-2,14 3,0 0,-14; 2,-6 9,-24 5,-44", 10, 9), RED, 3)
    path = Curve({0.6: Place(-22 + 92j, 20, 0.8), 1.9: Place(22 + 64j)})
    shot.show(scarf, path, front=True)
    holding = STAND.but(gaze=-20, lean=5).hands(24 + 6j, 22 + 10j, 20)
    bent = STAND.but(hip=-2 - 9j, lean=36, hunch=18, gaze=-48, far_foot=planted(-13, -12))
    her = shot.enter(MOTHER, -66, 1.65, pose=holding)
    her.wait(0.6).to(bent.hands(49 - 9j, 46 - 4j, 10), 1.3)
    her.to(bent.but(lean=44, gaze=-62, eye=0).hands(46 - 6j, 36 + 0j, 10), 0.9).wait(0.5)
    her.to(STAND.but(gaze=-22), 0.9).turn().to(WITH_STAFF, 0.5).go(STAFF_WALK, 85)
    props.lantern(shot, her, rests=(0, 4.7))
    return shot


def forest() -> Shot:
    shot = Shot(5.5, {0: View(-90 + 160j, 1.12), 5.5: View(90 + 165j, 1.12)})
    scene = Set(shot, NIGHT)
    scene.add(FAR, plants.tree, -420, -150, 120, 430, height=380)
    scene.add(MID, buildings.gate, 290, width=400, height=320)
    scene.add(MID, plants.trunk, -430, -170, width=40)
    scene.add(NEAR, plants.bamboo, -300, 560)
    scene.add(NEAR, ornaments.lantern, 70, lit=False)
    scene.add(LIGHT, light.shaft, -20, 260, y=540)
    scene.backdrop()
    scene.add(FRONT, plants.tree, -470, height=500, lean=16)
    scene.add(FRONT, plants.trunk, 500, width=64)
    scene.add(FRONT, plants.canopy, 330, y=440)
    scene.add(FRONT, plants.fern, -380, 330, 430)
    scene.foreground(scene.meadow)
    props.lantern(shot, shot.enter(MOTHER, -210, 1.4).go(STAFF_WALK, 84))
    shot.enter(DOG, -320, 1.25).go(DOG_WALK, 86)
    props.weather(shot, props.speck(), LAMPLIGHT, 6 + 9j, 22)
    return shot


def _house(scene: Set, canvas: Canvas) -> None:
    """Seen from the yard, with a window that one can look into."""
    canvas.rect((-620, 0, 460, 215), INK)
    with canvas.at((-400, 215)):
        buildings.roof(canvas, seeded("house"), scene.palette.tones(FRONT), 640)
    with canvas.blending(ERASE):
        bars = hoop(disc(*WINDOW, 62), 2.4) | put(around(rod("0,62 0,80", 2.4), 20), *WINDOW)
        forms.fill(canvas, disc(*WINDOW, 74) - bars, BLACK)


def _lamplit_room(shot: Shot) -> None:
    shot.show(props.cut_out(disc(0, 0, 80), LAMPLIGHT.shade(0.9), 0.5), Place(complex(*WINDOW)))
    props.glow(shot, complex(*WINDOW), 110, LAMPLIGHT.alpha(0.3))


def seasons() -> Shot:
    shot = Shot(10, {0: View(20 + 170j, 1.05), 10: View(-110 + 150j, 1.22)})
    scene = Set(shot, GREY)
    _valley(scene, 230)
    scene.backdrop(tint=Curve({3.6: AUTUMN, 5: WINTER, 7: WINTER, 8.4: AUTUMN}))
    _lamplit_room(shot)
    scene.add(FRONT, plants.tree, 440, height=470, lean=-16)
    scene.add(FRONT, fence, 310, width=170, height=44)
    scene.foreground(partial(_house, scene), scene.meadow, front=True)
    shot.enter(BOY, -280, 1).size = Curve({2: 0.95, 4.6: 1.0, 6: 1.25, 7.4: 1.28, 8.8: 1.55})
    dog = shot.enter(DOG, 250, 1.35, facing=-1)
    dog.go(DOG_WALK.but(neck=6, gaze=-30, ears=40, tail=235, curl=2, wag=0), 72, 4.4)
    dog.to(SEATED.but(gaze=20), 0.7).wait(1.6).turn().to(SEATED.but(gaze=12), 0.3)
    props.weather(shot, props.speck(), WHITE, -22 - 60j, 70, lambda t: swell(t, 4, 8, 1))
    props.weather(shot, props.leaf(), RUSSET, -80 - 50j, 26, lambda t: 1 - swell(t, 3.6, 8.4, 1))
    return shot


def the_page() -> Shot:
    shot = Shot(6.5, {0: View(-10 + 105j, 1.6), 6.5: View(-50 + 92j, 1.95)})
    scene = Set(shot, SUNRISE)
    _valley(scene, 200)
    scene.backdrop()
    _lamplit_room(shot)
    scene.add(FRONT, fence, 250, width=150)
    scene.add(FRONT, plants.bough, 330, y=250, turn=180, length=240)
    scene.foreground(partial(_house, scene), scene.meadow)
    dog = shot.enter(DOG, 190, 1.35, facing=-1).go(DOG_WALK, 105, 1.9)
    dog.to(NOSE_DOWN, 0.5).wait(0.3).to(SEATED.but(gaze=16, wag=22, jaw=12), 0.7)
    reading = STAND.but(gaze=-24, hunch=8).hands(19 + 13j, 21 + 16j, 40)
    boy = shot.enter(BOY, -112, 1.35).wait(1.6).to(STAND.but(gaze=-24), 0.8).wait(0.2)
    boy.to(KNEELING.but(lean=44, near_hand=End(40 - 38j)), 0.8).to(reading, 1).wait(0.7)
    boy.to(reading.but(gaze=18, hunch=-3, scarf=190, flutter=12), 0.7)

    def page(time: float) -> Place:
        muzzle = dog.place(min(time, 2.4), 37 + 11j - (5 + 22j) * ease_in_out(ramp(time, 1.9, 2.4)))
        hand = boy.place(time, boy.pose(time).near_hand.at + 6 + 6j)
        taken = ramp(time, 3.25, 3.45)
        return Place(muzzle.at + (hand.at - muzzle.at) * taken, 70 - 85 * ramp(time, 3.4, 4.4))

    sheet = props.cut_out(box(0, 0, 17, 23), PAPER, 3)
    forms.stroke(sheet, row(forms.line("-5,0 5,0"), 5, 0, 3.4), SEPIA, 0.6)
    props.glow(shot, lambda time: page(time).at, 44, AMBER.alpha(0.7))
    shot.show(sheet, page, front=True)
    props.weather(shot, props.leaf(), RUSSET, -40 - 30j, 8)
    return shot


def setting_out() -> Shot:
    shot = Shot(6, {0: View(-150 + 165j, 1.1), 3: View(110 + 185j, 1.04), 6: View(230 + 205j)})
    scene = Set(shot, SUNRISE)
    _valley(scene, 330)
    scene.add(NEAR, plants.tree, -380, 20, height=250)
    scene.add(NEAR, buildings.pagoda, 560, height=190)
    scene.add(LIGHT, light.shaft, 150, 380, y=560, slant=-24)
    scene.backdrop(FAR)
    props.orb(shot, Curve({0: Place(90 + 230j), 6: Place(70 + 300j)}), 50, SUNRISE.light, 0.25)
    scene.backdrop(MID, NEAR)
    scene.add(FRONT, plants.tree, -480, height=480, lean=14)
    scene.add(FRONT, fence, -330, width=220, height=44)
    scene.add(FRONT, plants.pine, 720, height=400, lean=-14)
    scene.add(FRONT, plants.fern, 600, 670)
    scene.foreground(scene.meadow)
    shot.enter(BOY, -400, 1.2).go(RUN, 204)
    shot.enter(DOG, -300, 1.2).go(DOG_RUN, 216)
    props.weather(shot, props.leaf(), RUSSET, 90 - 20j, 16)
    return shot


@recipe
def film(out: Output) -> None:
    shots = [village(), bedside(), forest(), seasons(), the_page(), setting_out()]
    write_film(out, "OpenAnimation", shots, "opening", CUES)
