"""Everything the dog does."""

from typing import Callable

from baker.rig import Clip, Curve, Gait, swell, vector, wave

from .pose import GROUND, STAND, Paw, Pose, paw

# It runs at 145 to 165 pixels a second.
GALLOP = Gait(speed=155 / 30, frames=14, stance=0.3, lift=9, peak=0.42, follow_through=0.8)
FORE_TILT = Curve({0: -34, 0.15: -6, 0.3: 38, 0.5: 118, 0.72: 50, 0.9: -52}, period=1)
HIND_TILT = Curve({0: -42, 0.15: -14, 0.3: 34, 0.46: 78, 0.7: 10, 0.9: -48}, period=1)
STAND_FRAMES = 90

SEATED = Pose(-7 - 10j, 57, 9, 72, -2, tail=186, curl=17).paws(paw(10.5, tilt=-8), paw(2, tilt=-86))
NOSE_DOWN = STAND.but(hip=-13 + 9j, pitch=-13, neck=-34, gaze=-58, ears=14, tail=112, wag=14)


def _stand(frame: float) -> Pose:
    breath = wave(frame / 15)
    alert = swell(frame, 44, 82, 7)
    return STAND.but(
        hip=STAND.hip + 0.2j * breath,
        pitch=STAND.pitch + 0.5 * breath,
        neck=STAND.neck + 9 * alert,
        gaze=STAND.gaze + 14 * alert + breath,
        jaw=(11 + 4 * breath) * (1 - alert),
        ears=26 * swell(frame, 20, 26, 3) - 8 * alert,
        wag=17 - 11 * alert,
    )


def _run(frame: float) -> Pose:
    """A gallop: the hind paws land gathered under it, the fore paws at full stretch."""
    phase = frame / GALLOP.frames

    def foot(touchdown: float, centre: float, tilt: Curve) -> Paw:
        offset = GALLOP.foot(phase - touchdown)
        return paw(centre + offset.real, offset.imag, tilt(phase - touchdown))

    gathered = wave(phase + 0.33)
    return Pose(
        hip=complex(-12 + 1.6 * gathered, 7.8 + 1.9 * wave(phase - 0.42)),
        pitch=8 * wave(phase + 0.02),
        arch=3 + 10 * gathered,
        neck=34 + 7 * wave(phase - 0.1),
        gaze=-5 + 4 * wave(phase - 0.2),
        jaw=14 + 6 * gathered,
        ears=30 + 13 * wave(phase - 0.1),
        tail=158 - 16 * wave(phase - 0.55),
        curl=6,
        near_hind=foot(0, -13, HIND_TILT),
        far_hind=foot(0.1, -11, HIND_TILT),
        near_fore=foot(0.55, 13, FORE_TILT),
        far_fore=foot(0.44, 12, FORE_TILT),
    )


def _jump() -> Clip:
    flying = dict(ears=42, tail=176, curl=4, neck=34)
    keys = {
        0: Pose(-11 + 3j, 30, 4, gaze=10, **flying).paws(paw(17, 16, 100), paw(-24, 0, 40)),
        4: Pose(-12 + 8j, 6, -7, gaze=0, **flying).paws(paw(34, 17, -70), paw(-37, 12, 85)),
        9: Pose(-11 + 16j, -18, 8, 24, -20, tail=120).paws(paw(19, 0, -30), paw(-17, 12, 30)),
    }
    return Clip("jumping", 10, Curve(keys), blend=1)


def _climb() -> Clip:
    """Posed around the ledge's corner; the game drags the body from below it to just above."""
    shares = (0.2, 0.22, 0.24, 0.26, 0.28, 0.3, 0.34, 0.38, 0.42, 0.46, 0.5, 1)
    start, way = -12 - 15.6j, 30 + 35j
    straining = dict(ears=40, tail=215, curl=12, jaw=8)
    hauling = Curve(
        {
            0: Pose(-11 - 26j, 76, 0, 58, 12, **straining).paws(
                Paw(4 + 2j, -75), Paw(-3 - 46j, -40)
            ),
            3: Pose(-11 - 17j, 64, 8, 40, 0, **straining).paws(
                Paw(5 + 2j, -70), Paw(-3 - 27j, -70)
            ),
            6: Pose(-11 - 4j, 44, 14, 26, -8, **straining).paws(
                Paw(8 + 2j, -40), Paw(-4 - 26j, -10)
            ),
            9: Pose(-7 + 13j, 14, 16, 26, -10).paws(Paw(17 + 2j, -20), Paw(-1 + 2j, -50)),
            11: STAND.moved(complex((start + way).real, -GROUND)),
        }
    )
    body = [start + complex(way.real * x, way.imag * 0.083 * k) for k, x in enumerate(shares, 1)]
    keys = {frame: hauling(frame).moved(-at) for frame, at in enumerate(body)}
    return Clip("climbing", len(keys), Curve(keys), held=True)


