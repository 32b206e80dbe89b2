"""Seeded randomness. Noise depends on position alone, so pictures painted apart join up."""

import random
import zlib

import numpy as np
from numpy.typing import ArrayLike


def seeded(*key: object) -> random.Random:
    """A random source that is the same on every run for the same key."""
    return random.Random(zlib.crc32(repr(key).encode()))


def lattice(column: ArrayLike, row: ArrayLike, seed: int = 0) -> np.ndarray:
    """An unrelated value from 0 to 1 for every pair of whole numbers."""
    with np.errstate(over="ignore"):
        bits = _word(column) * np.uint32(0x9E3779B1) + _word(row) * np.uint32(0x85EBCA77)
        bits = bits + _word(seed * 0x27D4EB2F)
        bits = (bits ^ (bits >> np.uint32(15))) * np.uint32(0x2C1B3C6D)
        bits = (bits ^ (bits >> np.uint32(13))) * np.uint32(0x297A2D39)
    return (bits >> np.uint32(8)).astype(np.float32) / np.float32(1 << 24)


def smooth(x: ArrayLike, y: ArrayLike = 0.0, seed: int = 0) -> np.ndarray:
    """Noise from -1 to 1 with about one bump to a unit. Arrays broadcast."""
    column, row = np.floor(x), np.floor(y)
    across, up = smoothstep(0, 1, x - column), smoothstep(0, 1, y - row)
    low = lattice(column, row, seed) * (1 - across) + lattice(column + 1, row, seed) * across
    high = lattice(column, row + 1, seed) * (1 - across)
    high = high + lattice(column + 1, row + 1, seed) * across
    return (low * (1 - up) + high * up) * 2 - 1


def fractal(x: ArrayLike, y: ArrayLike = 0.0, seed: int = 0, octaves: int = 4) -> np.ndarray:
    """Smooth noise with ever finer, ever fainter detail on top; from -1 to 1."""
    x, y = np.asarray(x), np.asarray(y)
    total = sum(smooth(x * 2**n, y * 2**n, seed + 31 * n) / 2**n for n in range(octaves))
    return total / (2 - 2 ** (1 - octaves))


def smoothstep(low: float, high: float, value: ArrayLike) -> np.ndarray:
    """0 at low, 1 at high, and an S-curve between."""
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def _word(value: ArrayLike) -> np.ndarray:
    return np.asarray(value).astype(np.int64).astype(np.uint32)
