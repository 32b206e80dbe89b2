"""The tortoise that ferries the boy over the lake."""

from baker import atlas
from baker.art import themes
from baker.art.props import inlay
from baker.art.strokes import fret, spiral
from baker.art.theme import Depth
from baker.canvas import Canvas
from baker.colour import AMBER
from baker.geometry import Rect, symmetric
from baker.recipe import Output, recipe
from chapters.chapter2 import beasts

FRAME = "ferry.png"
DECK = (132, 60)  # the body; the boy stands on its top
SCALE = 2
# The game hangs the frame from the body's top left corner, lower by this share of its height.
SAG = 0.4
PICTURE = Rect(-24, -80, 212, 116)  # from that corner


def _tortoise() -> Canvas:
    canvas, tones = Canvas.over(PICTURE, SCALE), themes.RAIN.tones(Depth.FRONT)
    half = DECK[0] / 2
    with canvas.at((half, 0)):
        canvas.line([(half - 8, 0), (half - 6, 20), (half - 22, 22), (half - 24, 0)], tones.body, 3)
        with canvas.at((3, -62), scale=1.66):
            beasts.small_tortoise(canvas, tones)
        canvas.polygon(symmetric([(half - 16, -18), (half, -7), (half, 0)]), tones.body)
        fret(canvas, 12 - half, half - 12, -7, 7, tones.detail.mix(AMBER, 0.5))
        canvas.glow((0, -24), 36, AMBER.alpha(0.45))
        inlay(canvas, spiral((0, -24), 20), 1.7)
    return canvas


@recipe
def ferry(out: Output) -> None:
    """The frame has the body's size, which makes it the place to tap. The picture reaches beyond
    it, so that the saddle lies where the boy's feet are."""
    texture, frames = atlas.pack({FRAME: _tortoise().image()})
    frame = frames[FRAME]
    frame["size"] = [side * SCALE for side in DECK]
    frame["offset"][0] += PICTURE.x * SCALE
    frame["offset"][1] -= round(PICTURE.top + SAG * DECK[1]) * SCALE
    path = "scene/props/2_ferry.plist"
    out.png("scene/props/2_ferry.png", texture)
    out.plist(path, {"texture": "2_ferry.png", "scale": SCALE, "frames": frames})
    out.result.offers.append(["frame", FRAME, path])
