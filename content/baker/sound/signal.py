"""Signals: arrays of samples, and the ways to make, shape and join them.

Times are seconds and frequencies hertz. Noise, wanderings and oscillators all end where they
began, so that whatever is made of them alone loops without a seam.
"""

from collections.abc import Callable, Iterable, Sequence

import numpy as np
from scipy import fft
from scipy.interpolate import PchipInterpolator
from scipy.signal import iirpeak, lfilter

RATE = 44100
SILENT_DECAY = 6.9  # e to the minus this is -60 dB
RING_SECONDS = 0.15

Signal = np.ndarray
Chance = np.random.Generator


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def times(seconds: float) -> Signal:
    return np.arange(samples(seconds)) / RATE


def noise(rng: Chance, seconds: float, low: float, high: float, tilt: float = 0) -> Signal:
    """A band of noise of power 1, tilted by so many decibels an octave."""
    count = samples(seconds)
    hertz = np.maximum(fft.rfftfreq(count, 1 / RATE), 1)
    gain = hertz ** (tilt / 6) / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 4))
    band = fft.irfft(gain * np.exp(2j * np.pi * rng.random(len(gain))), count)
    return band / band.std()


def wander(rng: Chance, seconds: float, rate: float) -> Signal:
    """A smooth random drift between -1 and 1 that turns about `rate` times a second."""
    knots = rng.uniform(-1, 1, max(round(seconds * rate), 2))
    place = np.linspace(0, len(knots), samples(seconds), endpoint=False)
    index = place.astype(int)
    share = place - index
    return knots[index] + (np.roll(knots, -1) - knots)[index] * share * share * (3 - 2 * share)


def flutter(rng: Chance, signal: Signal, rate: float, depth: float = 1) -> Signal:
    """The signal with an unsteady level; a depth of 1 swings it by about 9 dB each way."""
    return signal * np.exp(depth * wander(rng, len(signal) / RATE, rate))


def curve(seconds: float, *values: float) -> Signal:
    """A smooth line through evenly spaced values."""
    line = PchipInterpolator(np.linspace(0, 1, len(values)), values)
    return line(np.linspace(0, 1, samples(seconds)))


def shaped(signal: Signal, *levels: float) -> Signal:
    return signal * curve(len(signal) / RATE, *levels)


def dying(signal: Signal, attack: float = 0.001) -> Signal:
    """The signal rising over `attack` and falling away to nothing by its end."""
    elapsed = np.arange(len(signal)) / RATE
    return signal * np.minimum(elapsed / attack, 1) * np.exp(-SILENT_DECAY * elapsed / elapsed[-1])


def burst(rng: Chance, seconds: float, low: float, high: float, attack: float = 0.001) -> Signal:
    return dying(noise(rng, seconds, low, high, tilt=-2), attack)


def phase(pitch: Signal) -> Signal:
    """The angle of an oscillator that follows the pitch, stretched to end on a whole turn."""
    turns = np.cumsum(pitch) / RATE
    return 2 * np.pi * turns * max(round(turns[-1]), 1) / turns[-1]


def sweep(rng: Chance, pitch: Signal, width: float) -> Signal:
    """A narrow band of noise whose middle follows the pitch."""
    return noise(rng, len(pitch) / RATE, 1, width) * np.sin(phase(pitch)) * np.sqrt(2)


def resonate(signal: Signal, pitches: Iterable[float], sharpness: float) -> Signal:
    """The signal as heard through a body with these resonances; it rings on a little."""
    padded = np.pad(signal, (0, samples(RING_SECONDS)))
    return sum(lfilter(*iirpeak(pitch, sharpness, RATE), padded) for pitch in pitches)


def after(seconds: float, signal: Signal) -> Signal:
    return np.pad(signal, (samples(seconds), 0))


def mix(*signals: Signal) -> Signal:
    return _gather([(0, signal) for signal in signals])


def scatter(moments: Sequence[float], make: Callable[[float], Signal]) -> Signal:
    """What `make` gives for each moment, placed at that moment."""
    return _gather([(samples(moment), make(moment)) for moment in moments])


def steadily(rng: Chance, seconds: float, rate: float, looseness: float = 1) -> np.ndarray:
    """Moments at a steady rate, each late by up to `looseness` of the interval."""
    count = max(round(seconds * rate), 1)
    return (np.arange(count) + looseness * rng.random(count)) * seconds / count


def thinning(rng: Chance, seconds: float, count: int) -> np.ndarray:
    """Moments that crowd at the start and grow rare."""
    return rng.beta(1.1, 2.6, count) * seconds


def _gather(placed: list[tuple[int, Signal]]) -> Signal:
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total
