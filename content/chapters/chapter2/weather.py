"""Rain, lightning and running water."""

import cmath
from collections.abc import Callable

from baker.art.strokes import taper, wander
from baker.canvas import Canvas, linear
from baker.colour import WHITE, rgb
from baker.geometry import Rect
from baker.noise import seeded
from baker.recipe import Output, recipe
from baker.rig import Armature, Bone, Movement, Place, write_armatures
from effects import water

RAIN = "effects/rain.plist"
RAIN_WIDTH = 1000
RAIN_FALL = 1050  # how far a drop falls before it is gone
LIGHTNING, STORM = "lightning", "storm"
SPOUT, GUSH, POUR = "spout", "water007", "pour"
GUSH_REACH = (230, 250)  # across and down
POUR_HEIGHT = 400
RIPPLES = "rainwater"
DEEPS, STILL, DEEPS_SIZE = "deeps", "still", 32
MURK = "murk"

WATER = rgb("#dcecf7")
# Water in which the boy drowns: dark from a hand below its surface down, so that it reads as deep.
POOL, POOL_DARK, POOL_BED = rgb("#2c4562", 0.86), rgb("#0c1522", 0.97), rgb("#03060a")
POOL_DARK_AT = 0.3  # of the depth
# Over the ground, so that the bed of a pool sinks out of sight and it reads as bottomless.
MURK_STOPS = ((0, POOL_BED.alpha(0)), (0.3, POOL_DARK.alpha(0.5)), (0.74, POOL_BED.alpha(0.94)))
STORM_FRAMES = 390
FLASHES = {0: 0, 2: 1, 5: 0.25, 8: 0.8, 20: 0}  # brightness by frame
FLOW_FRAMES = 24
STREAKS = 26


def _streak(width: float, height: float) -> Canvas:
    canvas = Canvas.centred(width + 2, height, 2)
    fade = linear((0, height / 2), (0, -height / 2), [(0, WHITE), (1, WHITE.alpha(0))])
    canvas.ellipse((0, 0), width / 2, height / 2, fade)
    return canvas


@recipe
def rain(out: Output) -> None:
    speed = 760
    out.particles(
        RAIN,
        _streak(3, 40),
        prewarm=True,
        rate=105,
        maxParticles=160,
        area=[RAIN_WIDTH / 2, 0],
        life=RAIN_FALL / speed,
        angle=262,
        angleVariance=1,
        speed=speed,
        speedVariance=90,
        startSize=2.4,
        startSizeVariance=0.9,
        aspect=17,
        alignToMotion=True,
        startColor=WATER.alpha(0.62),
        fadeIn=0.05,
        fadeOut=0.05,
    )


def _deeps() -> Armature:
    """The water under the ripples, to be stretched over a pool."""
    canvas = Canvas.centred(DEEPS_SIZE, DEEPS_SIZE)
    stops = [(0, POOL), (POOL_DARK_AT, POOL_DARK), (1, POOL_BED)]
    canvas.fill(linear((0, DEEPS_SIZE / 2), (0, -DEEPS_SIZE / 2), stops))
    still = Movement(STILL, 1, lambda frame: {})
    return Armature(DEEPS, (DEEPS_SIZE, DEEPS_SIZE), [Bone("water", [canvas])], [still])


def _murk() -> Armature:
    """Darkness that thickens downwards to a pool's bed, to be stretched over the pool and the
    light on the bed's face, and which fades out below it."""
    canvas = Canvas.centred(DEEPS_SIZE, DEEPS_SIZE)
    stops = [*MURK_STOPS, (1, POOL_BED.alpha(0))]
    canvas.fill(linear((0, DEEPS_SIZE / 2), (0, -DEEPS_SIZE / 2), stops))
    still = Movement(STILL, 1, lambda frame: {})
    return Armature(MURK, (DEEPS_SIZE, DEEPS_SIZE), [Bone("water", [canvas])], [still])


