"""A module's sounds, each declared by the function that makes it.

    bank = Bank()

    @bank.once("gate_shut", level=Level.GREAT)
    def gate_shut(rng: Chance) -> Signal: ...

    @bank.loop("gate_moving", seconds=3)
    def gate_moving(rng: Chance, seconds: float) -> Signal: ...

    @recipe
    def sounds(out: Output) -> None:
        bank.bake(out)

Declaring a function under several names gives as many takes of it; further keywords are passed on.
"""

import zlib
from collections.abc import Callable
from dataclasses import dataclass
from functools import partial
from typing import Any

import numpy as np

from baker.errors import SourceError
from baker.recipe import Output
from baker.sound import master
from baker.sound.master import Level, Track
from baker.sound.signal import Chance, Signal, mix
from baker.sound.space import TOMB, Space

CROSSFEED = 0.35  # how much each ear hears of the other's take


@dataclass(frozen=True)
class Sound:
    name: str
    make: Callable[[Chance], Signal]
    level: Level
    space: Space
    loop_seconds: float | None = None
    wide: bool = False  # in stereo, from a take for each ear

    def render(self) -> Track:
        rng = np.random.default_rng(zlib.crc32(self.name.encode()))
        takes = [self.make(rng)]
        if self.wide:
            left, right = takes[0], self.make(rng)
            takes = [mix(left, CROSSFEED * right), mix(right, CROSSFEED * left)]
        channels = [self.space.hear(take, ear) for ear, take in enumerate(takes)]
        if self.loop_seconds:
            return master.loop(channels, self.level, self.loop_seconds)
        return master.one_shot(channels, self.level)


class Bank:
    def __init__(self, level: Level = Level.PLAIN, space: Space = TOMB):
        """The level and the space are those of the sounds that name none."""
        self.sounds: dict[str, Sound] = {}
        self._level, self._space = level, space

    def once(
        self, name: str, level: Level | None = None, space: Space | None = None, **settings: Any
    ) -> Callable:
        return self._declare(name, level, space, settings)

    def loop(
        self,
        name: str,
        seconds: float,
        level: Level | None = None,
        space: Space | None = None,
        wide: bool = False,
        **settings: Any,
    ) -> Callable:
        settings["seconds"] = seconds
        return self._declare(name, level, space, settings, loop_seconds=seconds, wide=wide)

    def bake(self, out: Output) -> None:
        for sound in self.sounds.values():
            write(out, sound.name, sound.render())

    def _declare(
        self, name: str, level: Level | None, space: Space | None, settings: dict, **form: Any
    ) -> Callable:
        def declare(function: Callable) -> Callable:
            if name in self.sounds:
                raise SourceError(f'the sound "{name}" is declared twice')
            make = partial(function, **settings)
            self.sounds[name] = Sound(
                name, make, level or self._level, space or self._space, **form
            )
            return function

        return declare


def write(out: Output, name: str, track: Track) -> None:
    out.file(f"sound/{name}.ogg", master.encode(track))
