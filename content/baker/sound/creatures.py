"""Throats, lips and wings."""

from collections.abc import Sequence

import numpy as np

from baker.sound.signal import (
    RATE,
    Chance,
    Signal,
    burst,
    curve,
    flutter,
    noise,
    phase,
    resonate,
    scatter,
    shaped,
    steadily,
    sweep,
    times,
    wander,
)

# A vowel is the resonances of the mouth that makes it; these are a child's and a dog's.
Vowel = tuple[float, float, float]
AH, UH, OO = (1000, 1450, 3200), (720, 1400, 3200), (450, 1000, 3100)
MUZZLE_OPEN, MUZZLE_SHUT = (900, 1550, 2700), (430, 950, 2300)
HIGHEST_HARMONIC = 6000


def voice(
    rng: Chance, pitch: Signal, vowels: Sequence[Vowel], breath: float, rasp: float = 0
) -> Signal:
    """The harmonics of a throat through a mouth that moves from vowel to vowel."""
    seconds = len(pitch) / RATE
    pitch = pitch * (1 + (0.012 + 0.06 * rasp) * wander(rng, seconds, 130))
    angle = phase(pitch)
    formants = [curve(seconds, *track) for track in zip(*vowels)]
    tone = np.zeros(len(pitch))
    for n in range(1, int(HIGHEST_HARMONIC / pitch.max())):
        passed = sum(1 / np.hypot(1, (n * pitch - f) / (60 + 0.07 * f)) for f in formants)
        tone += passed * np.sin(n * angle) / n**0.8
    # A strained throat closes unevenly, every other time harder.
    tone *= 1 + rasp * (0.6 * np.sin(angle / 2) + wander(rng, seconds, 250))
    air = sum(sweep(rng, f, 170) / n for n, f in enumerate(formants, 1))
    return (1 - breath) * tone / tone.std() + breath * air


def gasp(rng: Chance, seconds: float, vowel: Vowel) -> Signal:
    air = resonate(shaped(noise(rng, seconds, 300, 5000, -2), 0, 1, 0.6, 0.2, 0), vowel, 5)
    return air / air.std()


def bark(rng: Chance, seconds: float, pitch: float) -> Signal:
    line = pitch * curve(seconds, 0.7, 1.08, 1, 0.85, 0.6)
    mouth = (MUZZLE_SHUT, MUZZLE_OPEN, MUZZLE_OPEN, MUZZLE_SHUT, MUZZLE_SHUT)
    return shaped(voice(rng, line, mouth, breath=0.35, rasp=0.7), 0, 1, 0.9, 0.6, 0.3, 0.1, 0)


def whistle(rng: Chance, seconds: float, *pitches: float) -> Signal:
    """Lips, or with higher and quicker pitches a bird."""
    line = curve(seconds, *pitches) * (1 + 0.006 * wander(rng, seconds, 30))
    angle = phase(line)
    tone = np.sin(angle) + 0.03 * np.sin(2 * angle) + 0.07 * sweep(rng, line, 350)
    return shaped(flutter(rng, tone, 18, 0.2), 0, 0.8, 1, 1, 0.9, 0.7, 0)


def birdsong(rng: Chance) -> Signal:
    """One bird's phrase: a syllable of its own, repeated on a rising or falling line."""
    pitch, length = rng.uniform(2300, 4000), rng.uniform(0.05, 0.17)
    syllable, drift = 2 ** rng.uniform(-0.3, 0.3, 4), rng.uniform(-0.3, 0.2)
    seconds = rng.uniform(0.6, 1.2)
    phrase = scatter(
        steadily(rng, seconds, 1 / (length * 1.7), 0.15),
        lambda moment: whistle(rng, length, *(pitch * syllable * 2 ** (drift * moment))),
    )
    return shaped(phrase, 0.4, 1, 1, 0.5)


def wings(rng: Chance, seconds: float) -> Signal:
    """One bird flapping away."""
    pitch = rng.uniform(250, 500)
    beats = scatter(
        steadily(rng, seconds, rng.uniform(8, 12), 0.15),
        lambda _: burst(rng, 0.13, pitch, pitch * 7, 0.015),
    )
    return shaped(beats, 1, 0.7, 0.3, 0.1, 0)


def croak(rng: Chance, seconds: float, pitch: float) -> Signal:
    pulses = np.maximum(np.sin(2 * np.pi * 38 * times(seconds)), 0) ** 3
    throat = voice(rng, pitch * curve(seconds, 0.9, 1, 1.15), (OO, UH), breath=0.1, rasp=0.3)
    return shaped(throat * pulses, 0, 0.8, 1, 1, 0)
