"""What lies over a stage: the ring, the badges, the achievement's pop-up and the small map's frame."""

import numpy as np

from baker import journal, noise
from baker.canvas import ERASE, Canvas, linear
from baker.colour import AMBER, INK, RED, WHITE
from baker.geometry import Point, Rect, arc, polar
from baker.journal import BRASS, BRASS_DARK, BRASS_LIGHT, PARCHMENT_TEXT, VERMILION
from baker.level.small_map import UNKNOWN
from baker.recipe import Output, recipe
from effects.treasure import star
from screens.view import HEIGHT, WIDTH

FOLDER = "UIScene/GameScene"
MAP_FOLDER = "UIScene/MapLayer"


def disc(radius: float, centre: Point = (0, 0)) -> list[Point]:
    return arc(centre, radius, 0, 360, 48)[:-1]


def compass_rose(canvas: Canvas, reach: float, light=BRASS_LIGHT, dark=BRASS_DARK) -> None:
    """Eight points about the origin, each with a lit and a shaded side."""
    for heading in (45, 135, 225, 315, 0, 90, 180, 270):
        tip = polar((0, 0), reach * (0.62 if heading % 90 else 1), heading)
        for side, colour in ((45, light), (-45, dark)):
            canvas.polygon([(0, 0), tip, polar((0, 0), reach * 0.22, heading + side)], colour)


def _ring() -> Canvas:
    """The surveyor's compass."""
    canvas = Canvas.centred(72, 72)
    journal.brass(canvas, disc(27))
    with canvas.blending(ERASE):
        canvas.circle((0, 0), 22, WHITE)
    canvas.circle((0, 0), 22.4, INK.alpha(0.62))
    for heading in range(0, 360, 15):
        canvas.line([polar((0, 0), 19, heading), polar((0, 0), 21, heading)], BRASS, 0.7)
    compass_rose(canvas, 18, BRASS_LIGHT, BRASS)
    canvas.circle((0, 0), 2, INK)
    return canvas


def _badge() -> Canvas:
    canvas = Canvas.centred(23, 26)
    canvas.circle((0, 0), 11.4, PARCHMENT_TEXT)
    canvas.circle((0, 0), 10.2, VERMILION)
    return canvas


def _digit(sign: str) -> Canvas:
    canvas = Canvas.centred(22, 22)
    size = 17 if len(sign) == 1 else 14
    canvas.text(sign, (0, -0.3 * size), size, WHITE, bold=True)
    return canvas


def _medal() -> Canvas:
    canvas = Canvas.centred(130, 100)
    canvas.glow((0, 6), 46, AMBER.alpha(0.9))
    for side in (-1, 1):
        tail = [(2, 0), (17, 6), (29, -38), (18, -34), (13, -45)]
        canvas.polygon([(side * x, y) for x, y in tail], VERMILION.shade(1 + 0.15 * side))
    journal.brass(canvas, [polar((0, 9), 31 - 2.5 * (i % 2), 11.25 * i) for i in range(32)])
    canvas.ring((0, 9), 23, BRASS_DARK, 1.2)
    with canvas.at((0, 9)):
        compass_rose(canvas, 21)
    canvas.draw(star(34, AMBER, 1), (20, 28))
    return canvas


@recipe
def hud(out: Output) -> None:
    out.png(f"{FOLDER}/circles.png", _ring())
    out.png(f"{FOLDER}/num_box.png", _badge())
    out.png(f"{FOLDER}/num_box_1.png", _badge())
    out.png(f"{FOLDER}/show_achieve.png", _medal())
    for name, sign in {**{str(n): str(n) for n in range(10)}, "n": "9+"}.items():
        out.png(f"{FOLDER}/Number/{name}.png", _digit(sign))


def _border() -> Canvas:
    """Dark along the top and the bottom, where the figures stand, inside a ruled frame."""
    canvas = Canvas(WIDTH, HEIGHT)
    x, y = canvas.grid()
    below = 0.88 * noise.smoothstep(105, 62, y)
    above = 0.85 * noise.smoothstep(1.25, 0.7, np.hypot((x - WIDTH / 2) / 190, (y - HEIGHT) / 80))
    canvas.wash(UNKNOWN, np.maximum(below, above))
    frame = canvas.bounds.grown(-10)
    canvas.line(frame.corners(), BRASS.alpha(0.7), 1.4, closed=True)
    canvas.line(frame.grown(-4).corners(), BRASS.alpha(0.3), 0.8, closed=True)
    journal.corners(canvas, frame.grown(3), 30)
    return canvas


def _rose_mark() -> Canvas:
    canvas = Canvas.centred(60, 60)
    canvas.circle((0, 0), 22, UNKNOWN)
    canvas.ring((0, 0), 21, BRASS, 2)
    compass_rose(canvas, 28, BRASS_LIGHT, BRASS)
    return canvas


def _star_mark() -> Canvas:
    canvas = Canvas.centred(26, 26)
    points = [polar((0, 0), 5 if i % 2 else 11.5, 90 + 36 * i) for i in range(10)]
    canvas.line(points, UNKNOWN, 3, closed=True)
    canvas.polygon(points, linear((0, -10), (0, 10), [(0, AMBER), (1, BRASS_LIGHT)]))
    return canvas


def _coin_mark() -> Canvas:
    canvas = Canvas.centred(34, 34)
    journal.brass(canvas, disc(13))
    canvas.ring((0, 0), 10.5, BRASS_DARK, 0.9)
    canvas.rect(Rect.around((0, 0), 8, 8), UNKNOWN)
    return canvas


def _here() -> Canvas:
    canvas = Canvas.centred(48, 48)
    canvas.circle((0, 0), 17, RED.alpha(0.3))
    journal.pen(canvas, [polar((0, 0), 17 + t / 200, t) for t in range(0, 400, 10)], 3, RED)
    return canvas


@recipe
def map_frame(out: Output) -> None:
    out.png(f"{MAP_FOLDER}/here.png", _here())
    out.png(f"{MAP_FOLDER}/border.png", _border())
    for number, mark in enumerate((_rose_mark(), _star_mark(), _coin_mark()), 1):
        out.png(f"{MAP_FOLDER}/Smap{number:02}.png", mark)
