"""Light and air: the chapters' ground mist, the darkness around the boy, motes and lamps."""

import numpy as np

from baker import noise
from baker.canvas import Canvas, linear
from baker.colour import AMBER, BLACK, INK, RED, WHITE, Colour, rgb
from baker.recipe import Output, recipe
from baker.rig import Armature, Bone, Movement, Place, wave, write_armatures
from screens.view import HAZES, HEIGHT, WIDTH

MIST_HEIGHT = 0.42  # of the screen; above it nothing is drawn, which saves blending
DARKNESS_SIZE = (3200, 2000)  # covers the screen wherever the boy stands on it
DARKNESS_SCALE = 0.125  # it is smooth, so few texels do
MOTES, MOTE_FRAMES = 22, 600
LAMPS = {"Glight.png": rgb("#7be39a"), "Rlight.png": RED, "Elight.png": AMBER}


def _mist(haze: Colour) -> Canvas:
    canvas = Canvas(1, HEIGHT)
    stops = [(0, haze.alpha(0.2)), (0.5, haze.alpha(0.07)), (1, haze.alpha(0))]
    canvas.fill(linear((0, 0), (0, MIST_HEIGHT * HEIGHT), stops))
    return canvas


def _darkness() -> Canvas:
    canvas = Canvas.centred(*DARKNESS_SIZE, DARKNESS_SCALE)
    x, y = canvas.grid()
    canvas.wash(INK, noise.smoothstep(70, 430, np.hypot(x, 1.15 * y)))
    return canvas


def _lamp(colour: Colour) -> Canvas:
    canvas = Canvas.centred(64, 64, 2)
    canvas.glow((0, 0), 32, colour.alpha(0.75))
    canvas.circle((0, 0), 7, INK)
    canvas.circle((0, 0), 5.4, colour)
    canvas.glow((-1, 1), 5, WHITE)
    return canvas


@recipe
def lights(out: Output) -> None:
    mists = {f"mask_after_mid{stage}.png": _mist(haze) for stage, haze in HAZES.items()}
    atlases = {
        "effects/mists.plist": mists,
        "effects/darkness.plist": {"PRWHT01.png": _darkness()},
        "effects/lamps.plist": {name: _lamp(colour) for name, colour in LAMPS.items()},
    }
    for path, frames in atlases.items():
        out.atlas(path, frames)
        out.preload(path)

    black = Canvas(1, 1)
    black.fill(BLACK)
    out.png("UIScene/MapLayer/back_Ground.png", black)


def _drifting_mote(index: int, frame: float) -> Place:
    """Each mote fades in, wanders up and to the left and fades out, twice in the movement."""
    between = noise.seeded("mote", index).uniform
    age = (2 * frame / MOTE_FRAMES + between(0, 1)) % 1
    home = complex(between(-1, 1) * WIDTH / 4, between(-1, 1) * HEIGHT / 4)
    drift = complex(-between(10, 50), between(-8, 30)) * age + 5j * wave(2 * age + between(0, 1))
    glimmer = between(0.2, 0.55) * wave(age / 2) ** 2
    return Place(home + drift, scale=between(0.2, 0.55), opacity=glimmer)


@recipe
def motes(out: Output) -> None:
    """Dust in the air, in front of everything. The game shows it at twice its size."""
    speck = Canvas.centred(10, 10, 2)
    speck.glow((0, 0), 5, rgb("#fff6dc"))
    bones = [Bone(str(i), [speck], rest=_drifting_mote(i, 0), additive=True) for i in range(MOTES)]
    drift = Movement(
        "zb", MOTE_FRAMES, lambda t: {str(i): _drifting_mote(i, t) for i in range(MOTES)}, loop=True
    )
    path = "effects/zaobo.ExportJson"
    write_armatures(out, path, Armature("zaobo", (WIDTH / 2, HEIGHT / 2), bones, [drift]))
    out.preload(path)
