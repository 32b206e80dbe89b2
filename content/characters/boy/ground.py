"""The boy on his feet: standing, walking, running, moving boxes, sliding and dying."""

from baker.rig import Clip, Curve, Gait, swell, wave

from .pose import GROUND, STAND, STREAMING, End, Pose, planted

# Speeds are what the physics gives him, in pixels a frame: at these his feet do not slide.
RUN = Gait(speed=140 / 30, frames=20, stance=0.35, lift=18, peak=0.34, follow_through=1.0)
WALK = Gait(speed=100 / 30, frames=22, stance=0.52, lift=7, peak=0.35, follow_through=0.45)
PUSH = Gait(speed=95 / 30, frames=20, stance=0.55, lift=8, peak=0.4, follow_through=0.3)
PULL = Gait(speed=-95 / 30, frames=18, stance=0.55, lift=6, follow_through=0.3)

# The pitch of the boot through each cycle.
RUN_ROLL = Curve({0: 8, 0.07: 0, 0.17: 0, 0.35: -52, 0.52: -98, 0.72: -40, 0.9: 12}, period=1)
WALK_ROLL = Curve({0: 18, 0.1: 0, 0.3: 0, 0.52: -46, 0.62: -52, 0.85: 2}, period=1)
PUSH_ROLL = Curve({0: -8, 0.15: -8, 0.55: -62, 0.7: -66, 0.9: -18}, period=1)
PULL_ROLL = Curve({0: -22, 0.14: 0, 0.3: 0, 0.55: 26, 0.8: -14}, period=1)

HELD_BOX_X, LEANED_BOX_X = 28.0, 25.2  # the side of the box
PALM = 2.0  # from the wrist to what the hand presses on
STAND_FRAMES = 120


def _stepping(pose: Pose, gait: Gait, roll: Curve, phase: float, centre: float) -> Pose:
    def foot(own_phase: float) -> End:
        offset = gait.foot(own_phase)
        return planted(centre + offset.real, roll(own_phase), GROUND + offset.imag)

    return pose.but(near_foot=foot(phase), far_foot=foot(phase + 0.5))


def _stand(frame: float) -> Pose:
    breath = wave(2 * frame / STAND_FRAMES)
    look = swell(frame, 58, 104, 10)
    pose = STAND.but(
        hip=STAND.hip + complex(0.6 * wave(frame / STAND_FRAMES), -0.25 * look),
        hunch=STAND.hunch - 1.6 * breath - 3 * look,
        gaze=STAND.gaze + 1.2 * breath + 13 * look,
        scarf=STAND.scarf - 26 * swell(frame, 20, 85, 28),
        eye=1 - swell(frame, 36, 41, 2) - swell(frame, 100, 105, 2),
    )
    return pose.arms((-9 - breath, 20 + 2 * breath), (7 + breath, 22 + 2 * breath))


def _run(frame: float) -> Pose:
    phase = frame / RUN.frames
    bounce = wave(2 * phase - 0.55)  # lowest as the knee takes his weight
    swing = wave(phase - 0.16)
    pose = Pose(
        complex(0, -8.8 + 2.3 * bounce),
        lean=12 - 1.5 * bounce,
        hunch=5,
        gaze=-2 + 2.5 * wave(2 * phase - 0.7),
        scarf=STREAMING + 9 * wave(2 * phase - 0.4),
        flutter=13,
    )
    pose = pose.arms((-14 + 46 * swing, 84 + 16 * swing), (-14 - 46 * swing, 84 - 16 * swing))
    return _stepping(pose, RUN, RUN_ROLL, phase, centre=-4.5)


def _walk(frame: float) -> Pose:
    phase = frame / WALK.frames
    swing = wave(phase - 0.27)
    pose = Pose(complex(0, -8.6 + 1.4 * wave(2 * phase - 0.3)), 5, 2, 1, scarf=200, flutter=10)
    pose = pose.arms((-4 + 27 * swing, 28 + 13 * swing), (-4 - 27 * swing, 28 - 13 * swing))
    return _stepping(pose, WALK, WALK_ROLL, phase, centre=-2.5)


def _on_box(pose: Pose, side: float, wrist: float = 62) -> Pose:
    """Hands on the side of a box, low enough for the smallest."""
    return pose.hands(complex(side - PALM, 3), complex(side - PALM, 8), wrist)


