"""What hangs and moves in the chapter's air: banks of mist, the blowers' wind, the beams and the
stones of the falling roof."""

import math

import numpy as np

from baker import noise
from baker.canvas import Canvas
from baker.colour import WHITE, rgb
from baker.recipe import Output, recipe
from baker.rig import Armature, Bone, Movement, Place, wave, write_armatures
from effects.air import streak

STAGE = 6
FOG_ATLAS = "scene/6fog.plist"
FOG_SIZE = (720, 300)  # the game lays nine of these over the chapter and lets them drift
FOG_SCALE = 0.25  # it is soft, so few texels do
BLOW = "effects/6blow.plist"  # for a jet, one second of life is its reach of BLOW_SPEED pixels
BLOW_SPEED = 420
LASER = "effects/6laser.plist"  # one second of life is LASER_SPEED pixels of beam
LASER_SPEED = 700
TOP_LASER = "effects/6laser_top.plist"  # from the roof to the gallery
TOP_LASER_LIFE = 0.65
ROOF = "particles/6Fxls01.plist"
GLOW = "scene/effects/6glow.ExportJson"  # the lit bridge: armature "6glow", movement "guang"
GLOW_FRAMES = 90
# Dust that drifts down out of the mist and comes to rest on the unseen bridge, so that a line of
# motes lies across the gulf at the height of its floor. Drag brings each to a stop SETTLE_FALL
# below where it was born, after which it rests there for the rest of its life. One system lies
# over each stretch of the bridge.
SETTLING = "effects/6settling.plist"
SETTLE_FALL = 90  # pixels
SETTLE_DRAG = 0.6  # of its speed that a mote loses in a second
SETTLE_LIFE = 8  # seconds, of which about four are spent falling
SETTLE_HALF_WIDTH = 145  # of a stretch of 310 pixels, less a little at each end
# Over the break in the bridge nothing stops the dust: it sifts on down into the gulf, slowly
# enough to be followed, and is gone SIFT_FALL below where it was born.
SIFTING = "effects/6sifting.plist"
SIFT_FALL = 330  # pixels
SIFT_HALF_WIDTH = 26  # of the 80 pixels of break
DUST = rgb("#4d5850")  # darker than the mist, so that the motes show against it
MIST = rgb("#dfeadb")
WIND = rgb("#e9f3e6")
BEAM = rgb("#ff4a3a")


def _fog() -> Canvas:
    """A bank of mist: densest in a ragged band along its middle, fading to nothing at its rim."""
    canvas = Canvas.centred(*FOG_SIZE, FOG_SCALE)
    x, y = canvas.grid()
    rng = noise.seeded("mist", 6)
    bumps = sum(
        rng.uniform(0.1, 0.25) * np.cos(x * rng.uniform(0.004, 0.02) + rng.uniform(0, 6.3))
        for _ in range(5)
    )
    across = np.clip(1 - np.abs(x) / (FOG_SIZE[0] / 2), 0, 1)
    up = np.clip(1 - np.abs(y - 20 * bumps) / (FOG_SIZE[1] / 2 * (0.7 + 0.3 * bumps)), 0, 1)
    canvas.wash(MIST, noise.smoothstep(0, 1, across) ** 1.2 * noise.smoothstep(0, 1, up) ** 1.6)
    return canvas


def _mote() -> Canvas:
    mote = Canvas.centred(8, 8, 2)
    mote.glow((0, 0), 4, WHITE.alpha(0.7))
    mote.circle((0, 0), 1.6, WHITE)
    return mote


def _chip() -> Canvas:
    chip = Canvas.centred(16, 16, 2)
    chip.polygon([(-6, -4), (-2, -7), (6, -3), (5, 5), (-3, 6), (-7, 1)], rgb("#2c3530"))
    chip.polygon([(-2, -7), (6, -3), (2, 0), (-3, -2)], rgb("#59675e"))
    return chip


@recipe
def mist(out: Output) -> None:
    out.atlas(FOG_ATLAS, {"fog.png": _fog()})
    out.preload(FOG_ATLAS, stage=STAGE)


