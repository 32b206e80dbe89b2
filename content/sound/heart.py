"""The heart of the mountain: its lamps and platforms, the black hole, and the fog."""

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.fluids import whoosh, wind
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, after, mix, shaped
from baker.sound.solids import grind, rumble, thud
from baker.sound.space import HALL

bank = Bank(space=HALL)


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("8Skqtr01", level=Level.GREAT)
def platforms_rise(rng: Chance) -> Signal:
    grinding = shaped(grind(rng, 3.2, 110), 0, 1, 1, 0.9, 0)
    return mix(grinding, 0.6 * rumble(rng, 3.2, 140), after(3.0, thud(rng, 70, 0.8)))


@bank.once("8Shdkq01", level=Level.GREAT)
def black_hole_opens(rng: Chance) -> Signal:
    """A long indrawn breath of air, rising, that swallows everything in it."""
    rush = whoosh(rng, 6, 90, 220, 600, 160)
    return mix(2.5 * rush, 0.8 * shaped(rumble(rng, 6, 90), 0, 0.6, 1, 1, 0))


@bank.loop("8Shw01xh", seconds=6, level=Level.GREAT, wide=True)
def fog_advances(rng: Chance, seconds: float) -> Signal:
    """A deep seething that never settles: wind through teeth, far under the ground."""
    return mix(0.6 * rumble(rng, seconds, 110), 0.5 * wind(rng, seconds, 140, howl=0.9))
