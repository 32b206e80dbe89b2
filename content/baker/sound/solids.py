"""Stone, wood, bronze, paper and cloth: struck, dragged, broken and handled."""

from dataclasses import dataclass

import numpy as np

from baker.sound.signal import (
    RATE,
    Chance,
    Signal,
    after,
    burst,
    curve,
    dying,
    flutter,
    mix,
    noise,
    phase,
    resonate,
    scatter,
    shaped,
    steadily,
    thinning,
    times,
    wander,
)

HIGHEST_MODE = 15000


@dataclass(frozen=True)
class Material:
    modes: tuple[float, ...]  # as multiples of the lowest
    cycles: float  # how many swings of the lowest mode it takes to die away
    crack: float  # the share of noise in a blow


STONE = Material((1, 1.47, 2.09, 2.56, 3.39, 4.41, 5.83, 7.6), cycles=45, crack=0.7)
WOOD = Material((1, 1.72, 2.76, 3.9, 5.4, 8.9), cycles=60, crack=0.35)
IRON = Material((1, 1.59, 2.32, 2.83, 4.25, 5.42, 6.63), cycles=420, crack=0.3)
BRONZE = Material((1, 1.004, 2.0, 2.74, 2.752, 4.1, 5.43), cycles=1700, crack=0.04)


def strike(rng: Chance, material: Material, pitch: float, longest: float = 3.5) -> Signal:
    """One blow: the modes ring, the higher ones more briefly, over the crack of the contact."""
    seconds = min(material.cycles / pitch, longest)
    modes = [
        dying(np.sin(2 * np.pi * pitch * ratio * times(seconds / ratio**0.6)), 0.0005)
        * (rng.uniform(0.6, 1) / ratio**0.7)
        for ratio in material.modes
        if pitch * ratio < HIGHEST_MODE
    ]
    crack = burst(rng, min(seconds / 2, 0.09), pitch, min(pitch * 10, HIGHEST_MODE), 0.0003)
    return mix(*modes, material.crack * crack) / 2


def thud(rng: Chance, pitch: float, seconds: float) -> Signal:
    """A weight meeting the ground, with enough above the bass for small loudspeakers."""
    boom = dying(np.sin(phase(pitch * (1 + 0.7 * np.exp(-times(seconds) * 35)))), 0.003)
    earth = burst(rng, seconds, pitch * 0.7, pitch * 5, 0.003)
    return mix(0.5 * boom, 0.4 * earth, 0.35 * burst(rng, seconds / 2, pitch * 3, pitch * 18))


def debris(
    rng: Chance, seconds: float, count: int, pitch: float, material: Material = STONE
) -> Signal:
    """Pieces of many sizes coming to rest."""

    def piece(moment: float) -> Signal:
        force = rng.uniform(0.1, 1) ** 2 * (1 - 0.8 * moment / seconds)
        return force * strike(rng, material, pitch * 2 ** rng.uniform(-1, 1.2))

    return scatter(thinning(rng, seconds, count), piece)


def grains(rng: Chance, seconds: float, rate: float, low: float, high: float) -> Signal:
    """Countless tiny ticks, a few of them much louder than the rest: sand, rain, embers."""
    carrier = noise(rng, seconds, low, high)
    count = len(carrier)
    hits = np.zeros(count)
    chosen = rng.integers(count, size=max(round(seconds * rate), 1))
    hits[chosen] = rng.random(len(chosen)) ** 4
    tick = dying(np.ones(round(RATE * 0.008)), 0.0002)
    level = np.convolve(np.concatenate([hits[1 - len(tick) :], hits]), tick, "valid")
    ticks = carrier * level
    return ticks / ticks.std()


def crash(rng: Chance, pitch: float, seconds: float, pieces: int) -> Signal:
    """A stone lands and sheds chips and dust. The lower the pitch, the greater the stone."""
    return mix(
        0.7 * thud(rng, pitch, seconds * 0.7),
        strike(rng, STONE, pitch * 3.1),
        after(0.03, 0.8 * debris(rng, seconds * 0.8, pieces, pitch * 14)),
        0.07 * dying(grains(rng, seconds, 900, 1500, 7000), 0.05),
    )


def rumble(rng: Chance, seconds: float, top: float = 170) -> Signal:
    deep = flutter(rng, noise(rng, seconds, 35, top, tilt=-1), 9, 0.6)
    return 0.35 * deep + 0.09 * flutter(rng, noise(rng, seconds, top, top * 4, tilt=-4), 17, 1.2)


def grind(rng: Chance, seconds: float, pitch: float) -> Signal:
    """Stone dragged over stone: it sticks and slips, and crushes grit."""
    body = sum(
        flutter(rng, noise(rng, seconds, pitch * ratio, pitch * ratio * 1.2), 45, 1.1)
        / ratio**0.7
        for ratio in STONE.modes[::2]
    )
    grit = grains(rng, seconds, 500, pitch * 6, pitch * 25)
    return flutter(rng, 0.22 * body + 0.06 * grit + 0.3 * rumble(rng, seconds, pitch), 6, 0.35)