@recipe
def particles(out: Output) -> None:
    # The jets and blowers: pale streaks of air, so that their reach shows before it kills.
    out.particles(
        BLOW,
        streak(8, 32, 0.8),
        prewarm=True,
        rate=70,
        maxParticles=160,
        area=[2, 14],
        life=1,
        lifeVariance=0.05,
        angle=180,
        angleVariance=2,
        speed=BLOW_SPEED,
        speedVariance=25,
        startSize=5,
        startSizeVariance=2,
        aspect=6,
        alignToMotion=True,
        startColor=WIND.alpha(0.75),
        endColor=WIND.alpha(0.2),
        fadeIn=0.05,
        fadeOut=0.25,
    )
    # A beam: a hot red core that reads as deadly, with sparks along it.
    for path, life in ((LASER, 1), (TOP_LASER, TOP_LASER_LIFE)):
        out.particles(
            path,
            streak(8, 32, 0.8),
            prewarm=True,
            rate=90,
            maxParticles=120,
            area=[3, 0],
            life=life,
            angle=270,
            speed=LASER_SPEED,
            startSize=9,
            startSizeVariance=3,
            aspect=9,
            alignToMotion=True,
            startColor=BEAM.alpha(0.9),
            endColor=rgb("#c81e14", 0.7),
            fadeIn=0.02,
            fadeOut=0.1,
        )
    # Straight down, slowing to rest: the distance that it falls is its speed over the rate at
    # which drag takes the speed away.
    settle_speed = SETTLE_FALL * -math.log(1 - SETTLE_DRAG)
    # The motes that rest on the bridge and those that sift through its break are one dust.
    dust = {
        "prewarm": True,
        "life": SETTLE_LIFE,
        "lifeVariance": 1,
        "angle": 270,
        "startSize": 7,
        "startSizeVariance": 3,
        "startColor": DUST.alpha(0.85),
        "fadeIn": 0.2,
        "fadeOut": 0.2,
    }
    out.particles(
        SETTLING,
        _mote(),
        rate=12,
        maxParticles=140,
        area=[SETTLE_HALF_WIDTH, 0],
        speed=settle_speed,
        drag=SETTLE_DRAG,
        **dust,
    )
    out.particles(
        SIFTING,
        _mote(),
        rate=2,
        maxParticles=24,
        area=[SIFT_HALF_WIDTH, 0],
        speed=SIFT_FALL / SETTLE_LIFE,
        endColor=DUST.alpha(0),
        **dust,
    )
    # The roof coming down, over the whole screen.
    out.particles(
        ROOF,
        _chip(),
        rate=40,
        maxParticles=240,
        area=[560, 10],
        life=2.6,
        lifeVariance=0.5,
        angle=270,
        angleVariance=6,
        speed=330,
        speedVariance=90,
        gravity=[0, -260],
        startSize=18,
        startSizeVariance=12,
        startSpinVariance=180,
        endSpinVariance=720,
        startColor=rgb("#ffffff"),
    )


def _glow_picture() -> Canvas:
    glow = Canvas.centred(160, 40, 0.5)
    glow.glow((0, 0), 40, rgb("#bfe8c8", 0.35))
    return glow


def _glow_pose(frame: float) -> dict[str, Place]:
    """Light that swells and ebbs along the bridge, each patch a little after the last."""
    return {
        str(n): Place(
            complex(-90 + 60 * n, 0),
            scale=1.2,
            opacity=0.4 + 0.3 * wave(frame / GLOW_FRAMES - n / 4),
        )
        for n in range(4)
    }


@recipe
def bridge_glow(out: Output) -> None:
    picture = _glow_picture()
    bones = [Bone(str(n), [picture], rest=_glow_pose(0)[str(n)], additive=True) for n in range(4)]
    movement = Movement("guang", GLOW_FRAMES, _glow_pose, loop=True)
    write_armatures(out, GLOW, Armature("6glow", (320, 80), bones, [movement]))
