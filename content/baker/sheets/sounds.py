"""Pictures of sounds: the spectrogram, with the waveform under it."""

from pathlib import Path

import numpy as np
import soundfile
from PIL import Image, ImageDraw, ImageOps
from scipy.signal import get_window

WIDTH, SPECTRUM_HEIGHT, WAVE_HEIGHT = 380, 150, 40
LOWEST_HERTZ, HIGHEST_HERTZ = 50, 14000
RANGE_DECIBELS = 65
LONG_SECONDS = 30  # from here on a sound is drawn wider, and with finer pitch
LONG_WIDTH = 5 * WIDTH


def picture(path: Path) -> Image.Image:
    track, rate = soundfile.read(path, always_2d=True)
    signal, seconds = track.mean(axis=1), len(track) / rate
    width, window = (LONG_WIDTH, 8192) if seconds > LONG_SECONDS else (WIDTH, 1024)
    image = Image.new("RGB", (width, SPECTRUM_HEIGHT + WAVE_HEIGHT))
    image.paste(_spectrogram(signal, rate, width - 4, window))
    pen, middle = ImageDraw.Draw(image), SPECTRUM_HEIGHT + WAVE_HEIGHT / 2
    for x, part in enumerate(np.array_split(signal * WAVE_HEIGHT / 2, width - 4)):
        pen.line((x, middle - part.max(), x, middle - part.min()), "#8fc7c0")
    pen.text((4, 2), f"{path.stem}  {seconds:.1f} s", "white")
    return image


def _spectrogram(signal: np.ndarray, rate: int, width: int, window: int) -> Image.Image:
    starts = np.linspace(0, len(signal) - 1, width).astype(int)
    frames = np.pad(signal, window // 2)[starts[:, None] + np.arange(window)]
    spectra = np.abs(np.fft.rfft(frames * get_window("hann", window)))
    rows = np.geomspace(HIGHEST_HERTZ, LOWEST_HERTZ, SPECTRUM_HEIGHT) * window / rate
    decibels = 20 * np.log10(spectra[:, rows.round().astype(int)].T / spectra.max() + 1e-9)
    grey = Image.fromarray(np.uint8(255 * np.clip(1 + decibels / RANGE_DECIBELS, 0, 1)))
    return ImageOps.colorize(grey, "#05040a", "#fff2c0", "#a03050")
