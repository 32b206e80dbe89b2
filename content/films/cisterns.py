"""The film after chapter 4: the water shows Yuan what his mother came for."""

from functools import partial

import cairo

from baker import forms
from baker.art import buildings, land, light, ornaments, plants, themes
from baker.art.theme import Palette
from baker.canvas import Canvas, linear
from baker.colour import INK, WHITE, Colour
from baker.noise import seeded
from baker.recipe import Output, recipe
from baker.rig import Curve, Place, ramp, swell, wave
from characters.boy.pose import STAND, End, planted
from characters.dog.moves import SEATED
from films import props
from films.cast import BOY, DOG, DOG_WALK, KNEELING, MOTHER, STAFF_WALK, WALK, WITH_STAFF
from films.reel import write_film
from films.scenery import FAR, FRONT, LIGHT, MID, NEAR, SOFT, Set, earth
from films.shot import Motion, Shot, View

CISTERN = themes.TEAL
DEPTHS = themes.palette("#8fdcd4", "#2f8f98", "#0f4654", "#c8fff0", "#04161c", "#c8fff0")
MEMORY = themes.palette("#3c6f76", "#9cc8c0", "#d9eee0", "#f6fff0", "#12343a", "#ffe2a0")
CUES = ((3.2, 7.6), (8.6, 14), (15, 23.5), (27, 35.6))
WEIR = 230  # where the remembered water falls


def _hall(shot: Shot, palette: Palette) -> Set:
    scene = Set(shot, palette)
    scene.add(FAR, buildings.arcade, *range(-680, 700, 170), span=170, height=270, vines=0)
    scene.add(MID, buildings.wheel, 350, y=150, radius=160)
    scene.add(MID, land.waterfall, -260, y=520, height=520)
    scene.add(NEAR, buildings.column, -390, 540, height=560, width=46, vines=3)
    scene.add(NEAR, ornaments.chain, -390, y=470, length=0, span=520, sag=110)
    scene.add(LIGHT, light.shaft, 130, y=540)
    return scene


def _water(shot: Shot, level: float, right: float, colour: Colour) -> None:
    """Dark water in front of the actors, with streaks of light on it."""
    area, rng = shot.seen(), seeded("water")
    canvas = Canvas.over(area, SOFT)
    depth = [(0, colour.alpha(0.8)), (0.35, colour.mix(INK, 0.65).alpha(0.94)), (1, INK)]
    canvas.rect((area.x, level, right - area.x, -400), linear((0, level), (0, level - 110), depth))
    shot.show(canvas, front=True)
    streak = props.cut_out(forms.oval(0, 0, 44, 0.9), WHITE, 1)

    def drifting(at: complex, phase: float) -> Motion:
        return lambda t: Place(
            at + 14 * wave(t / 6 + phase), opacity=0.2 + 0.2 * wave(t / 3 + phase)
        )

    for _ in range(26):
        at = complex(rng.uniform(area.x, right - 60), level - 46 * rng.random() ** 2)
        shot.show(streak, drifting(at, rng.random()), front=True, additive=True)


def _quay(scene: Set) -> None:
    _water(scene.shot, -8, scene.shot.seen().right, CISTERN.air)
    scene.add(FRONT, buildings.column, -520, height=560, width=70, vines=4)
    scene.add(FRONT, plants.lotus, 240, 330, y=-12)
    scene.add(FRONT, plants.reeds, 410, y=-12)
    quay = forms.poly("-700,1 -24,1 -18,-10 -26,-16 -22,-300 -700,-300")
    scene.foreground(partial(forms.fill, shape=quay, paint=INK), front=True)


def the_edge() -> Shot:
    shot = Shot(
        8, {0: View(-60 + 175j), 4: View(-30 + 140j, 1.2), 8: View(10 + 70j, 1.6)}, MEMORY.mist
    )
    scene = _hall(shot, CISTERN)
    scene.backdrop()
    _quay(scene)
    boy = shot.enter(BOY, -340, 1.25).go(WALK, 92, 3.1).to(STAND.but(gaze=-20), 0.5)
    boy.to(KNEELING, 0.9).to(KNEELING.but(lean=56, hunch=18, gaze=-56, near_hand=End(42 - 50j)), 1)
    shot.enter(DOG, -440, 1.2).go(DOG_WALK, 80, 3.9).to(SEATED.but(gaze=-14), 0.7)
    props.ripples(shot, 4 - 14j, 5.3, CISTERN.light)
    props.glow(shot, 60 - 10j, 260, CISTERN.light, lambda t: 0.8 * ramp(t, 5.3, 8), front=True)
    props.weather(shot, props.speck(), CISTERN.light.alpha(0.6), 4 + 7j, 16)
    return shot


