"""Things that move in the films: lights, weather, shadows, and what the actors carry."""

import math
from collections.abc import Callable
from dataclasses import replace
from functools import cache

import cairo

from baker import forms
from baker.art.strokes import fill_path, trace_leaf
from baker.canvas import Canvas, linear
from baker.colour import BLACK, INK, WHITE, Colour
from baker.forms import disc, oval, put, rod, star, sym, twin
from baker.noise import fractal, seeded, smoothstep
from baker.rig import Place, heading, swell, wave
from films.cast import FPS, Performance
from films.scenery import LAMPLIGHT, SOFT
from films.shot import Motion, Shot

GLOW_RADIUS = 64
BEAM_LENGTH, BEAM_WIDTH = 200, 40
BOOK_PAGES = 12  # of a child's cycle
LAMP_AT = 15 + 39j  # from the hand that holds the staff
SHADOW_STEP = 2  # frames for which one picture of a cast shadow lasts

Level = Callable[[float], float]


def steady(_: float) -> float:
    return 1.0


def cut_out(shape: forms.Shape, colour: Colour = INK, scale: float = 1.5) -> Canvas:
    reach = 4 * math.ceil(max(map(abs, shape.bounds)) / 4) + 8
    canvas = Canvas.centred(2 * reach, 2 * reach, scale)
    forms.fill(canvas, shape, colour)
    return canvas


@cache
def _glow() -> Canvas:
    canvas = Canvas.centred(2 * GLOW_RADIUS, 2 * GLOW_RADIUS)
    canvas.glow((0, 0), GLOW_RADIUS, WHITE)
    return canvas


def glow(
    shot: Shot,
    at: complex | Callable[[float], complex],
    radius: float,
    colour: Colour,
    level: Level = steady,
    **depth: float,
) -> None:
    def motion(time: float) -> Place:
        where = at(time) if callable(at) else at
        return Place(where, 0, radius / GLOW_RADIUS, opacity=colour.a * level(time), tint=colour)

    shot.show(_glow(), motion, additive=True, **depth)


def orb(shot: Shot, motion: Motion | Place, radius: float, colour: Colour, parallax: float) -> None:
    """The sun or the moon."""
    canvas = Canvas.centred(5 * radius, 5 * radius, SOFT)
    canvas.glow((0, 0), 2.5 * radius, colour.alpha(0.9))
    canvas.circle((0, 0), radius, colour)
    shot.show(canvas.blur(1.5), motion, parallax)


@cache
def _beam() -> Canvas:
    canvas = Canvas(BEAM_LENGTH, BEAM_WIDTH, corner=(0, -BEAM_WIDTH / 2))
    stops = [(at, WHITE.alpha(a)) for at, a in ((0, 0), (0.4, 0.3), (0.5, 1), (0.6, 0.3), (1, 0))]
    canvas.fill(linear((0, -BEAM_WIDTH / 2), (0, BEAM_WIDTH / 2), stops))
    return canvas


def beam(shot: Shot, start: complex, end: complex, width: float, reach: Level) -> None:
    """A ray of daylight that has come the given share of its way."""

    def motion(time: float) -> Place:
        scale = max(reach(time), 0.02) * abs(end - start) / BEAM_LENGTH
        stretch, lit = width / BEAM_WIDTH / scale, min(8 * reach(time), 0.9 + 0.1 * wave(time))
        return Place(
            start, heading(end - start), scale, stretch, lit, tint=WHITE.mix(LAMPLIGHT, 0.4)
        )

    shot.show(_beam(), motion, front=True, additive=True)


@cache
def speck() -> Canvas:
    return cut_out(disc(0, 0, 2.2), WHITE).blur(0.7)


@cache
def leaf() -> Canvas:
    canvas = Canvas.centred(20, 20, 1.5)
    trace_leaf(canvas, (-8, 0), 16, 0, 0.36)
    fill_path(canvas, WHITE)
    return canvas


def weather(
    shot: Shot, picture: Canvas, colour: Colour, wind: complex, count: int, level: Level = steady
) -> None:
    """Leaves, snow or motes, all over the picture. Each lives a while and starts again."""
    area, rng = shot.seen(), seeded("weather", wind, count)

    def flake(middle: complex, life: float, phase: float, size: float) -> Motion:
        def motion(time: float) -> Place:
            age = (time / life + phase) % 1
            at = middle + wind * size * life * (age - 0.5) + 9 * wave(age * 1.5 + phase)
            opacity = swell(age, 0.02, 0.98, 0.25) * level(time) * colour.a
            return Place(at, 360 * phase + 110 * time, size, opacity=opacity, tint=colour)

        return motion

    for _ in range(count):
        middle = complex(rng.uniform(area.x, area.right), rng.uniform(40, area.top))
        motion = flake(middle, rng.uniform(2.5, 4.5), rng.random(), rng.uniform(0.5, 1.2))
        shot.show(picture, motion, front=True)


@cache
def _cloud(seed: int) -> Canvas:
    canvas = Canvas.centred(720, 200, 0.25)
    x, y = canvas.grid()
    body = 1 - (x / 350) ** 2 - (y / 95) ** 2
    billows = 0.75 + 0.7 * fractal(x / 150, y / 50, seed)
    canvas.wash(WHITE, smoothstep(0, 0.9, body) * billows)
    return canvas