def roll(rng: Chance, seconds: float, pitch: float, turns: int) -> Signal:
    """A ball that is not quite round."""
    lurch = 1 + 0.4 * np.sin(2 * np.pi * turns * times(seconds) / seconds)
    bumps = scatter(
        steadily(rng, seconds, 9), lambda _: rng.random() ** 2 * thud(rng, pitch * 0.6, 0.2)
    )
    return mix(
        lurch * (rumble(rng, seconds, pitch * 1.5) + 0.5 * grind(rng, seconds, pitch)), bumps
    )


def collapse(rng: Chance, seconds: float, pitch: float) -> Signal:
    """Masonry cracks, gives way and falls."""
    blocks = scatter(
        0.2 + thinning(rng, seconds * 0.7, 7),
        lambda _: rng.uniform(0.4, 1) * crash(rng, pitch * rng.uniform(0.8, 1.8), 0.6, 6),
    )
    return mix(
        debris(rng, 0.2, 9, pitch * 12),
        blocks,
        after(0.2, 1.1 * debris(rng, seconds - 0.2, 70, pitch * 11)),
        0.35 * shaped(rumble(rng, seconds), 0, 1, 0.8, 0.4, 0.1, 0),
    )


def creak(rng: Chance, seconds: float, pitch: float, *rates: float) -> Signal:
    """Timber under strain slips in tiny jerks, at `rates` a second, and each one rings it."""
    slips = curve(seconds, *rates) * (1 + 0.15 * wander(rng, seconds, 25))
    jerks = np.diff(np.floor(np.cumsum(slips) / RATE), prepend=0)
    jerks = shaped(flutter(rng, jerks, 30, 0.6), 0, 1, 0.8, 1, 0)
    rung = resonate(jerks, [pitch * ratio for ratio in WOOD.modes], 22)
    return rung / np.abs(rung).max()


def chain(rng: Chance, seconds: float, rate: float, pitch: float = 1500) -> Signal:
    """Links knocking on each other, `rate` of them a second."""
    return scatter(
        steadily(rng, seconds, rate),
        lambda _: rng.uniform(0.15, 0.6) * strike(rng, IRON, pitch * 2 ** rng.uniform(-0.6, 0.7)),
    )


def latch(rng: Chance, pitch: float, material: Material = STONE, gap: float = 0.07) -> Signal:
    """A catch lifts and drops home."""
    lift, drop = strike(rng, material, pitch * 1.5), strike(rng, material, pitch)
    return mix(0.5 * lift, after(gap, mix(drop, 0.4 * thud(rng, pitch / 3, 0.16))))


def gears(rng: Chance, seconds: float, rate: float, pitch: float) -> Signal:
    """A great wheel turning, `rate` teeth a second."""

    def tooth(_: float) -> Signal:
        knock = latch(rng, pitch * rng.uniform(0.96, 1.04), WOOD, 0.3 / rate)
        return rng.uniform(0.6, 1) * mix(knock, 0.25 * strike(rng, IRON, pitch * 2.3))

    teeth = scatter(steadily(rng, seconds, rate, 0.08), tooth)
    return mix(teeth, 0.1 * grind(rng, seconds, pitch / 2))


def paper(rng: Chance, seconds: float, pitch: float = 2000) -> Signal:
    """A leaf is lifted, crackles through the air and settles."""
    slide = flutter(rng, noise(rng, seconds, pitch / 2, pitch * 3, tilt=-2), 35, 0.8)
    crackle = grains(rng, seconds, 160, pitch, pitch * 4)
    leaf = shaped(0.2 * slide + 0.12 * crackle, 0, 0.5, 0.3, 1, 0.4, 0)
    return mix(leaf, after(seconds * 0.8, 0.18 * burst(rng, 0.09, 200, pitch, 0.004)))


def cloth(rng: Chance, seconds: float, pitch: float = 700) -> Signal:
    rub = flutter(rng, noise(rng, seconds, pitch / 3, pitch * 4, tilt=-3), 28, 0.9)
    return 0.12 * shaped(rub, 0, 1, 0.5, 0.6, 0)


def footfall(rng: Chance, weight: float = 1) -> Signal:
    """A soft shoe on gritty ground: heel, then toe."""
    heel = thud(rng, rng.uniform(105, 135) / weight**0.5, 0.11 * weight)
    toe = burst(rng, 0.09, 400, 2600, 0.006)
    grit = dying(grains(rng, 0.16, 700, 1500, 6000), 0.01)
    return mix(heel, after(rng.uniform(0.025, 0.04), 0.2 * toe), 0.08 * grit)
