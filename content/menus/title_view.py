"""The title's picture: the boy and the dog before the setting sun, and the mountain that waits.

It is painted in the screen's coordinates, in planes that the game sways against each other. The
mountain is dark because the menu is written on it.
"""

from typing import Any

import numpy as np

from baker import noise
from baker.art import buildings, land, ornaments, plants
from baker.art.stamp import Motif, Stamp, Tones
from baker.canvas import ATOP, Canvas, linear, radial
from baker.colour import INK, WHITE, Colour, rgb
from baker.geometry import Outline, Point, Rect, ribbon, spline
from characters.cast import draw_boy, draw_dog
from menus.fittings import SCREEN

SUN, SUN_RADIUS = (206, 236), 104
NIGHT, DUSK, ROSE = rgb("#0b1c2a"), rgb("#2b5560"), rgb("#b9705a")
GOLD, SUNLIGHT, LAMP = rgb("#f3b262"), rgb("#fff1c4"), rgb("#ffc668")
MIST = rgb("#5c7f80")
SWAY_MARGIN = 30  # more than any plane sways


def _plane() -> Canvas:
    return Canvas.over(SCREEN.grown(SWAY_MARGIN, 6))


def _stand(
    canvas: Canvas, motif: Motif, at: Point, colour: Colour, flip: bool = False, **settings: Any
) -> None:
    tones = Tones(
        colour, colour.mix(MIST, 0.09), SUNLIGHT, LAMP, footing=settings.pop("footing", 8)
    )
    with canvas.at(at):
        Stamp(motif, tones, settings, seed=at, flip=flip).draw(canvas)


def _ground(canvas: Canvas, crest: Outline, colour: Colour) -> list[Point]:
    """Fills below a roughened line, and gives that line."""
    line = [(x, y + 3 * float(noise.fractal(x / 30, y / 30))) for x, y in spline(crest, steps=14)]
    canvas.polygon([*line, (line[-1][0], -10), (line[0][0], -10)], colour)
    return line


def _haze(canvas: Canvas, low: float, high: float, mist: float, glare: float) -> None:
    """Pales what is painted: by mist that thins out between two heights, and towards the sun."""
    x, y = canvas.grid()
    wisps = 40 * noise.fractal(x / 260, y / 50, int(high))
    with canvas.blending(ATOP):
        canvas.wash(MIST, mist * noise.smoothstep(high, low, y + wisps))
        canvas.glow(SUN, 560, GOLD.mix(ROSE, 0.25).alpha(glare))


def _clouds(canvas: Canvas) -> None:
    x, y = canvas.grid()
    streaks = noise.fractal(x / 230 + y / 400, y / 24, 11, 5)
    cover = noise.smoothstep(0.05, 0.55, streaks) * noise.smoothstep(470, 330, y)
    nearness = np.exp(-np.hypot((x - SUN[0]) / 520, (y - SUN[1]) / 200))
    canvas.wash(ROSE.mix(GOLD, 0.35), cover * nearness * 1.1)


def _birds(canvas: Canvas) -> None:
    for x, y, size in ((318, 352, 7), (298, 366, 5.5), (282, 349, 4.5), (262, 372, 4)):
        with canvas.at((x, y), 12, size):
            for side in (-1, 1):
                wing = spline([(0, 0), (0.45 * side, 0.42), (side, 0.3)])
                canvas.polygon(ribbon(wing, [0.26, 0.02]), NIGHT.alpha(0.8))


