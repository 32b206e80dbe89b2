"""A stretch of rippling water surface, made to stand in rows, and the depth that hangs below it."""

import numpy as np

from baker.canvas import Canvas
from baker.colour import Colour, rgb
from baker.recipe import Output, recipe
from baker.rig import Armature, Bone, Movement, Place, write_armatures

WIDTH, HEIGHT = 128, 24
# The game sinks the armature so that the water's level is here, and hangs the depth from there.
LEVEL, DEPTH_TOP = HEIGHT / 2 - 10, 2 - HEIGHT / 2
PICTURES, FRAMES_EACH = 24, 2

WATER = rgb("#1d6672", 0.55)
FOAM = rgb("#d8f6ee")


def _surface(phase: float, colour: Colour) -> Canvas:
    """Whole numbers of waves and of cycles, so that neighbours join and the loop closes."""
    canvas = Canvas(WIDTH, HEIGHT / 2 - DEPTH_TOP, 2, (-WIDTH / 2, DEPTH_TOP))
    x, y = canvas.grid()

    def ripple(waves: int, cycles: int) -> np.ndarray:
        return np.sin(2 * np.pi * (waves * x / WIDTH + cycles * phase))

    depth = LEVEL + 1.3 * ripple(2, -1) + 0.7 * ripple(3, 2) + 0.3 * ripple(7, -2) - y
    wet = np.clip(2 * depth + 0.5, 0, 1)
    canvas.wash(colour, wet)
    glint = 0.55 + 0.3 * ripple(3, -1)
    canvas.wash(
        FOAM, wet * (glint * np.exp(-abs(depth) / 0.9) + 0.22 * np.clip(1 - depth / 9, 0, 1))
    )
    return canvas


def surface(name: str, colour: Colour) -> Armature:
    pictures = [_surface(index / PICTURES, colour) for index in range(PICTURES)]
    ripple = Movement(
        "ripple",
        PICTURES * FRAMES_EACH,
        lambda frame: {"surface": Place(picture=int(frame // FRAMES_EACH) % PICTURES)},
        loop=True,
    )
    return Armature(name, (WIDTH, HEIGHT), [Bone("surface", pictures)], [ripple])


@recipe
def water(out: Output) -> None:
    write_armatures(out, "effects/waterSurface.ExportJson", surface("waterSurface", WATER))

    depth = Canvas(WIDTH, 1)
    depth.fill(WATER)
    out.png("ui/AWaterEffectOPix.png", depth)
