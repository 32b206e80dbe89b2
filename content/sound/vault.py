"""The vaults of the machine: batteries that charge and clunk home, heavy doors, their triggers,
the hum of the room where the code is read, and the machine breathing far off in empty halls."""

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
    phase,
    scatter,
    shaped,
    steadily,
    times,
    wander,
)
from baker.sound.fluids import wind
from baker.sound.solids import (
    BRONZE,
    IRON,
    STONE,
    crash,
    gears,
    grains,
    grind,
    latch,
    rumble,
    strike,
    thud,
)
from baker.sound.space import HALL

bank = Bank()


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


def _hum(rng: Chance, seconds: float, pitch: float, buzz: float) -> Signal:
    """The machine's mains: a few harmonics that waver a little, with a rasp on top."""
    t = times(seconds)
    # Stretched to whole turns, so that a loop of it meets itself at the seam.
    angle = phase(pitch * (1 + 0.004 * wander(rng, seconds, 0.7)))
    tone = sum(np.sin(n * angle) / n**1.3 for n in (1, 2, 3, 5))
    rasp = (
        buzz
        * noise(rng, seconds, pitch * 6, pitch * 30)
        * (0.5 + 0.5 * np.sin(2 * np.pi * 2 * pitch * t))
    )
    return flutter(rng, tone + rasp, 3, 0.25)


@bank.loop("7Sdccd01", seconds=2, level=Level.SOFT, space=HALL)
def battery_charges(rng: Chance, seconds: float) -> Signal:
    sparks = 0.4 * grains(rng, seconds, 9, 2500, 9000)
    return mix(_hum(rng, seconds, 110, 0.15), sparks)


@bank.loop("7Sqxfh01", seconds=4, level=Level.FAINT, space=HALL)
def code_room_hums(rng: Chance, seconds: float) -> Signal:
    return _hum(rng, seconds, 73, 0.05)


@bank.loop("7Szdm01", seconds=3, level=Level.SOFT, space=HALL)
def door_slides(rng: Chance, seconds: float) -> Signal:
    return mix(grind(rng, seconds, 130), 0.3 * gears(rng, seconds, 7, 300))


@bank.once("7Szdm02", level=Level.GREAT, space=HALL)
def door_heaves(rng: Chance) -> Signal:
    heave = shaped(grind(rng, 2.2, 95), 0, 1, 1, 0.8, 0.5, 0)
    return mix(0.8 * crash(rng, 70, 0.8, 6), after(0.15, heave))


@bank.once("7Szdm03", level=Level.SOFT, space=HALL)
def trigger_is_dead(rng: Chance) -> Signal:
    return latch(rng, 420, STONE, gap=0.05)


@bank.once("7Szdm04", space=HALL)
def trigger_is_live(rng: Chance) -> Signal:
    return mix(
        latch(rng, 420, STONE, gap=0.05), after(0.04, 0.4 * strike(rng, BRONZE, 880, longest=1.2))
    )


@bank.once("7Sstgl01", level=Level.SOFT, space=HALL)
def box_reaches_the_rail(rng: Chance) -> Signal:
    return thud(rng, 85, 0.5)


@bank.once("7Sstgl02", space=HALL)
def box_drops_into_the_rail(rng: Chance) -> Signal:
    return mix(thud(rng, 70, 0.7), after(0.05, 0.5 * crash(rng, 180, 0.5, 4)))


@bank.loop("amb_machine", seconds=16, level=Level.FAINT, space=HALL, wide=True)
def machine_breathes(rng: Chance, seconds: float) -> Signal:
    """The machine far off: a deep slow breath that swells twice a loop, iron struck somewhere in
    the dark now and then, and a draught through halls with no one else in them."""
    t = times(seconds)
    breath = 0.5 - 0.5 * np.cos(2 * np.pi * 2 * t / seconds)
    deep = (0.35 + 0.65 * breath) * rumble(rng, seconds, 90)
    throb = 0.25 * (0.3 + 0.7 * breath) * np.sin(2 * np.pi * 41 * t)
    knocks = scatter(
        steadily(rng, seconds, 0.25, 0.6),
        lambda _: rng.uniform(0.15, 0.35) * strike(rng, IRON, rng.uniform(90, 160), longest=2),
    )
    draught = 0.35 * wind(rng, seconds, 140, howl=0.25)
    return mix(deep, throb, knocks, draught)
