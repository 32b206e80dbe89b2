"""Water, air and fire. Most of what one hears of water is the ringing of its bubbles."""

import numpy as np

from baker.sound.signal import (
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
    scatter,
    shaped,
    steadily,
    sweep,
    thinning,
    times,
    wander,
)
from baker.sound.solids import grains, rumble

BUBBLE_CYCLES = 55


def bubble(pitch: float, rise: float = 0.5) -> Signal:
    """Its pitch rises as it nears the surface."""
    elapsed = times(BUBBLE_CYCLES / pitch)
    return dying(np.sin(phase(pitch * (1 + rise * elapsed / elapsed[-1]))), 0.0006)


def bubbles(rng: Chance, moments: np.ndarray, low: float, high: float) -> Signal:
    def one(_: float) -> Signal:
        pitch = low * (high / low) ** rng.random()
        return rng.random() ** 3 * (low / pitch) ** 0.4 * bubble(pitch, rng.uniform(0.2, 0.9))

    return scatter(moments, one)


def drip(rng: Chance) -> Signal:
    plink = bubble(rng.uniform(650, 1500), rng.uniform(0.8, 1.8))
    return mix(0.12 * burst(rng, 0.012, 2000, 8000), after(0.012, plink))


def drips(rng: Chance, seconds: float, rate: float) -> Signal:
    return scatter(steadily(rng, seconds, rate), lambda _: rng.uniform(0.25, 1) * drip(rng))


def stream(rng: Chance, seconds: float, pitch: float, force: float) -> Signal:
    """Running water. Force 0 is a trickle, all bubbles; 1 a torrent, mostly roar."""
    babble = bubbles(rng, steadily(rng, seconds, 90 + 200 * force), pitch, pitch * 9)
    roar = flutter(rng, noise(rng, seconds, pitch / 3, pitch * 14, tilt=-2.5), 14, 0.25)
    spray = grains(rng, seconds, 1500, 2500, 9000)
    return mix(babble, (0.02 + 0.25 * force) * roar, (0.01 + 0.03 * force) * spray)


def splash(rng: Chance, size: float) -> Signal:
    """The slap, the gulp of the closing hollow, and the drops falling back; size 1 is a boy."""
    return mix(
        0.6 * burst(rng, 0.25 * size, 300, 6000, 0.004),
        after(0.07, 0.5 * bubble(240 / size, 1.2)),
        0.4 * dying(flutter(rng, noise(rng, 1.2 * size, 700, 8000, -2), 40, 0.7), 0.12),
        after(0.05, 0.7 * bubbles(rng, thinning(rng, 1.2 * size, 160), 350, 3800)),
    )


def lapping(rng: Chance, seconds: float) -> Signal:
    def wave(_: float) -> Signal:
        slop = stream(rng, rng.uniform(1.2, 2), rng.uniform(170, 260), 0.05)
        return rng.uniform(0.4, 1) * shaped(slop, 0, 0.4, 1, 0.4, 0.15, 0)

    return mix(scatter(steadily(rng, seconds, 0.8), wave), 0.012 * noise(rng, seconds, 60, 400))


def rain(rng: Chance, seconds: float) -> Signal:
    hiss = flutter(rng, noise(rng, seconds, 400, 7000, tilt=-2.5), 0.5, 0.2)
    on_stone, on_leaves = grains(rng, seconds, 700, 2000, 7000), grains(rng, seconds, 90, 500, 1800)
    puddles = bubbles(rng, steadily(rng, seconds, 25), 1200, 4500)
    return mix(hiss, 0.5 * on_stone, 0.45 * on_leaves, 2 * puddles)


def wind(rng: Chance, seconds: float, pitch: float, howl: float) -> Signal:
    """Gusts; the harder one blows, the higher and louder it sings."""
    gust = 0.75 * wander(rng, seconds, 0.45) + 0.25 * wander(rng, seconds, 1.7)
    rush = noise(rng, seconds, pitch / 5, pitch * 2, tilt=-3) * np.exp(0.7 * gust)
    song = sum(sweep(rng, pitch * n * 2 ** (0.45 * gust), 22 * n) / n**2 for n in (1, 1.6, 2.5))
    return rush + howl * song * np.exp(1.2 * gust)


def leaves(rng: Chance, seconds: float) -> Signal:
    rustle = flutter(rng, noise(rng, seconds, 1400, 6000, tilt=-3), 22, 0.4)
    return flutter(rng, rustle + 0.3 * grains(rng, seconds, 300, 2000, 6000), 0.5, 0.9)


def whoosh(rng: Chance, seconds: float, *pitches: float) -> Signal:
    """Something passing through the air."""
    return 0.4 * shaped(sweep(rng, curve(seconds, *pitches), min(pitches) / 2), 0, 0.4, 1, 0.3, 0)


def fire(rng: Chance, seconds: float) -> Signal:
    flames = flutter(rng, noise(rng, seconds, 60, 500, tilt=-3), 11, 0.7)
    embers, snaps = grains(rng, seconds, 120, 2000, 8000), grains(rng, seconds, 14, 800, 4000)
    return 0.15 * flames + 0.05 * embers + 0.06 * snaps


def thunder(rng: Chance, seconds: float) -> Signal:
    def peal(moment: float) -> Signal:
        nearness = 1 - moment / seconds
        return nearness**2 * burst(
            rng, 1.6, 40, 120 + 600 * nearness**3, rng.uniform(0.02, 0.2)
        )

    peals = scatter(thinning(rng, seconds * 0.8, 16), peal)
    return mix(flutter(rng, peals, 16, 0.6), shaped(rumble(rng, seconds), 0, 1, 0.7, 0.5, 0.2, 0))
