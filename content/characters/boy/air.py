"""The boy's three ways of jumping, and his landings.

The game does not play a jump: it holds the frame that matches his vertical speed, from take-off to
the top of the arc in one movement and from there to a fast fall in the next.
"""

from baker.rig import Clip, Curve

from .pose import LIFTED, STAND, Pose, planted

HELD_FRAMES = 11
TOP = HELD_FRAMES - 1  # the time of the top of the arc; a whole jump takes twice that

RISING = dict(scarf=226.0, flutter=10.0)
FLOATING = dict(scarf=186.0, flutter=12.0)
FALLING = dict(scarf=LIFTED, flutter=16.0)

LEAP = {
    0: Pose(-6j, 14, 0, 12, **RISING).legs((62, 88), (-26, 8), 45).arms((-52, 50), (62, 70)),
    5: Pose(-5j, 10, 2, 8, **RISING).legs((76, 76), (-40, 36)).arms((-68, 34), (92, 40)),
    TOP: Pose(-5j, 8, 6, 0, **FLOATING).legs((66, 46), (-36, 68)).arms((-70, 30), (100, 26)),
    15: Pose(-6j, 5, 8, -10, **FALLING).legs((48, 34), (-4, 82)).arms((-58, 38), (92, 30)),
    20: Pose(-7j, 4, 8, -16, **FALLING).legs((26, 26), (6, 48), 8).arms((-76, 30), (104, 30)),
}
TUCK = {
    0: Pose(-6j, 6, -3, 16, **RISING).legs((10, 14), (-8, 8), 50).arms((72, 48), (50, 55)),
    5: Pose(-4j, 6, 0, 18, **RISING).legs((48, 84), (20, 66)).arms((122, 24), (100, 30)),
    TOP: Pose(-3j, 12, 8, 6, **FLOATING).legs((82, 116), (56, 108)).arms((112, 26), (88, 34)),
    15: Pose(-5j, 8, 8, -8, **FALLING).legs((56, 66), (30, 70)).arms((84, 34), (108, 28)),
    20: Pose(-7j, 5, 6, -16, **FALLING).legs((24, 30), (6, 30), 8).arms((68, 36), (122, 24)),
}
REACH = {
    0: Pose(-6j, 9, -2, 14, **RISING).legs((-18, 8), (46, 78), 48).arms((74, 62), (-40, 40)),
    5: Pose(-4j, 4, -4, 20, **RISING).legs((-20, 30), (80, 108)).arms((134, 16), (-50, 30)),
    TOP: Pose(-4j, 6, 2, 8, **FLOATING).legs((-12, 74), (72, 88)).arms((122, 20), (-56, 36)),
    15: Pose(-6j, 6, 8, -8, **FALLING).legs((10, 72), (46, 48)).arms((98, 28), (-64, 36)),
    20: Pose(-7j, 4, 8, -16, **FALLING).legs((4, 40), (26, 26), 8).arms((96, 34), (-80, 26)),
}

TOUCHDOWN = Pose(-1 - 11j, 8, 8, -12, **FALLING).arms((20, 40), (48, 40))
DIP = Pose(-4 - 18j, 20, 10, -12, scarf=170).arms((-14, 46), (24, 46))
SQUAT = Pose(-7 - 28j, 36, 14, -22, scarf=165).arms((-30, 40), (36, 36))
SPRAWL = Pose(-8 - 35j, 54, 18, -44, far_foot=planted(-5, -30), scarf=160, eye=0).hands(
    19 - 47j, 25 - 47j, 60
)
GATHERING = SPRAWL.but(hip=-8 - 33j, lean=48, gaze=-8, scarf=200, eye=1)


def _jump(number: int, keys: dict[int, Pose]) -> list[Clip]:
    arc = Curve(keys)
    return [
        Clip(f"n{number}JUp", HELD_FRAMES, arc, held=True),
        Clip(f"n{number}JDown", HELD_FRAMES, lambda frame: arc(TOP + frame), held=True),
    ]


def _landing(name: str, keys: dict[int, Pose]) -> Clip:
    """Landings are short, because he cannot be steered until they end."""
    return Clip(name, max(keys) + 1, Curve({0: TOUCHDOWN, **keys}), blend=0)


def clips() -> list[Clip]:
    result = [_landing("n3JOver0", {2: DIP, 6: STAND})]
    for number, keys in enumerate((LEAP, TUCK, REACH), start=1):
        squat = SQUAT.arms((-50 + 22 * number, 40), (56 - 12 * number, 36))
        result += _jump(number, keys)
        result.append(_landing(f"n{number}JOver1", {2: squat, 4: squat, 11: STAND}))
        result.append(_landing(f"n{number}JOver2", {2: SPRAWL, 9: GATHERING, 14: DIP, 19: STAND}))
    return result