def sky() -> Canvas:
    canvas = _plane()
    bands = [(0, MIST), (0.3, DUSK.mix(ROSE, 0.45)), (0.62, DUSK), (1, NIGHT)]
    canvas.fill(linear((0, 0), (0, SCREEN.top), bands))
    between = noise.seeded("stars").uniform
    for _ in range(150):
        x, y = between(0, SCREEN.right), between(380, SCREEN.top)
        canvas.circle((x, y), between(0.4, 1.1), WHITE.alpha(between(0.2, 0.9) * (y - 380) / 190))
    with canvas.at(SUN, scale=(1.7, 1)):
        blaze = [(0, GOLD), (0.36, GOLD.alpha(0.92)), (0.62, ROSE.alpha(0.5)), (1, ROSE.alpha(0))]
        canvas.fill(radial((0, -20), 290, blaze))
    canvas.glow(SUN, 2.1 * SUN_RADIUS, SUNLIGHT)
    disc = [(0, SUNLIGHT.mix(WHITE, 0.5)), (1, SUNLIGHT)]
    canvas.circle(SUN, SUN_RADIUS, radial(SUN, SUN_RADIUS, disc))
    _clouds(canvas)
    _birds(canvas)

    peaks = _plane()
    for x, height, width in ((-5, 250, 130), (62, 170, 100), (352, 190, 110), (425, 290, 150)):
        _stand(peaks, land.peak, (x, 70), DUSK, height=height, width=width, footing=80)
    _ground(peaks, [(-30, 150), (120, 142), (260, 150), (420, 170), (1050, 150)], DUSK)
    _haze(peaks, 60, 260, 0.6, 1)
    canvas.draw(peaks.blur(1.2))
    return canvas


def _weather(canvas: Canvas) -> None:
    """Gullies and patches of forest on the rock."""
    x, y = canvas.grid()
    gullies = noise.fractal(x / 22 + noise.smooth(y / 60), y / 130, 3)
    woods = noise.smoothstep(0.05, 0.3, noise.fractal(x / 46, y / 30, 8, 5))
    with canvas.blending(ATOP):
        canvas.wash(MIST, 0.16 * gullies)
        canvas.wash(NIGHT, 0.22 * woods)


def _cloud_belt(canvas: Canvas) -> None:
    x, y = canvas.grid()
    belt = np.exp(-(((y - 215 - 30 * noise.smooth(x / 240, 0, 2)) / 42) ** 2))
    wisps = 0.5 + noise.fractal(x / 190, y / 22, 21, 5)
    canvas.wash(MIST, 0.42 * belt * wisps * noise.smoothstep(400, 620, x))


def mountain() -> Canvas:
    canvas = _plane()
    ranks = (
        (NIGHT.mix(DUSK, 0.62), ((560, 400, 230), (1000, 470, 260))),
        (NIGHT.mix(DUSK, 0.25), ((770, 490, 400), (640, 330, 260), (930, 380, 300))),
    )
    for colour, peaks in ranks:
        rank = _plane()
        for x, height, width in peaks:
            _stand(rank, land.peak, (x, 40), colour, height=height, width=width, footing=50)
        _weather(rank)
        rank.rim(ROSE.alpha(0.12), (-9, 2)).rim(GOLD.alpha(0.16), (-1.5, 0.5))
        _haze(rank, 20, 300, 0.7, 0.85)
        canvas.draw(rank.blur(0.8))
    _cloud_belt(canvas)
    return canvas


def gate() -> Canvas:
    """The wooded foot of the mountain, with the tomb's gate and the lamps that lead to it."""
    canvas = _plane()
    colour = NIGHT.mix(DUSK, 0.2)
    _stand(canvas, buildings.gate, (408, 104), colour, width=150, height=112, vines=0)
    _stand(canvas, buildings.pagoda, (905, 96), colour, height=150)
    _stand(canvas, plants.pine, (985, 96), colour, height=150, lean=14, flip=True)
    crest = [(-30, 80), (200, 84), (330, 104), (520, 104), (680, 82), (880, 98), (1050, 100)]
    for x, y in _ground(canvas, crest, colour)[::3]:
        if not 320 < x < 570:
            _stand(canvas, plants.bush, (x, y - 8), colour, width=44)
    canvas.rim(GOLD.alpha(0.2), (-1.2, 0.8))
    _haze(canvas, 0, 110, 0.5, 0.35)
    canvas.glow((408, 124), 60, LAMP.alpha(0.55))
    for x, y, height in ((322, 102, 30), (500, 104, 30), (548, 100, 24)):
        _stand(canvas, ornaments.lantern, (x, y), colour, height=height, footing=2)
    return canvas


