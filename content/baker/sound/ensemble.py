"""Plays a score on FluidSynth, with a player's small unevenness."""

import subprocess
import tempfile
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np

from baker.errors import SourceError
from baker.sound import master
from baker.sound.master import Level, Track
from baker.sound.score import Note, Score
from baker.sound.signal import RATE, Chance
from baker.sound.space import HALL

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_SECOND = 960  # at MIDI's default tempo and resolution
VOLUME, PAN, EXPRESSION = 7, 10, 11
GRACE_SECONDS = 0.09
ROLL_SECONDS = 0.055  # between the strings of a plucked chord
TAIL_SECONDS = 5
# A breath or a bow swells and sinks over each note.
SWELL = ((0, 0.35, 0.7, 1), (92, 127, 116, 80))

Event = tuple[float, mido.Message]


@dataclass(frozen=True)
class Instrument:
    program: int  # General MIDI, from 0
    volume: int
    pan: int  # 0 left, 127 right
    ring: float = 0  # seconds that a plucked or struck note is left to sound; 0 if it is held


INSTRUMENTS = {
    "zither": Instrument(107, 80, 44, ring=3),
    "harp": Instrument(46, 76, 80, ring=3.5),
    "bells": Instrument(11, 127, 92, ring=3),
    "drum": Instrument(116, 76, 60, ring=2),
    "flute": Instrument(73, 68, 72),
    "bamboo": Instrument(77, 68, 72),
    "cello": Instrument(42, 74, 50),
    "drone": Instrument(49, 46, 64),
}


def perform(score: Score) -> Track:
    channels = [HALL.hear(channel, ear) for ear, channel in enumerate(synthesise(score).T)]
    if score.loops:
        return master.loop(channels, Level.MUSIC, score.seconds)
    return master.piece(channels, Level.MUSIC)


def synthesise(score: Score) -> Track:
    """The instruments alone, with no room and at no set level."""
    with tempfile.TemporaryDirectory() as folder:
        song, sound = Path(folder, "song.mid"), Path(folder, "song.raw")
        _midi(score).save(song)
        command = ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}"]
        command += ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]
        command += ["-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, song]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)


def _midi(score: Score) -> mido.MidiFile:
    events: list[Event] = [(score.seconds + TAIL_SECONDS, mido.MetaMessage("end_of_track"))]
    for channel, (name, notes) in enumerate(score.parts.items()):
        if name not in INSTRUMENTS:
            raise SourceError(f'there is no instrument "{name}"')
        for moment, message in _play(np.random.default_rng(channel), INSTRUMENTS[name], notes):
            events.append((moment, message.copy(channel=channel)))
    track, now = mido.MidiTrack(), 0
    for moment, message in sorted(events, key=lambda event: event[0]):
        tick = round(moment * TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    return mido.MidiFile(tracks=[track])


def _play(rng: Chance, instrument: Instrument, notes: list[Note]) -> Iterator[Event]:
    yield 0, mido.Message("program_change", program=instrument.program)
    yield 0, _control(VOLUME, instrument.volume)
    yield 0, _control(PAN, instrument.pan)
    for index, note in enumerate(notes):
        start = note.start + rng.uniform(0.005, 0.025)
        force = note.force + int(rng.integers(-5, 6))
        if note.grace:
            yield from _press(note.grace, force - 12, start, start + GRACE_SECONDS)
            start += GRACE_SECONDS
        for string, key in enumerate(note.keys):
            # Letting go of a key silences it, so that must come before it is next played.
            again = [n.start for n in notes[index + 1 :] if key in (*n.keys, n.grace)]
            end = min([note.start + max(note.seconds, instrument.ring), *again[:1]])
            late = string * ROLL_SECONDS if instrument.ring else 0
            yield from _press(key, force, start + late, end)
        if not instrument.ring:
            yield from _swell(note)


def _swell(note: Note) -> Iterator[Event]:
    for share in np.linspace(0, 1, round(note.seconds * 25), endpoint=False):
        level = round(np.interp(share, *SWELL))
        yield note.start + share * note.seconds, _control(EXPRESSION, level)


def _press(key: int, force: int, start: float, end: float) -> Iterator[Event]:
    yield start, mido.Message("note_on", note=key, velocity=force)
    yield end, mido.Message("note_off", note=key)


def _control(number: int, value: int) -> mido.Message:
    return mido.Message("control_change", control=number, value=value)
