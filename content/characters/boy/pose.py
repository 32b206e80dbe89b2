"""The boy's proportions and the few numbers that pose him.

The origin is the centre of his body (32 x 100 pixels) and he faces right.
"""

from dataclasses import dataclass, replace

from baker.rig import vector

GROUND = -50.0
THIGH, SHIN, ANKLE_HEIGHT = 20.0, 19.5, 4.0
BELLY, CHEST, NECK = 12.0, 15.0, 3.0
UPPER_ARM, FOREARM = 15.5, 14.5
SHOULDER_DROP = 3.0  # below the base of the neck
HEEL, BALL = -3.5, 7.5  # the ends of the sole, from the ankle

# Directions in which the scarf streams.
DROOPING, STREAMING, LIFTED = 232.0, 180.0, 118.0

Bend = tuple[float, float]  # how far a limb swings forward from hanging, and how far it folds


@dataclass(frozen=True)
class End:
    """An ankle with the pitch of its boot, or a wrist with the hand's angle to the forearm."""

    at: complex = 0j
    angle: float = 0.0

    def moved(self, offset: complex) -> "End":
        return End(self.at + offset, self.angle)


def planted(x: float, pitch: float = 0.0, ground: float = GROUND) -> End:
    """A foot on the ground, rolled about its heel (toes up) or its ball (heel up)."""
    pivot = complex(x + (HEEL if pitch > 0 else BALL), ground)
    return End(pivot + (complex(x, ground + ANKLE_HEIGHT) - pivot) * vector(1, pitch), pitch)


@dataclass(frozen=True)
class Pose:
    """One instant of the boy. Knees and elbows follow from where feet and hands are."""

    hip: complex
    lean: float = 0.0  # of the belly, forward from upright
    hunch: float = 0.0  # of the chest, further forward
    gaze: float = 0.0  # above the horizon
    near_foot: End = planted(5)
    far_foot: End = planted(-5)
    near_hand: End = End()
    far_hand: End = End()
    scarf: float = DROOPING
    flutter: float = 7.0  # degrees
    eye: float = 1.0  # 0 is shut

    @property
    def waist(self) -> complex:
        return self.hip + vector(BELLY, 90 - self.lean)

    @property
    def chest_angle(self) -> float:
        return 90 - self.lean - self.hunch

    @property
    def collar(self) -> complex:
        return self.waist + vector(CHEST, self.chest_angle)

    @property
    def shoulder(self) -> complex:
        return self.waist + vector(CHEST - SHOULDER_DROP, self.chest_angle)

    def but(self, **changes) -> "Pose":
        return replace(self, **changes)

    def arms(self, near: Bend, far: Bend) -> "Pose":
        """This pose with both arms swinging free."""

        def hand(swing: float, fold: float) -> End:
            elbow = self.shoulder + vector(UPPER_ARM, swing - 90)
            return End(elbow + vector(FOREARM, swing + fold - 90), 10)

        return self.but(near_hand=hand(*near), far_hand=hand(*far))

    def hands(self, near: complex, far: complex, angle: float) -> "Pose":
        """This pose with both hands on something."""
        return self.but(near_hand=End(near, angle), far_hand=End(far, angle))

    def legs(self, near: Bend, far: Bend, point: float = 25.0) -> "Pose":
        """This pose with both feet off the ground, the toes pointed by `point`."""

        def foot(swing: float, fold: float) -> End:
            knee = self.hip + vector(THIGH, swing - 90)
            return End(knee + vector(SHIN, swing - fold - 90), swing - fold - point)

        return self.but(near_foot=foot(*near), far_foot=foot(*far))

    def moved(self, offset: complex) -> "Pose":
        ends = ("near_foot", "far_foot", "near_hand", "far_hand")
        moved_ends = {name: getattr(self, name).moved(offset) for name in ends}
        return self.but(hip=self.hip + offset, **moved_ends)


STAND = Pose(-0.5 - 7.2j, lean=1, hunch=2, gaze=2).arms((-9, 20), (7, 22))
