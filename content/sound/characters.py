"""The boy and the dog."""

import numpy as np

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.creatures import AH, OO, UH, bark, gasp, voice, whistle
from baker.sound.master import Level
from baker.sound.signal import (
    Chance,
    Signal,
    after,
    curve,
    flutter,
    mix,
    noise,
    scatter,
    shaped,
    steadily,
)
from baker.sound.solids import cloth, footfall, grains, thud
from baker.sound.space import CLOSE, OPEN_AIR

STEPS_A_SECOND = 3  # as in the boy's run

bank = Bank(space=OPEN_AIR)


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)
    # Loading costs a frame for each entry, so only what is heard all the time is listed.
    out.preload("sound/Sntjb01", "sound/Sgj01", "sound/Sgj02")


@bank.loop("Sntjb01", seconds=8 / STEPS_A_SECOND, level=Level.FAINT, space=CLOSE)
def running(rng: Chance, seconds: float) -> Signal:
    def step(_: float) -> Signal:
        return rng.uniform(0.7, 1) * mix(footfall(rng), after(0.1, 0.2 * cloth(rng, 0.18)))

    return scatter(steadily(rng, seconds, STEPS_A_SECOND, looseness=0.02), step)


@bank.loop("Shp01", seconds=2, level=Level.SOFT, space=CLOSE)
def sliding(rng: Chance, seconds: float) -> Signal:
    scrape = flutter(rng, noise(rng, seconds, 250, 2500, tilt=-3), 24, 0.5)
    return scrape + 0.6 * grains(rng, seconds, 500, 1200, 6000)


@bank.once("Stl01")
def hard_landing(rng: Chance) -> Signal:
    winded = after(0.05, 0.12 * cry(rng, 0.16, (UH, OO), 290, 240))
    return mix(footfall(rng, 2.4), after(0.04, 0.6 * footfall(rng, 1.6)), cloth(rng, 0.3), winded)


@bank.once("Sxpsj01", level=Level.SOFT)
def heaving_himself_up(rng: Chance) -> Signal:
    effort, relief = cry(rng, 0.2, (UH, UH, OO), 270, 315, 290), 0.3 * gasp(rng, 0.3, AH)
    return mix(3 * cloth(rng, 0.5), after(0.06, effort), after(0.32, relief))


@bank.once("Ssw01", seconds=0.36, vowels=(AH, AH, UH), pitches=(400, 470, 390, 290))
@bank.once("Ssw02", seconds=0.24, vowels=(UH, OO), pitches=(370, 340, 250))
@bank.once("Ssw03", seconds=0.45, vowels=(UH, AH, OO), pitches=(430, 410, 340, 260))
def death_cry(rng: Chance, seconds: float, vowels: tuple, pitches: tuple) -> Signal:
    breath_out = after(seconds * 0.7, 0.25 * gasp(rng, 0.4, UH))
    return mix(cry(rng, seconds, vowels, *pitches), breath_out, 0.8 * thud(rng, 90, 0.3))


# The dog answers after 1.2, 1.0, 0.8 and 0.6 seconds; each call is over by then.
@bank.once("Sks01", notes=((0.26, 1500, 2100, 2150), (0.2, 1700, 1600), (0.5, 1550, 1750, 2500)))
@bank.once("Sks02", notes=((0.3, 1450, 2200, 2300), (0.5, 2100, 1700, 1600, 1750)))
@bank.once("Sks03", notes=((0.24, 1500, 1750, 2350), (0.36, 1500, 1800, 2500)))
@bank.once("Sks04", notes=((0.48, 1650, 1500, 1900, 2550),))
def whistled_call(rng: Chance, notes: tuple) -> Signal:
    """Each note is its length and the pitches that it slides through."""
    return np.concatenate([after(0.04, whistle(rng, *note)) for note in notes])


@bank.once("Sgj01")
def one_bark(rng: Chance) -> Signal:
    return bark(rng, 0.24, 470)


@bank.once("Sgj02")
def two_barks(rng: Chance) -> Signal:
    return mix(bark(rng, 0.17, 520), after(0.27, 0.9 * bark(rng, 0.22, 480)))


def cry(rng: Chance, seconds: float, vowels: tuple, *pitches: float) -> Signal:
    throat = voice(rng, curve(seconds, *pitches), vowels, breath=0.45, rasp=0.2)
    return shaped(throat, 0, 1, 0.8, 0.6, 0.3, 0)
