"""From a raw signal to a file: closing loops, evening out loudness, encoding.

A track is an array of samples by channels.
"""

import subprocess
from enum import IntEnum

import numpy as np
from scipy.ndimage import maximum_filter1d, uniform_filter1d
from scipy.signal import butter, lfilter, sosfilt

from baker.sound.signal import RATE, Signal, samples

Track = np.ndarray

CEILING = 0.7  # leaves room for the codec's overshoot and for sounds to add up
LOWEST_HERTZ = 28
INAUDIBLE = 0.002  # of the peak
MOMENT_SECONDS = 0.2
LIMITER_SECONDS = 0.012
LIMITER_PASSES = 4
VORBIS_QUALITY = 7  # any lower, and the error of the codec can tick at the seam of a quiet loop
# The ear's emphasis of the treble, from ITU-R BS.1770, at 44100 Hz.
EAR_SHELF = ((1.53084, -2.65098, 1.16908), (1, -1.66366, 0.71260))


class Level(IntEnum):
    """How loud a sound is at full volume, in LUFS: a loop or a piece of music on average,
    anything else at its loudest moment."""

    GREAT = -15
    PLAIN = -19
    MUSIC = -23
    SOFT = -25
    FAINT = -29


def one_shot(channels: list[Signal], level: Level) -> Track:
    track = _trimmed(_without_rumble(channels))
    return _levelled(track, level, loudest_moment)


def piece(channels: list[Signal], level: Level) -> Track:
    return _levelled(_trimmed(_without_rumble(channels)), level, mean_loudness)


def loop(channels: list[Signal], level: Level, seconds: float) -> Track:
    """Whatever sounds past the end is laid over the beginning, where it will be heard."""
    track, length = _without_rumble(channels), samples(seconds)
    track = np.pad(track, ((0, -len(track) % length), (0, 0)))
    return _levelled(track.reshape(-1, length, len(channels)).sum(axis=0), level, mean_loudness)


def mean_loudness(track: Track) -> float:
    return _decibels(_heard_power(track).mean())


def loudest_moment(track: Track) -> float:
    power = uniform_filter1d(_heard_power(track), samples(MOMENT_SECONDS), mode="constant")
    return _decibels(power.max())


def encode(track: Track) -> bytes:
    """Ogg Vorbis. The stream's serial number is fixed so that every bake gives the same bytes."""
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={track.shape[1]}", f"--raw-rate={RATE}"]
    command += [f"--quality={VORBIS_QUALITY}", "--serial=1", "-"]
    pcm = np.round(track * 32767).astype("<i2").tobytes()
    return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout


def _without_rumble(channels: list[Signal]) -> Track:
    length = max(map(len, channels)) + samples(0.2)
    track = np.column_stack([np.pad(channel, (0, length - len(channel))) for channel in channels])
    return sosfilt(butter(2, LOWEST_HERTZ, "high", fs=RATE, output="sos"), track, axis=0)


def _trimmed(track: Track) -> Track:
    """Cut where it has died away: the game will not start some sounds again while they last."""
    size = np.abs(track).max(axis=1)
    track = track[: np.flatnonzero(size > INAUDIBLE * size.max())[-1]]
    edges = np.interp(
        np.arange(len(track)), (0, 16, len(track) - samples(0.02), len(track)), (0, 1, 1, 0)
    )
    return track * edges[:, None]


def _levelled(track: Track, level: Level, measure) -> Track:
    """Limiting takes loudness away, so the two take turns."""
    for _ in range(LIMITER_PASSES):
        track = track * 10 ** ((level - measure(track)) / 20)
        if np.abs(track).max() <= CEILING:
            break
        track = _limited(track)
    return track


def _limited(track: Track) -> Track:
    width = samples(LIMITER_SECONDS) | 1
    excess = np.maximum(np.abs(track).max(axis=1) / CEILING, 1)
    held = maximum_filter1d(excess, width, mode="wrap")
    return track / uniform_filter1d(held, width, mode="wrap")[:, None]


def _heard_power(track: Track) -> Signal:
    """A mono track counts as the two loudspeakers that it will come from."""
    weighted = lfilter(*EAR_SHELF, track, axis=0)
    weighted = sosfilt(butter(2, 55, "high", fs=RATE, output="sos"), weighted, axis=0)
    return 2 * (weighted**2).mean(axis=1)


def _decibels(power: float) -> float:
    return 10 * np.log10(max(power, 1e-12)) - 0.691