def _push(frame: float) -> Pose:
    phase = frame / PUSH.frames
    heave = wave(2 * phase - 0.3)
    pose = Pose(complex(-17 + heave, -12.5 + 1.2 * heave), 34, 5 - 2 * heave, -14, scarf=196)
    return _stepping(_on_box(pose, HELD_BOX_X), PUSH, PUSH_ROLL, phase, centre=-29)


def _pull(frame: float) -> Pose:
    phase = frame / PULL.frames
    heave = wave(2 * phase - 0.3)
    pose = Pose(complex(0.5 - heave, -13.5 + 1.2 * heave), -19 + 2 * heave, 9, 4, scarf=252)
    return _stepping(_on_box(pose, HELD_BOX_X - 1, wrist=0), PULL, PULL_ROLL, phase, centre=6)


def _brace() -> Clip:
    """Taking hold of a box."""
    braced = Pose(-9 - 11.5j, 20, 6, -8, planted(5), planted(-22, -22))
    stepping = Pose(-3 - 9j, 9, 5, -3, planted(5), planted(-12, -25, GROUND + 3))
    keys = {0: STAND, 2: stepping.arms((25, 60), (35, 60)), 4: _on_box(braced, HELD_BOX_X)}
    return Clip("statePush", 5, Curve(keys))


def _bump() -> Clip:
    """Running up against a box and resting his hands on it."""
    arriving = Pose(-1 - 9j, 10, 5, 0, planted(5), planted(-12, -35), scarf=STREAMING)
    pressed = Pose(0.5 - 10j, 10, 6, -8, planted(5), planted(-9, -18))
    resting = STAND.but(lean=4, gaze=-5, far_foot=planted(-9))
    keys = {0: arriving, 3: pressed, 8: resting}
    return Clip("stateGrab", 9, Curve({t: _on_box(p, LEANED_BOX_X) for t, p in keys.items()}))


def _slide(frame: float) -> Pose:
    """Riding a slope of about 38 degrees that falls to the right."""
    sway, judder = wave(frame / 18), wave(frame / 6)
    pose = Pose(complex(-6, -25 + 0.6 * judder), -10 + 3 * sway, 16, -16, scarf=148, flutter=17)
    pose = pose.but(near_foot=End(20 - 63.5j, -24), far_foot=End(-1 - 47.5j, -38))
    return pose.arms((-72 + 9 * sway, 22), (78 + 12 * sway, 24))


def _death() -> Clip:
    """He flinches, sinks to his knees and falls; the scarf settles last."""
    kneeling = dict(near_foot=End(-9 - 43j, -105), far_foot=End(-13 - 43j, -110), eye=0)
    flat = dict(near_foot=End(-42 - 44j, -150), far_foot=End(-36 - 43j, -135), eye=0, flutter=0)
    struck = Pose(-3 - 8j, -12, -12, 34, planted(5, -15), planted(-5, -25), scarf=270, eye=0)
    lying = Pose(-5 - 43j, 84, -2, -66, scarf=176, **flat).hands(44 - 48j, 6 - 47j, 0)
    keys = {
        0: STAND,
        3: struck.arms((-48, 50), (62, 55)),
        10: Pose(1 - 28j, 6, 16, -24, scarf=150, **kneeling).arms((-8, 12), (10, 18)),
        13: Pose(1 - 30j, 24, 18, -42, scarf=190, **kneeling).arms((4, 10), (14, 14)),
        19: lying.but(scarf=100, flutter=12),
        21: lying.but(hip=-5 - 41.5j, lean=80, gaze=-56, scarf=110, flutter=10),
        25: lying,
    }
    return Clip("deadDrop", 33, Curve(keys), events={32: "deadDropEnd"})


def clips() -> list[Clip]:
    return [
        Clip("stand", STAND_FRAMES, _stand, loop=True),
        Clip("walk", WALK.frames, _walk, loop=True),
        Clip("run", RUN.frames, _run, loop=True, events={1: "runFootMusic"}),
        Clip("pushBox", PUSH.frames, _push, loop=True),
        Clip("pullBox", PULL.frames, _pull, loop=True),
        Clip("slideDown", 18, _slide, loop=True, events={0: "slideDownStart"}),
        _brace(),
        _bump(),
        _death(),
    ]