def _swimming(start: complex, speed: float, size: float, phase: float) -> Motion:
    def motion(time: float) -> Place:
        at = start + speed * time + 16j * wave(time / 4 + phase)
        angle, page = -76 + 12 * wave(time / 4 + phase + 0.25), props.page_at(time * 0.7 + phase)
        return Place(at, angle, size, opacity=min(0.62 * size, 0.95), picture=page)

    return motion


def under_water() -> Shot:
    shot = Shot(5, {0: View(-50 + 200j), 5: View(50 + 185j, 1.06)}, MEMORY.mist)
    scene = Set(shot, DEPTHS)
    scene.add(FAR, buildings.arcade, *range(-690, 700, 230), span=230, height=250, vines=0)
    scene.add(MID, buildings.broken_column, -330, 60, 380, height=170)
    scene.add(NEAR, plants.roots, -420, -200, 160, 420, y=500, length=130)
    scene.add(LIGHT, light.shaft, -220, 40, 330, y=540, strength=1.3)
    scene.backdrop()
    rng = seeded("shoal")
    for index in range(13):
        start, size = complex(-620 + index * 347 % 900, rng.uniform(90, 400)), 0.45 + 0.06 * index
        motion = _swimming(start, 60 * size, size, rng.random())
        shot.show(props.children(("bob", "buns")[index % 2]), motion)
    shot.show(props.children("tuft"), _swimming(-300 + 210j, 105, 1.6, 0))
    scene.add(FRONT, plants.reeds, -500, -400, 380, 500, height=190)
    scene.add(FRONT, ornaments.urns, -250)
    scene.foreground(earth)
    props.weather(shot, props.speck(), DEPTHS.light.alpha(0.7), 10 + 46j, 30)
    return shot


def _weir(canvas: Canvas) -> None:
    earth(canvas, lambda x: -14 - 0.5 * max(x - WEIR, 0))
    forms.fill(canvas, forms.box(WEIR, -20, 26, 50, 5), INK)


def _cascade(shot: Shot) -> None:
    """Water that pours over the weir and down the slope behind it."""
    sheet = forms.blob("0,10! 22,8 60,-16 140,-58 300,-138! 280,-170! 0,-40!")
    shot.show(props.cut_out(sheet, MEMORY.sky.alpha(0.7), SOFT), Place(WEIR), front=True)
    foam = props.cut_out(forms.oval(0, 0, 20, 1.2), WHITE, 1)

    def tumbling(phase: float) -> Motion:
        def motion(time: float) -> Place:
            age = (time / 1.3 + phase) % 1
            at = WEIR + 30 + (270 - 136j) * age - 9j * (phase * 7 % 1)
            return Place(at, -27, opacity=0.7 * swell(age, 0.04, 0.96, 0.2))

        return motion

    for index in range(12):
        shot.show(foam, tumbling(index / 12), front=True)


