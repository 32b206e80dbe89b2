"""The boy on ledges and ladders.

While he climbs a ledge the game drags his body through waypoints and holds one frame for each. The
climbs are therefore posed around the ledge's corner (the wall is below it and to the right), and
each frame is shifted by where the body is at its waypoint: hands and feet stay on the stone.
"""

from dataclasses import dataclass

from baker.rig import Clip, Curve, Gait, wave

from .pose import GROUND, STAND, End, Pose, planted

# Where the centre of his body is, from the corner.
HANGING = -16 - 58j
ON_TOP = 3.2 + 54.3j  # a climb ends a little above the ground
AT_THE_EDGE = 7 + 50j
BESIDE_WALL_X = -18.0
CLEARANCE = ON_TOP.imag + GROUND
GRAVITY = 18 * 32 / 30**2  # pixels a frame, each frame

HANG = Pose(-10.5 - 54j, -1, 1, 30, End(-11 - 92j, -52), End(-8 - 85j, -34), scarf=250).hands(
    -2 - 0.5j, -1.5 + 0.5j, -62
)
PULL_UP = Pose(-14 - 35j, 4, 8, 22, End(-6 - 58j, 38), End(-10 - 71j, -40), scarf=262).hands(
    -0.5 + 1.5j, 1 + 1.5j, -50
)
PRESS = Pose(-11 - 8j, 24, 16, -4, End(-6 - 31j, 20), End(-13 - 45j, -55), scarf=244).hands(
    4 + 2j, 7 + 2j, 40
)
KNEE_UP = Pose(-11 + 9j, 48, 16, -14, planted(1, -20, 0), End(-15 - 26j, -65), scarf=214).hands(
    11 + 2j, 15 + 2j, 65
)
CROUCH = Pose(-6 + 20j, 44, 14, -8, planted(8, 0, 0), planted(-2, -34, 0), scarf=200).hands(
    17 + 7j, 21 + 4j, 40
)


def _spring(ground: float) -> Pose:
    """Hands on a chest-high ledge, about to vault."""
    feet = planted(-13, 0, ground), planted(-23, -20, ground)
    return Pose(complex(-21, ground + 39), 14, 8, 6, *feet).hands(1 + 2j, 4 + 2j, 0)


def _step_up(ground: float) -> dict[float, Pose]:
    """Onto a ledge that is low enough for one long step."""
    start = Pose(complex(-19, ground + 41), 12, 8, -12, planted(-13, 0, ground))
    start = start.but(far_foot=planted(-23, 0, ground)).arms((10, 40), (30, 36))
    stride = Pose(-16 + 6j, 32, 14, -14, planted(3, 0, 0), End(-21 - 30j, -55), scarf=240)
    return {0: start, 0.45: stride.hands(8 + 6j, 14 + 3j, 40), 1: CROUCH}


@dataclass(frozen=True)
class Ledge:
    """One of the three heights of climb, with the game's waypoints for it."""

    number: int
    foot: complex  # where his body typically is at the bottom
    rise: float  # the share of the height gained at each waypoint
    up: tuple[float, ...]  # the share of the sideways distance done at each waypoint
    down: tuple[float, ...]
    keys: dict[float, Pose]  # from 0 at the bottom to 1 on top


_UP = (0.2, 0.22, 0.24, 0.26, 0.28, 0.3, 0.34, 0.38, 0.42, 0.46, 0.5, 0.54, 0.58, 0.62)
LEDGES = (
    Ledge(
        number=1,
        foot=complex(BESIDE_WALL_X, -42 - GROUND),
        rise=0.111,
        up=_UP[:8],
        down=(0.32, 0.55, 0.62, 0.76, 0.82, 0.88, 0.92),
        keys=_step_up(-42),
    ),
    Ledge(
        number=2,
        foot=complex(BESIDE_WALL_X, -66 - GROUND),
        rise=0.083,
        up=_UP[:11],
        down=(0.32, 0.55, 0.66, 0.72, 0.76, 0.82, 0.86, 0.88, 0.92, 0.96),
        keys={0: _spring(-66), 0.35: PRESS, 0.7: KNEE_UP, 1: CROUCH},
    ),
    Ledge(
        number=3,
        foot=HANGING,
        rise=0.067,
        up=_UP,
        down=(0.32, 0.55, 0.66, 0.68, 0.72, 0.74, 0.78, 0.82, 0.86, 0.88, 0.92, 0.96, 0.98, 0.99),
        keys={0: HANG, 0.24: PULL_UP, 0.54: PRESS, 0.78: KNEE_UP, 1: CROUCH},
    ),
)