def _sit() -> Clip:
    """It sits, looks up at the boy and wags; the last frame is held for as long as it waits."""
    eager = SEATED.but(gaze=16, jaw=14, wag=20)
    return Clip("sitDown", 70, Curve({0: STAND, 9: SEATED, 16: eager, 50: eager, 66: SEATED}))


def _idle(name: str, event: str, keys: dict[int, Pose], detail: Callable) -> Clip:
    """The game leaves the dog alone between the two events, so an idle starts and ends standing."""
    last = max(keys) + 9
    base = Curve({0: STAND, **keys, last: STAND})

    def pose(frame: float) -> Pose:
        return detail(base(frame), frame, swell(frame, min(keys) - 2, max(keys) + 2, 4))

    return Clip(name, last + 1, pose, events={0: f"{event}Begin", last: f"{event}End"})


def _digging(pose: Pose, frame: float, effort: float) -> Pose:
    def scrape(foot: Paw, phase: float) -> Paw:
        sweep = vector(1, -360 * phase)
        stroke = complex(2 + 7 * sweep.real, max(0, 2 + 5 * sweep.imag))
        return Paw(foot.at + effort * stroke, foot.tilt + effort * (30 - 50 * sweep.real))

    return pose.but(
        near_fore=scrape(pose.near_fore, frame / 7),
        far_fore=scrape(pose.far_fore, frame / 7 + 0.5),
        pitch=pose.pitch + 1.5 * effort * wave(frame / 3.5),
    )


def _shaking(pose: Pose, frame: float, effort: float) -> Pose:
    """The shake runs from the head to the tail."""
    front, back = (effort * wave(frame / 4.4 - delay) for delay in (0, 0.35))
    return pose.but(
        hip=pose.hip + complex(0.8, 1.2) * back,
        pitch=pose.pitch - 4 * back,
        arch=5 * front,
        gaze=pose.gaze + 20 * front,
        ears=pose.ears - 48 * front,
        tail=pose.tail + 30 * back,
    )


def _licking(pose: Pose, frame: float, effort: float) -> Pose:
    lick = effort * wave(frame / 9)
    return pose.but(gaze=pose.gaze + 9 * lick, neck=pose.neck + 3 * lick, jaw=12 * (effort - lick))


def _sniffing(pose: Pose, frame: float, effort: float) -> Pose:
    return pose.but(gaze=pose.gaze + effort * (3 * wave(frame / 4) + 10 * wave(frame / 26)))


def _howling(pose: Pose, frame: float, effort: float) -> Pose:
    return pose.but(jaw=pose.jaw + 3 * effort * wave(frame / 6))


def _idles() -> list[Clip]:
    bowed = NOSE_DOWN.but(pitch=-19, neck=-4, gaze=-48)
    braced = STAND.but(hip=-12.5 + 8j, neck=22, gaze=-12, ears=20, tail=150)
    grooming = SEATED.but(neck=18, gaze=-56, ears=22, near_fore=paw(19, 14, -105))
    scenting = STAND.but(neck=58, gaze=24, ears=-8, near_fore=paw(14, 7, 95), tail=150, curl=4)
    howl = STAND.but(hip=-13 + 7j, pitch=10, neck=84, gaze=56, jaw=30, ears=34, tail=156)
    breath = STAND.but(hip=-14 + 8j, neck=34, gaze=-14)
    return [
        _idle("dialTheSoil", "excavate", {8: bowed, 44: bowed}, _digging),
        _idle("jitter", "shacking", {5: braced, 26: braced}, _shaking),
        _idle(
            "lickTheClaw", "licking", {9: SEATED, 16: grooming, 46: grooming, 52: SEATED}, _licking
        ),
        _idle(
            "lookingFor",
            "sniffing",
            {9: NOSE_DOWN, 34: NOSE_DOWN, 43: scenting, 54: scenting},
            _sniffing,
        ),
        _idle("dogs", "howl", {3: breath, 9: howl, 30: howl.but(gaze=64, jaw=20)}, _howling),
    ]


def clips() -> list[Clip]:
    return [
        Clip("standing", STAND_FRAMES, _stand, loop=True, blend=4),
        Clip("run", GALLOP.frames, _run, loop=True),
        _jump(),
        _climb(),
        _sit(),
        *_idles(),
    ]
