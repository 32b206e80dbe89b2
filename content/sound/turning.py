"""The turning rooms: whole chambers that roll over, and the stone that slides and turns in them."""

import numpy as np

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.master import Level
from baker.sound.signal import (
    Chance,
    Signal,
    after,
    flutter,
    mix,
    noise,
    resonate,
    shaped,
    times,
)
from baker.sound.solids import IRON, chain, crash, gears, grind, latch, rumble

bank = Bank()
BLADE_TEETH = 36  # a second, as the blades' teeth pass: a whole number, so that the loop closes
BLADE_RING = 1250  # hertz, the lowest note of a blade's steel


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("5Sfz01", level=Level.GREAT)
def room_turns_over(rng: Chance) -> Signal:
    """A lever drops, and a chamber's weight rolls over on its axle."""
    roll = mix(rumble(rng, 2.6, 120), 0.5 * grind(rng, 2.4, 95), 0.3 * gears(rng, 2.2, 3, 140))
    settle = after(1.9, 0.9 * crash(rng, 55, 0.9, 10))
    return mix(latch(rng, 260, IRON, gap=0.1), shaped(roll, 0, 0.8, 1, 1, 0.6, 0), settle)


@bank.loop("5Sjgqd01", seconds=3)
def lift_rises(rng: Chance, seconds: float) -> Signal:
    """A stone lift hauled on its chains."""
    return mix(0.6 * grind(rng, seconds, 140), 0.5 * chain(rng, seconds, 9, 900))


@bank.loop("5Ssbxz01", seconds=4, level=Level.SOFT)
def platform_turns(rng: Chance, seconds: float) -> Signal:
    return mix(gears(rng, seconds, 3.5, 190), 0.4 * grind(rng, seconds, 170))


@bank.loop("5Sjssq02", seconds=3)
def door_slides(rng: Chance, seconds: float) -> Signal:
    return mix(grind(rng, seconds, 180), 0.3 * chain(rng, seconds, 14))


@bank.once("5Skg01")
def cover_parts(rng: Chance) -> Signal:
    """Two stone lids slide off a groove."""
    return mix(latch(rng, 420), 0.3 * shaped(grind(rng, 0.5, 300), 0, 1, 0.8, 0))


@bank.loop("blades_spin", seconds=4, level=Level.SOFT)
def blades_spin(rng: Chance, seconds: float) -> Signal:
    """Saws that spin for ever: a hiss that pulses as the teeth pass, over a thin ring of steel."""
    teeth = 0.6 + 0.4 * np.sin(2 * np.pi * BLADE_TEETH * times(seconds))
    hiss = flutter(rng, noise(rng, seconds, 600, 5000, tilt=-2), 2, 0.25) * teeth
    ring = resonate(noise(rng, seconds, 900, 7000), [BLADE_RING * m for m in IRON.modes[:4]], 60)
    return mix(0.2 * hiss, 0.03 * ring)
