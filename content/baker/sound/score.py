"""Reads scores: TOML files whose parts are lines of notes.

    tempo = 60                  # beats a minute
    beats = 4                   # to a bar
    scale = "D F G A C"         # every note must be one of these
    loops = true

    [parts]
    flute = "p A4:2 C5 D5 | mf C5>D5:3 - |"

A note is its name and octave, with ":" and its beats unless it lasts one. "-" is a rest, "+" joins
a chord, "C5>D5" is D5 with a grace note, and pp to f set the force. "|" ends a bar. A part shorter
than the longest is repeated to fill the piece.
"""

import re
import tomllib
from dataclasses import dataclass, replace
from fractions import Fraction

from baker.errors import SourceError

FORCES = {"pp": 46, "p": 58, "mp": 70, "mf": 82, "f": 96}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
EVENT = re.compile(r"(?:([^>:]+)>)?([^>:]+)(?::(\d*\.?\d+|\d+/[1-9]\d*))?")


@dataclass(frozen=True)
class Note:
    start: float  # seconds
    seconds: float
    keys: tuple[int, ...]  # MIDI numbers
    force: int
    grace: int | None


@dataclass(frozen=True)
class Score:
    seconds: float
    loops: bool
    parts: dict[str, list[Note]]  # by instrument


def read(text: str, title: str) -> Score:
    source = tomllib.loads(text)
    bars = {name: line.strip().rstrip("|").split("|") for name, line in source["parts"].items()}
    length = max(map(len, bars.values()))
    parts = {}
    for name, own in bars.items():
        if length % len(own):
            raise SourceError(f"{title}, {name}: {len(own)} bars do not go into {length}")
        parts[name] = _Part(source, f"{title}, {name}").read(own * (length // len(own)))
    return Score(length * source["beats"] * 60 / source["tempo"], source.get("loops", False), parts)


class _Part:
    def __init__(self, source: dict, title: str):
        self._title = self._place = title
        self._beats = source["beats"]
        self._beat_seconds = 60 / source["tempo"]
        self._scale = source["scale"].split()
        self._force = FORCES["mp"]

    def read(self, bars: list[str]) -> list[Note]:
        notes = []
        for index, bar in enumerate(bars):
            self._place = f"{self._title}, bar {index + 1}"
            start = index * self._beats * self._beat_seconds
            notes += [replace(note, start=start + note.start) for note in self._bar(bar)]
        return notes

    def _bar(self, bar: str) -> list[Note]:
        notes, beat = [], Fraction(0)
        for word in bar.split():
            if word in FORCES:
                self._force = FORCES[word]
                continue
            if not (event := EVENT.fullmatch(word)):
                raise SourceError(f'{self._place}: "{word}" is not a note')
            grace, chord, beats = event[1], event[2], Fraction(event[3] or 1)
            if chord != "-":
                keys = tuple(map(self._key, chord.split("+")))
                start, seconds = beat * self._beat_seconds, beats * self._beat_seconds
                notes.append(Note(start, seconds, keys, self._force, grace and self._key(grace)))
            beat += beats
        if beat != self._beats:
            raise SourceError(f"{self._place}: {float(beat):g} beats instead of {self._beats}")
        return notes

    def _key(self, name: str) -> int:
        pitch = PITCH.fullmatch(name)
        if not pitch or pitch[1] + pitch[2] not in self._scale:
            raise SourceError(f'{self._place}: "{name}" is not a note of the scale')
        return 12 * (int(pitch[3]) + 1) + SEMITONES[pitch[1]] + ACCIDENTALS[pitch[2]]