def fog(
    shot: Shot, at: complex, wind: complex, colour: Colour, level: Level = steady, **depth: float
) -> None:
    def motion(time: float) -> Place:
        return Place(at + wind * time, opacity=colour.a * level(time), tint=colour)

    shot.show(_cloud(round(at.real) % 3), motion, **depth)


def ripples(shot: Shot, at: complex, start: float, colour: Colour) -> None:
    def ring(born: float) -> Motion:
        def motion(time: float) -> Place:
            age = min(max((time - born) / 3, 0), 1)
            return Place(at, scale=0.08 + age, opacity=min(20 * age, 1 - age), tint=colour)

        return motion

    for index in range(4):
        shot.show(_ripple(), ring(start + 0.55 * index), front=True, additive=True)


@cache
def _ripple() -> Canvas:
    return cut_out(forms.hoop(oval(0, 0, 150, 15), 2), WHITE, 1)


def child(phase: float, hair: str) -> forms.Shape:
    """A child about 80 tall, in mid-step, with its feet on the origin."""
    swing = 13 * wave(phase)
    heads = {
        "bob": oval(-2, 68, 13, 12),
        "buns": twin(disc(10, 79, 5.5)) | sym("0,50! 8,48! 17,17! 0,15"),
        "tuft": put(star(0, 0, 18, 9, 0.58), -2, 71, 14),
    }
    legs = rod(f"0,30 {swing * 0.7 + 2},16 {swing},2; 0,30 {2 - swing * 0.4},16 {-swing},2", 9, 5)
    arms = rod(f"0,50 {-swing * 0.7},40 {4 - swing},31; 0,50 {swing * 0.6},40 {swing + 6},34", 6, 4)
    return disc(1, 67, 11) | heads[hair] | rod("0,50 0,31", 13, 16) | legs | arms


@cache
def children(hair: str) -> list[Canvas]:
    """The flip book of a child's shadow, about its middle."""
    shapes = (put(child(page / BOOK_PAGES, hair), 0, -40) for page in range(BOOK_PAGES))
    return [cut_out(shape, INK, 1).blur(0.9) for shape in shapes]


def page_at(cycles: float) -> int:
    return int(cycles * BOOK_PAGES) % BOOK_PAGES


def lantern(shot: Shot, bearer: Performance, rests: tuple[float, float] = (0, 0)) -> None:
    """Her lantern on its staff. Between the two times it stands where she left it, or will find it."""

    def grip(time: float, offset: complex = 0j) -> Place:
        put_down, taken_up = rests
        held = (put_down or taken_up) if put_down <= time < taken_up else time
        return bearer.place(held, bearer.pose(held).near_hand.at + offset)

    def hanging(time: float) -> Place:
        return replace(grip(time, LAMP_AT + 12j), angle=7 * wave(time * 0.8))

    def flicker(time: float) -> float:
        return 0.85 + 0.08 * wave(time * 2.3) + 0.07 * wave(time * 3.7)

    staff, lamp = _lantern()
    glow(shot, lambda t: grip(t, LAMP_AT).at, 130 * bearer.size(0), LAMPLIGHT.alpha(0.3), flicker)
    shot.show(staff, lambda time: grip(time, 2))
    shot.show(lamp, hanging)
    glow(shot, lambda t: grip(t, LAMP_AT).at, 26 * bearer.size(0), LAMPLIGHT, flicker, front=True)


@cache
def _lantern() -> tuple[Canvas, Canvas]:
    lamp = cut_out(oval(0, -12, 5, 6.5), LAMPLIGHT.mix(WHITE, 0.4), 3)
    frame = rod("0,0 0,-5", 0.8) | sym("0,-3! 5,-7! 0,-7!") | forms.box(0, -18.5, 9, 2.4)
    forms.fill(lamp, frame | twin(rod("4.4,-7 5.6,-12 4,-18", 0.7)), INK)
    return cut_out(rod("0,-58 0,20 1,48 7,55 14,51", 2.4, 2.2, 1.3), INK, 3), lamp


def shadow_of(performance: Performance, seconds: float, time: float, slant: cairo.Matrix) -> Canvas:
    """The figure at one instant, thrown from its feet by the matrix, at its own size."""
    figure = Canvas.centred(360, 360, SOFT)
    figure.ctx.transform(slant)
    with figure.at((0, -performance.role.ground)):
        performance.role.figure.draw(figure, performance.clip(seconds), time * FPS)
    shadow = Canvas.centred(360, 360, SOFT)
    shadow.stencil(figure, BLACK)
    return shadow.blur(1.2)


def cast_shadow(
    shot: Shot, performance: Performance, slant: cairo.Matrix, level: Level, cycle: float = 0
) -> None:
    """A shadow that does as its owner does. One that repeats every `cycle` seconds needs less."""
    span, settled = cycle or shot.seconds, 1.0 if cycle else 0.0
    count = round(span * FPS / SHADOW_STEP)
    book = [
        shadow_of(performance, shot.seconds, settled + span * page / count, slant)
        for page in range(count)
    ]

    def motion(time: float) -> Place:
        page = int((time - settled) / span % 1 * count)
        feet = performance.place(time, 1j * performance.role.ground)
        return replace(feet, opacity=level(time), picture=page)

    shot.show(book, motion)