def _waypoints(start: complex, end: complex, shares: tuple[float, ...], rise: float) -> list:
    way = end - start
    return [start + complex(way.real * x, way.imag * rise * k) for k, x in enumerate(shares, 1)]


def _climb(name: str, poses: list[Pose], body: list[complex]) -> Clip:
    keys = {frame: pose.moved(-at) for frame, (pose, at) in enumerate(zip(poses, body))}
    return Clip(name, len(keys), Curve(keys), held=True)


def _up(ledge: Ledge) -> Clip:
    path, count = Curve(ledge.keys), len(ledge.up)
    poses = [path(frame / (count - 1)) for frame in range(count)]
    body = _waypoints(ledge.foot, ON_TOP, ledge.up, ledge.rise)
    return _climb(f"climbBlockHigh{ledge.number}", poses, body)


def _down(ledge: Ledge) -> Clip:
    path, count = Curve(ledge.keys), len(ledge.down)
    poses = [path(1 - (frame + 1) / count) for frame in range(count)]
    poses = [pose.but(scarf=160 + 5 * i, gaze=pose.gaze - 12) for i, pose in enumerate(poses)]
    bottom = ledge.foot if ledge.foot == HANGING else ledge.foot + CLEARANCE * 1j
    body = _waypoints(AT_THE_EDGE, bottom, ledge.down, ledge.rise)
    return _climb(f"downBlockHigh{ledge.number}", poses, body)


def _rise_on_top() -> Clip:
    rising = Curve({0: CROUCH.moved(CLEARANCE * 1j - ON_TOP), 7: STAND})

    def pose(frame: float) -> Pose:
        still_to_fall = max(0.0, CLEARANCE - GRAVITY * frame**2 / 2)
        return rising(frame).moved(-still_to_fall * 1j)

    return Clip("climbBlockOver", 8, pose, blend=0)


def _crouch_at_the_edge() -> Clip:
    keys = {0: STAND, 6: CROUCH.moved(-AT_THE_EDGE).but(gaze=-30)}
    return Clip("downBlockBegin", 7, Curve(keys), events={6: "downBlockBeginEnd"}, blend=0)


LADDER = Gait(speed=64 / 30, frames=20, stance=0.55, lift=4, follow_through=0.15)


def _ladder(frame: float) -> Pose:
    """A gait turned on end: the ladder is the ground, and each hand moves with the other foot."""
    phase = frame / LADDER.frames

    def grip(own_phase: float, middle: complex, angle: float) -> End:
        return End(middle + LADDER.foot(own_phase) * 1j, angle)

    return Pose(
        complex(-8 + 0.8 * wave(2 * phase), -6 + wave(2 * phase - 0.2)),
        lean=5,
        hunch=2,
        gaze=20,
        near_foot=grip(phase, 0 - 32j, -8),
        far_foot=grip(phase + 0.5, 0 - 32j, -8),
        near_hand=grip(phase + 0.5, 12 + 28j, -35),
        far_hand=grip(phase, 12 + 28j, -35),
        scarf=246,
    )


def _ladder_down(frame: float) -> Pose:
    return _ladder(-frame).but(gaze=-20, scarf=215)


def clips() -> list[Clip]:
    return [
        Clip("stateHang", 2, lambda frame: HANG.moved(-HANGING), held=True),
        Clip("climbLadder", LADDER.frames, _ladder, loop=True, blend=0),
        Clip("climbLadderDown", LADDER.frames, _ladder_down, loop=True, blend=0),
        _rise_on_top(),
        _crouch_at_the_edge(),
        *(climb(ledge) for ledge in LEDGES for climb in (_up, _down)),
    ]