def _bolt() -> Canvas:
    canvas, rng = Canvas.centred(260, 380), seeded("bolt")
    trunk = wander(rng, (10, 186), -95, 300, wobble=42, step=20)
    for fork in (3, 6, 9):
        angle = -90 + (-1) ** fork * 40
        taper(canvas, wander(rng, trunk[fork], angle, 90, wobble=40, step=14), WHITE, 1.5, 0.2)
    taper(canvas, trunk, WHITE, 3.2, 2.2, 0.3)
    return canvas.blur(0.6)


def _flash(frame: float) -> float:
    for (start, low), (end, high) in zip(FLASHES.items(), list(FLASHES.items())[1:]):
        if frame <= end:
            return low + (high - low) * (frame - start) / (end - start)
    return 0


def _lightning() -> Armature:
    halo = Canvas.centred(128, 128)
    halo.glow((0, 0), 64, WATER.alpha(0.6))

    def pose(frame: float) -> dict[str, Place]:
        light = _flash(frame)
        shown = 0 if light else -1
        return {
            "halo": Place(scale=8, opacity=light, picture=shown),
            "bolt": Place(opacity=light, picture=shown),
        }

    bones = [Bone("halo", [halo], additive=True), Bone("bolt", [_bolt()], additive=True)]
    return Armature(LIGHTNING, (260, 380), bones, [Movement(STORM, STORM_FRAMES, pose, loop=True)])


def _flow(name: str, path: Callable[[float], complex], widths: tuple[float, float]) -> Movement:
    """A sheet of water along a path from the origin, with streaks that run down it and spray."""
    spine = [(p.real, p.imag) for p in (path(n / 20) for n in range(21))]
    sheet = Canvas.over(Rect.bounding(spine).grown(widths[1]))
    for share in (1, 0.6, 0.25):
        taper(sheet, spine, WATER.alpha(0.27), *(width * share for width in widths))
    sheet.blur(1.5)
    puff = Canvas.centred(64, 64)
    puff.glow((0, 0), 32, WATER)
    rng, streak = seeded(name), _streak(3, 46)
    streaks = [
        (round(rng.uniform(0, FLOW_FRAMES)), rng.uniform(-0.55, 0.55)) for _ in range(STREAKS)
    ]

    def pose(frame: float) -> dict[str, Place]:
        places = {}
        for n, (lead, side) in enumerate(streaks):
            t = (frame + lead) / FLOW_FRAMES % 1
            way = path(t + 0.01) - path(t)
            aside = 1j * way / abs(way) * side * (widths[0] + (widths[1] - widths[0]) * t)
            angle = cmath.phase(way) * 180 / cmath.pi - 90
            places[f"streak{n}"] = Place(path(t) + aside, angle, opacity=min(t * 5, 1 - t, 0.2) * 5)
        for n in range(3):
            t = (frame / FLOW_FRAMES + n / 3) % 1
            at = path(1) + (n - 1) * 26 * t + 22j * t
            places[f"puff{n}"] = Place(at, scale=1 + 1.4 * t, opacity=min(t * 4, 1 - t))
        return places

    bones = [Bone("sheet", [sheet]), *(Bone(f"puff{n}", [puff]) for n in range(3))]
    bones += [Bone(f"streak{n}", [streak]) for n in range(STREAKS)]
    return Movement(name, FLOW_FRAMES, pose, loop=True, bones=bones)


@recipe
def storm_and_spouts(out: Output) -> None:
    gush = _flow(GUSH, lambda t: complex(GUSH_REACH[0] * t, -GUSH_REACH[1] * t * t), (14, 90))
    pour = _flow(POUR, lambda t: complex(26 * t, -POUR_HEIGHT * (t + 3 * t * t) / 4), (14, 40))
    spout = Armature(SPOUT, (2, 2), [], [gush, pour])
    ripples = water.surface(RIPPLES, POOL)
    write_armatures(
        out, "effects/terraces.ExportJson", _lightning(), spout, ripples, _deeps(), _murk()
    )
