"""What the heart's machines show: the ragged edge of the black fog, and the black hole."""

import math

import numpy as np

from baker import noise
from baker.canvas import Canvas, radial
from baker.colour import BLACK, rgb
from baker.recipe import Output, recipe
from baker.rig import Armature, Clip, Figure, Movement, Place, write_armatures
from baker.rig.figure import ROOT
from characters import cast
from characters.boy.figure import figure as boy_figure
from characters.dog.figure import figure as dog_figure
from effects.water import surface

STAGE = 8
ATLAS = "effects/fog8.plist"
CRIMSON = rgb("#b3122e")
EMBER = rgb("#ff6a3c")
DARK_WATER = rgb("#3a0d18", 0.6)


def _swirl(size: float, arms: int, seed: str) -> Canvas:
    """A black knot with soft, curling arms, that swings and turns along the fog's edge."""
    canvas = Canvas.centred(size, size, 1)
    rng = noise.seeded(seed).uniform
    canvas.fill(
        radial((0, 0), size / 2, [(0, BLACK), (0.55, BLACK.alpha(0.9)), (1, BLACK.alpha(0))])
    )
    for arm in range(arms):
        start = 360 * arm / arms + rng(-20, 20)
        points = []
        for step in range(13):
            angle = math.radians(start + 14 * step)
            reach = size * (0.18 + 0.03 * step)
            points.append((reach * math.cos(angle), reach * math.sin(angle)))
        canvas.line(points, BLACK.alpha(0.8), width=size * 0.07)
    return canvas.blur(size / 40)


FRINGE = (256, 56)  # texels: along a front's side, and out from it
FRINGE_REACH = (14, 46)  # pixels out from the side, least and most
FRINGE_ENDS = 40  # texels at each end over which it draws in, to round the corners


def _fringe() -> Canvas:
    """The fog's ragged rim, laid along a side of a front and pointing out from it, so that no
    side shows ruler-straight. Black along its bottom edge; each end draws in."""
    length, height = FRINGE
    x = np.arange(length) + 0.5
    ends = np.clip(np.minimum(x, length - x) / FRINGE_ENDS, 0, 1) ** 0.6
    bumps = (noise.fractal(x / 38, 0, seed=8, octaves=3) + 1) / 2
    reach = (FRINGE_REACH[0] + (FRINGE_REACH[1] - FRINGE_REACH[0]) * bumps) * ends
    y = np.arange(height)[::-1, None] + 0.5  # rows from the top
    opacity = np.clip((reach[None, :] - y) / 10 + 0.5, 0, 1)
    canvas = Canvas(length, height)
    with canvas.texels() as texels:
        texels[...] = 0
        texels[..., 3] = np.round(opacity * 255).astype(np.uint8)  # black, premultiplied
    return canvas.blur(1.5)


def _mote(colour, radius: float) -> Canvas:
    canvas = Canvas.centred(2 * radius, 2 * radius, 1)
    canvas.glow((0, 0), radius, colour)
    return canvas


@recipe
def effects(out: Output) -> None:
    masks = {
        "balck_rotation_mask.png": _swirl(130, 5, "fog mask"),
        "balck_rotation_mask2.png": _swirl(100, 3, "fog wisp"),
        "fog_fringe.png": _fringe(),
    }
    out.atlas(ATLAS, masks)
    out.preload(ATLAS, stage=STAGE)

    # The hole: black motes drawn round its mouth, crimson where they catch the light. The game
    # divides by its radial variance, which must not be 0.
    out.particles(
        "particles/blakHole.plist",
        _mote(BLACK, 32),
        rate=140,
        maxParticles=400,
        area=[140, 140],
        life=2.4,
        lifeVariance=0.6,
        angleVariance=180,
        speed=30,
        speedVariance=20,
        radialAcceleration=-120,
        radialAccelerationVariance=40,
        tangentialAcceleration=160,
        tangentialAccelerationVariance=40,
        startSize=120,
        startSizeVariance=40,
        endSize=10,
        startColor=rgb("#140408", 0.95),
        endColor=rgb("#000000", 0.0),
        fadeIn=0.3,
        fadeOut=0.6,
    )
    out.particles(
        "particles/blackHole_front.plist",
        _mote(CRIMSON, 24),
        additive=True,
        rate=90,
        maxParticles=200,
        area=[180, 180],
        life=1.6,
        lifeVariance=0.4,
        angleVariance=180,
        speed=160,
        speedVariance=40,
        radialAcceleration=-180,
        radialAccelerationVariance=30,
        tangentialAcceleration=220,
        tangentialAccelerationVariance=50,
        startSize=34,
        startSizeVariance=12,
        endSize=4,
        startColor=EMBER.alpha(0.8),
        endColor=CRIMSON.alpha(0),
        fadeIn=0.2,
        fadeOut=0.5,
    )


# Shadows of a boy and a dog that once passed this way, thrown on the walls by the last evening.

MEMORIES = "effects/memories8.ExportJson"
SHADOW_OPACITY = 0.5
PASS_FRAMES, PASS_TRAVEL, FADE_FRAMES = 120, 300, 18
WALK_OFF_FRAMES = 90


def _shadow(name: str, figure: Figure, clip: Clip) -> Armature:
    """ "pass" walks the shadow once along the wall and lets it fade; "run" loops on the spot."""

    def passing(frame: float) -> dict[str, Place]:
        places = figure.pose(clip, frame % clip.frames)
        fade = min(1.0, frame / FADE_FRAMES, (PASS_FRAMES - frame) / FADE_FRAMES)
        at = complex(PASS_TRAVEL * frame / PASS_FRAMES, 0)
        return places | {ROOT: Place(at, opacity=SHADOW_OPACITY * max(fade, 0.0))}

    def walking_off(frame: float) -> dict[str, Place]:
        """On the spot, for the three seconds that the game moves it, fading at the end."""
        fade = min(1.0, (WALK_OFF_FRAMES - frame) / FADE_FRAMES)
        opacity = SHADOW_OPACITY * max(fade, 0.0)
        return figure.pose(clip, frame % clip.frames) | {ROOT: Place(opacity=opacity)}

    movements = [
        Movement("pass", PASS_FRAMES, passing),
        Movement("walk_off", WALK_OFF_FRAMES, walking_off),
    ]
    return Armature(name, (120, 120), figure.bones(rest=clip), movements)


@recipe
def memories(out: Output) -> None:
    boy, dog = cast.boy_clips()["run"], cast.dog_clips()["run"]
    write_armatures(
        out,
        MEMORIES,
        _shadow("S8BoyShadow", boy_figure(), boy),
        _shadow("S8DogShadow", dog_figure(), dog),
    )


@recipe
def heart_water(out: Output) -> None:
    write_armatures(out, "effects/heartWater.ExportJson", surface("heartWater", DARK_WATER))
