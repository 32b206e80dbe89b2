"""Water that drips, pours, gushes and splashes."""

import numpy as np

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.fluids import bubbles, drip, drips, splash, stream
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, mix, resonate, scatter, shaped, thinning
from baker.sound.space import CAVERN

bank = Bank()


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("4Smtls01", size=1.0)
@bank.once("splash_small", level=Level.SOFT, size=0.5)
@bank.once("splash_big", level=Level.GREAT, size=1.7)
def plunge(rng: Chance, size: float) -> Signal:
    return splash(rng, size)


@bank.once("drip", level=Level.SOFT, space=CAVERN)
def one_drip(rng: Chance) -> Signal:
    return drip(rng)


@bank.loop("1Ssdsd01", seconds=7, level=Level.FAINT, space=CAVERN)
def dripping_into_a_pool(rng: Chance, seconds: float) -> Signal:
    return mix(drips(rng, seconds, 2.6), 0.05 * stream(rng, seconds, 600, force=0))


@bank.loop("2Sls01", seconds=5, level=Level.SOFT, pitch=380, force=0.3)  # a spout
@bank.loop("water_trickle", seconds=6, level=Level.FAINT, pitch=560, force=0)
@bank.loop("sluice_rush", seconds=5, level=Level.SOFT, pitch=220, force=0.8)
def pouring(rng: Chance, seconds: float, pitch: float, force: float) -> Signal:
    return stream(rng, seconds, pitch, force)


@bank.once("4Sjys01", seconds=1.7, pitch=300)
@bank.once("2Slts01", seconds=3.4, pitch=240)  # the two dragons
def gush(rng: Chance, seconds: float, pitch: float) -> Signal:
    gurgle = bubbles(rng, thinning(rng, 0.4, 24), 130, 500)
    return mix(gurgle, shaped(stream(rng, seconds, pitch, 0.85), 0, 1, 1, 0.9, 0.8, 0.6, 0.3, 0))


@bank.loop("pump_flow", seconds=4, level=Level.SOFT, pitch=150)
@bank.loop("pump_flow2", seconds=4.6, level=Level.SOFT, pitch=120)
def gulping_pipes(rng: Chance, seconds: float, pitch: float) -> Signal:
    def gulp(_: float) -> Signal:
        return shaped(stream(rng, 1.3, pitch, force=0.15), 0, 1, 0.7, 0.3, 0)

    water = mix(scatter(np.arange(3) * seconds / 3, gulp), 0.2 * stream(rng, seconds, 400, 0.1))
    return mix(water, 2 * resonate(water, pitch * np.array((1, 3, 5)), 9))