def the_weir() -> Shot:
    views = {0: View(-150 + 125j, 1.3), 5.5: View(40 + 110j, 1.5), 12: View(150 + 115j, 1.3)}
    shot = Shot(12, views, MEMORY.mist)
    scene = _hall(shot, MEMORY)
    scene.backdrop()
    her = shot.enter(MOTHER, -290, 1.5)
    her.floor = lambda x: -14 - 0.5 * max(x - WEIR, 0)
    lunge = STAND.but(hip=8 - 17j, lean=48, hunch=12, gaze=-20, near_foot=planted(24))
    lunge = lunge.but(far_foot=planted(-16, -30))
    her.go(STAFF_WALK, 105, 3.3).to(WITH_STAFF, 0.3).to(lunge.hands(58 - 12j, 56 - 4j, 0), 0.7)
    her.to(lunge.but(lean=58, gaze=-2).hands(66 - 6j, 62 - 10j, 0), 0.7).wait(0.5)
    her.to(KNEELING.but(hunch=30, gaze=-58, eye=0).hands(22 - 8j, 20 - 5j, 60), 1).wait(1.1)
    her.to(WITH_STAFF.but(gaze=6), 1.2).wait(0.3).go(STAFF_WALK, 88)
    props.lantern(shot, her, rests=(3.6, 8.8))
    way = Curve({0: -130 + 34j, 3.6: 150 + 44j, 4.5: 160 + 50j, 5.4: 250 + 52j, 6.8: 370 - 50j})

    def slipping(time: float) -> Place:
        angle = -70 + 40 * swell(time, 3.4, 5.4, 0.7) - 70 * ramp(time, 5.2, 6.6)
        opacity, page = 0.8 * ramp(time, 6.8, 6), props.page_at(time)
        return Place(way(time), angle, 0.85, opacity=opacity, picture=page)

    shot.show(props.children("tuft"), slipping)
    props.fog(shot, 430 + 10j, -3 + 2j, WHITE.alpha(0.6))
    _water(shot, 10, WEIR, MEMORY.sky)
    _cascade(shot)
    scene.add(FRONT, plants.reeds, -470, -400, y=4)
    scene.add(FRONT, plants.canopy, -330, 420, y=360)
    scene.foreground(_weir, front=True)
    props.ripples(shot, 150 + 6j, 4.2, WHITE)
    props.weather(shot, props.speck(), WHITE.alpha(0.7), 12 + 6j, 20)
    return shot


def his_shadow() -> Shot:
    shot = Shot(
        12.4, {0: View(10 + 80j, 1.8), 6: View(-70 + 105j, 1.6), 12.4: View(-50 + 150j, 1.25)}
    )
    scene = _hall(shot, CISTERN)
    scene.backdrop()
    props.glow(shot, -130 + 120j, 300, CISTERN.light.alpha(0.25), lambda time: ramp(time, 1, 4))
    looking = STAND.but(gaze=16, hunch=-2)
    boy = shot.enter(BOY, -55, 1.25, pose=KNEELING.but(lean=40, gaze=-50))
    boy.wait(1.2).to(STAND.but(gaze=-26), 1.4).wait(0.5).turn().to(STAND.but(gaze=-30), 0.3)
    boy.to(looking, 1.4).wait(0.4).to(looking.but(near_hand=End(27 + 22j, 50)), 1.1).wait(0.6)
    boy.to(STAND.but(gaze=-18, eye=0).hands(8 + 17j, 9 + 15j, 60), 0.9)
    boy.to(STAND.but(gaze=4, scarf=185, flutter=13).hands(14 + 8j, 4 + 16j, 40), 0.4).wait(1)
    boy.to(STAND.but(gaze=-20, lean=6, scarf=205, near_hand=End(17 - 7j, 60)), 1.2)
    slant = cairo.Matrix(xx=1.5, xy=0.75, yy=1.55)
    props.cast_shadow(shot, boy, slant, lambda time: 0.5 * ramp(time, 3.2, 4.6))
    dog = shot.enter(DOG, -330, 1.2).wait(6.2).go(DOG_WALK, 78, 3)
    dog.to(SEATED.but(neck=60, gaze=34, ears=36, wag=14), 0.9)
    _quay(scene)
    props.ripples(shot, 4 - 14j, -1.6, CISTERN.light)
    props.weather(shot, props.speck(), CISTERN.light.alpha(0.6), 4 + 7j, 16)
    return shot


def still_water() -> Shot:
    """Without figures, since the game holds the last picture and fades it layer by layer."""
    shot = Shot(3, {0: View(300 + 110j, 1.15), 3: View(330 + 125j, 1.15)})
    scene = _hall(shot, CISTERN)
    scene.backdrop()
    _quay(scene)
    props.ripples(shot, 330 - 20j, -1.7, CISTERN.light)
    return shot


@recipe
def film(out: Output) -> None:
    shots = [the_edge(), under_water(), the_weir(), his_shadow(), still_water()]
    write_film(out, "Chapter4Animation", shots, "cisterns", CUES)
