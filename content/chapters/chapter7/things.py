"""What the chapter's traps are made of: the batteries, the boxes and doors of the machine, and
the beams and hot air that it breathes."""

from random import Random

from baker.art import props
from baker.art.props import Prop, inlay, oblong, solid
from baker.art.stamp import Tones
from baker.art.strokes import worn
from baker.canvas import Canvas
from baker.colour import AMBER, INK, rgb
from baker.geometry import Point, Rect
from baker.level.site import Group
from baker.recipe import Output, recipe
from chapters.chapter7.pieces import COAL, EMBER, STAGE
from effects.air import streak

METRE = 32
UP, DOWN, LEFT, RIGHT = range(4)  # the ways of a mover
PUSH_SOUND = "sound/4Stmt01"
# The flag that the game sets as it starts and never clears: a hint that waits on a flag, but
# has no step of a puzzle to wait for, waits on this one.
ALWAYS = 42

# The battery's body is one polygon; the game sets its lamps 38 to the sides of its middle and 42
# above and below it.
BATTERY = (90, 100)
LAMP_RISE, LAMP_REACH = 42, 38
BOX = 100

LASER = "effects/7laser.plist"  # one second of life is LASER_SPEED pixels of beam
LASER_SPEED = 700
HOT_AIR = "effects/7air.plist"
HOT_AIR_SPEED = 260
MASKS = "chapter7/masks.plist"
MASK = "7Mask01.png"
BEAM = rgb("#ff4a2a")
HEAT = rgb("#ffb067")


def _battery(c: Canvas, rng: Random, tones: Tones) -> None:
    """An iron case with a copper band, and four sockets where the game sets its lamps."""
    width, height = BATTERY
    solid(c, tones, worn(rng, oblong(width - 1, height - 1), 0.4))
    c.rect(Rect.around((0, 0), width - 14, height - 14), COAL.shade(0.6))
    c.rect(Rect.around((0, 0), width - 6, 10), AMBER.shade(0.75))
    for socket in ((0, LAMP_RISE), (0, -LAMP_RISE), (-LAMP_REACH, 0), (LAMP_REACH, 0)):
        c.circle(socket, 9, INK)
        c.ring(socket, 9, AMBER.shade(0.8), 1.6)
    c.glow((0, 0), 40, EMBER.alpha(0.25))
    inlay(c, oblong(width - 4, height - 4), 1.4, closed=True)


def battery() -> Prop:
    """A battery to push: one polygon, as the charging places and the grooves want."""
    return props.shaped(_battery, oblong(*BATTERY)).made_of(density=2, friction=0.15)


def crate() -> Prop:
    return props.crate(BOX).made_of(density=2, friction=0.15)


def lamp(trap: Group, name: str, at: Point, state: int) -> None:
    """An object whose centre is where the game shows a lamp: 0 empty, 1 red, 2 green."""
    trap.add(name, Rect.around(at, 4, 4), type=state)


def beam(trap: Group, name: str, at: Point, angle: float, reach: float, on: bool) -> None:
    """A beam that kills along its reach, and shows all of it."""
    keys = {"particleFimeName": LASER, "LaunchAngle": angle, "rayDistance": reach}
    trap.add(name, Rect.around(at, 2, 2), isActive=on, percentLifeTime=reach / LASER_SPEED, **keys)


def vent(trap: Group, name: str, at: Point, angle: float, reach: float, on: bool = True) -> None:
    """Hot air from the machine: it burns along its reach, and shimmers over all of it."""
    keys = {"particleFimeName": HOT_AIR, "LaunchAngle": angle, "rayDistance": reach}
    life = reach / HOT_AIR_SPEED
    trap.add(name, Rect.around(at, 2, 2), isActive=on, percentLifeTime=life, **keys)


def _mask() -> Canvas:
    """The dark that a shut door kept in the room behind it."""
    canvas = Canvas.centred(128, 128, 0.5)
    canvas.glow((0, 0), 64, INK.alpha(0.95))
    return canvas


@recipe
def machine_air(out: Output) -> None:
    # A beam: a hot red core that reads as deadly from afar, with sparks along it.
    out.particles(
        LASER,
        streak(8, 32, 0.85),
        additive=True,
        prewarm=True,
        rate=90,
        maxParticles=140,
        area=[3, 0],
        life=1,
        angle=180,
        speed=LASER_SPEED,
        startSize=9,
        startSizeVariance=3,
        aspect=9,
        alignToMotion=True,
        startColor=BEAM.alpha(0.95),
        endColor=rgb("#ffc0a0", 0.6),
        fadeIn=0.02,
        fadeOut=0.1,
    )
    # Hot air: a slow, wide shimmer of embers.
    out.particles(
        HOT_AIR,
        streak(12, 24, 0.85),
        additive=True,
        prewarm=True,
        rate=60,
        maxParticles=120,
        area=[16, 2],
        life=1,
        lifeVariance=0.05,
        angle=270,
        angleVariance=4,
        speed=HOT_AIR_SPEED,
        speedVariance=20,
        startSize=8,
        startSizeVariance=3,
        aspect=3,
        alignToMotion=True,
        startColor=HEAT.alpha(0.7),
        endColor=EMBER.alpha(0.15),
        fadeIn=0.05,
        fadeOut=0.3,
    )
    out.atlas(MASKS, {MASK: _mask()})
    out.preload(MASKS, stage=STAGE)