def thicket() -> Canvas:
    """The near ground, and the leaves that frame the picture."""
    canvas = _plane()
    colour = INK.mix(NIGHT, 0.5)
    crest = [(-30, 60), (300, 50), (480, 30), (700, 36), (900, 52), (1050, 70)]
    between = noise.seeded("thicket").uniform
    for x, y in _ground(canvas, crest, colour):
        _stand(canvas, plants.grass, (x, y - 2), colour, height=between(8, 22))
    for x, y, size in ((560, 28, 50), (790, 40, 44), (1010, 62, 76)):
        _stand(canvas, plants.fern, (x, y), colour, size=size)
    _stand(canvas, plants.reeds, (400, 36), colour, height=58)
    return canvas.rim(GOLD.alpha(0.25), (-0.8, 1))


def travellers() -> Canvas:
    canvas = _plane()
    _stand(canvas, plants.pine, (14, 128), INK, height=250, lean=11)
    crest = [(-30, 128), (60, 136), (150, 146), (240, 148), (282, 146), (288, 130), (268, 104)]
    between = noise.seeded("crag").uniform
    for x, y in _ground(canvas, [*crest, (290, 62), (350, 20), (400, -10)], INK):
        if y > 126:
            bare = 130 < x < 270  # so that paws and boots show
            _stand(canvas, plants.grass, (x, y - 2), INK, height=5 if bare else between(9, 22))
    _stand(canvas, plants.fern, (70, 134), INK, size=48)
    _stand(canvas, plants.vine, (284, 132), INK, length=56)
    canvas.rim(GOLD.alpha(0.5), (0.8, 1.2))
    with canvas.blending(ATOP):  # the light does not reach the crag's foot
        canvas.fill(linear((0, 125), (0, 70), [(0, INK.alpha(0)), (1, INK)]))
    draw_dog(canvas, (168, 145), "sitDown", 30, scale=1.35)
    draw_boy(canvas, (240, 146), "stand", 0, scale=1.45)
    return canvas


def about(plane: Canvas, centre: Point) -> Canvas:
    """The plane as a frame whose middle is at that place; the atlas trims the empty rest."""
    x, y = centre
    bounds = plane.bounds
    reach = (max(x - bounds.x, bounds.right - x), max(y - bounds.y, bounds.top - y))
    frame = Canvas.over(Rect.around(centre, 2 * reach[0], 2 * reach[1]))
    frame.draw(plane)
    return frame


def fog() -> Canvas:
    canvas = Canvas.centred(760, 170)
    x, y = canvas.grid()
    body = np.clip(1 - np.hypot(x / 380, (y + 10) / 75), 0, 1)
    wisps = 0.6 + noise.fractal(x / 150, y / 26, 5)
    canvas.wash(MIST.mix(SUNLIGHT, 0.45), 0.3 * noise.smoothstep(0, 1, body) * wisps)
    return canvas


def sunlight() -> Canvas:
    canvas = Canvas.centred(360, 300)
    with canvas.at((0, 0), scale=(1.2, 1)):
        canvas.glow((0, 0), 150, GOLD.alpha(0.22))
    return canvas


def glowworms() -> Canvas:
    """A few lights that gather and scatter as the game scales the picture."""
    canvas = Canvas.centred(420, 200)
    between = noise.seeded("title glowworms").uniform
    for _ in range(22):
        at, size = (between(-195, 195), between(-85, 70)), between(0.6, 1.5)
        canvas.glow(at, 9 * size, LAMP.alpha(0.55))
        canvas.circle(at, size, SUNLIGHT)
    return canvas
