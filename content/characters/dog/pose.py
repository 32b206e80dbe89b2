"""The dog's proportions and the numbers that pose it. The origin is its body's centre; it faces right."""

from dataclasses import dataclass, replace

from baker.rig import vector

GROUND = -17.6
BACK = 24.0  # from the hip to the shoulder
NECK = 11.5
UPPER_FORE, LOWER_FORE, PASTERN = 11.0, 11.5, 4.6
THIGH, SHANK, HOCK = 11.0, 11.0, 7.6
PAD = 1.5  # the height of a standing paw's joint


@dataclass(frozen=True)
class Paw:
    """A paw, and how far the bone above it leans forward from upright."""

    at: complex
    tilt: float = 0.0


def paw(x: float, lift: float = 0.0, tilt: float = 0.0) -> Paw:
    return Paw(complex(x, GROUND + PAD + lift), tilt)


@dataclass(frozen=True)
class Pose:
    """One instant of the dog. The legs' joints follow from where the paws are."""

    hip: complex = -12.5 + 9.5j
    pitch: float = 1.0  # of the back; nose up is positive
    arch: float = 0.0  # of the back, upwards
    neck: float = 52.0
    gaze: float = -4.0
    jaw: float = 0.0  # how far open
    ears: float = 0.0  # how far laid back
    tail: float = 128.0  # the direction of its root
    curl: float = 15.0  # forward, at each link
    wag: float = 0.0  # degrees to either side
    near_fore: Paw = paw(13.5, tilt=-8)
    far_fore: Paw = paw(9, tilt=-4)
    near_hind: Paw = paw(-18.5, tilt=-6)
    far_hind: Paw = paw(-11.5, tilt=-12)

    @property
    def loin(self) -> complex:
        return self.hip + vector(BACK / 2, self.pitch + self.arch)

    @property
    def shoulder(self) -> complex:
        return self.loin + vector(BACK / 2, self.pitch - self.arch)

    def but(self, **changes) -> "Pose":
        return replace(self, **changes)

    def paws(self, fore: Paw, hind: Paw, apart: complex = 3 + 0j) -> "Pose":
        """This pose with both pairs of paws side by side."""
        far_fore, far_hind = Paw(fore.at - apart, fore.tilt), Paw(hind.at + apart, hind.tilt)
        return self.but(near_fore=fore, far_fore=far_fore, near_hind=hind, far_hind=far_hind)

    def moved(self, offset: complex) -> "Pose":
        paws = {name: value for name, value in vars(self).items() if isinstance(value, Paw)}
        moved_paws = {name: Paw(old.at + offset, old.tilt) for name, old in paws.items()}
        return self.but(hip=self.hip + offset, **moved_paws)


STAND = Pose()
