"""Measures the baked sounds, and tries the score reader and the players."""

import importlib
import pkgutil
import unittest
from functools import cache

import numpy as np
import soundfile

import sound
from baker.errors import SourceError
from baker.sound import ensemble, master, score
from baker.sound.master import Level
from baker.sound.signal import RATE, samples, times

from . import CONTENT, RESOURCES

BAKED = RESOURCES / "sound"
MODULES = [importlib.import_module(f"sound.{m.name}") for m in pkgutil.iter_modules(sound.__path__)]
SOUNDS = {name: s for m in MODULES if hasattr(m, "bank") for name, s in m.bank.sounds.items()}
SCORES = {p.stem: score.read(p.read_text(), p.name) for p in CONTENT.glob("sound/music/*.toml")}
LOOPS = {name: s.loop_seconds for name, s in SOUNDS.items() if s.loop_seconds}
LOOPS |= {name: s.seconds for name, s in SCORES.items() if s.loops}


@cache
def baked(name: str) -> np.ndarray:
    return soundfile.read(BAKED / f"{name}.ogg", always_2d=True, dtype="float32")[0]


def clicks(track: np.ndarray) -> bool:
    """Whether the wave bends more sharply at the seam than anywhere near it, and audibly."""
    near = samples(0.05)
    bends = np.abs(np.diff(np.concatenate([track[-near:], track[:near]]), 2, axis=0)).max(axis=1)
    seam = [near - 2, near - 1]
    return bends[seam].max() > max(1.5 * np.delete(bends, seam).max(), 0.003)


def tune(line: str, tempo: int = 120) -> score.Score:
    return score.read(f'tempo = {tempo}\nbeats = 4\nscale = "A C Eb"\n[parts]\n{line}', "tune")


class BakedSoundTest(unittest.TestCase):
    def test_each_is_as_loud_as_its_level_and_does_not_clip(self):
        for name in [*SOUNDS, *SCORES]:
            with self.subTest(name):
                steady = name in LOOPS or name in SCORES
                loudness = (master.mean_loudness if steady else master.loudest_moment)(baked(name))
                level = SOUNDS[name].level if name in SOUNDS else Level.MUSIC
                self.assertAlmostEqual(loudness, level, delta=1)
                self.assertLess(np.abs(baked(name)).max(), 0.9)

    def test_loops_keep_their_length_and_have_no_click(self):
        for name, seconds in LOOPS.items():
            with self.subTest(name):
                self.assertEqual(len(baked(name)), samples(seconds))
                self.assertFalse(clicks(baked(name)))
        self.assertTrue(clicks(baked("music_chapter4")[: samples(12)]), "a loop cut short")

    def test_the_others_die_away(self):
        for name in {*SOUNDS, *SCORES} - set(LOOPS):
            with self.subTest(name):
                self.assertLess(np.abs(baked(name)[-50:]).max(), 0.003)

    def test_a_whistle_is_over_when_the_dog_answers(self):
        for name, answer in {"Sks01": 1.2, "Sks02": 1.0, "Sks03": 0.8, "Sks04": 0.6}.items():
            with self.subTest(name):
                echo = master.loudest_moment(baked(name)[samples(answer) :])
                self.assertLess(echo, Level.PLAIN - 15)

    def test_baking_again_gives_the_same_bytes(self):
        tracks = {"1Stt01": SOUNDS["1Stt01"].render(), "KPRTm4": ensemble.perform(SCORES["KPRTm4"])}
        for name, track in tracks.items():
            self.assertTrue(master.encode(track) == (BAKED / f"{name}.ogg").read_bytes(), name)


class LoudnessTest(unittest.TestCase):
    def test_a_full_scale_kilohertz_in_both_ears_measures_zero(self):
        tone = np.sin(2 * np.pi * 997 * times(1))[:, None]
        self.assertAlmostEqual(master.mean_loudness(tone), 0, delta=0.1)


class ScoreTest(unittest.TestCase):
    def test_notes_are_placed_and_short_parts_repeat(self):
        read = tune('harp = "A3+C4:1.5 -:.5 f C4>Eb4:2 | -:4 |"\ndrum = "- A2:3"')
        self.assertEqual(read.seconds, 4)
        self.assertEqual(
            read.parts["harp"],
            [score.Note(0, 0.75, (57, 60), 70, None), score.Note(1, 1, (63,), 96, 60)],
        )
        self.assertEqual([note.start for note in read.parts["drum"]], [0.5, 2.5])

    def test_mistakes_are_told_with_their_place(self):
        for line, complaint in {
            'harp = "A3:4 | A3:3"': "tune, harp, bar 2: 3 beats instead of 4",
            'harp = "E3:4"': 'bar 1: "E3" is not a note of the scale',
            'harp = "A3:x"': '"A3:x" is not a note',
            'harp = "-:4|-:4|-:4"\ndrum = "-:4|-:4"': "drum: 2 bars do not go into 3",
            'tuba = "A3:4"': 'no instrument "tuba"',
        }.items():
            with self.subTest(line), self.assertRaisesRegex(SourceError, complaint):
                ensemble.perform(tune(line))

    def test_a_note_sounds_on_time_and_in_tune_and_outlasts_its_twin(self):
        played = ensemble.synthesise(tune('harp = "- A4:2.9 A4:.1"', tempo=60)).mean(axis=1)
        self.assertAlmostEqual(np.argmax(np.abs(played) > 1e-4) / RATE, 1, delta=0.05)
        first, second = (played[samples(start + 0.8) :][:RATE] for start in (1, 3.9))
        self.assertAlmostEqual(np.abs(np.fft.rfft(first)).argmax(), 440, delta=3)
        self.assertGreater(second.std(), first.std() / 2)
