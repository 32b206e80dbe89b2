"""Made-up rooms to hear a sound in."""

from dataclasses import dataclass
from functools import cache

import numpy as np
from scipy.signal import oaconvolve

from baker.sound.signal import Signal, after, dying, mix, noise

# Air and walls swallow the high bands first: (low, high, share of the room's time).
BANDS = ((60, 500, 1.0), (500, 2000, 0.8), (2000, 7000, 0.4))


@dataclass(frozen=True)
class Space:
    seconds: float  # for the echo to die away
    wet: float  # the echo's level beside the sound's own
    gap: float = 0.02  # before the first reflection

    def hear(self, signal: Signal, ear: int = 0) -> Signal:
        """The signal with its echo. Each ear gets an echo of its own."""
        return mix(signal, self.wet * oaconvolve(signal, _response(self, ear)))


CLOSE = Space(0.3, 0.12, gap=0.006)
OPEN_AIR = Space(0.9, 0.16, gap=0.04)
TOMB = Space(1.4, 0.3)
CAVERN = Space(3.0, 0.7, gap=0.04)
HALL = Space(3.4, 0.55, gap=0.03)


@cache
def _response(space: Space, ear: int) -> Signal:
    rng = np.random.default_rng(ear)
    bands = [
        dying(noise(rng, space.seconds * share, low, high), 0.01) * high**0.3
        for low, high, share in BANDS
    ]
    response = after(space.gap, mix(*bands))
    # A room favours the low bands; halving keeps their echo near the level asked for.
    return response / np.linalg.norm(response) / 2
