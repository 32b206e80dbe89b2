"""The air of each place, and what lives and burns in it."""

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.creatures import birdsong, croak, wings
from baker.sound.fluids import drips, fire, lapping, leaves, rain, stream, thunder, whoosh, wind
from baker.sound.master import Level
from baker.sound.signal import (
    Chance,
    Signal,
    after,
    burst,
    mix,
    scatter,
    shaped,
    steadily,
    thinning,
)
from baker.sound.solids import rumble
from baker.sound.space import CAVERN, OPEN_AIR, TOMB

bank = Bank(Level.FAINT, OPEN_AIR)


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.loop("amb_forest", seconds=24, wide=True)
def forest_at_dawn(rng: Chance, seconds: float) -> Signal:
    birds = scatter(steadily(rng, seconds, 0.3), lambda _: rng.uniform(0.2, 1) * birdsong(rng))
    return mix(0.25 * leaves(rng, seconds), 0.35 * wind(rng, seconds, 450, howl=0.05), 2 * birds)


@bank.loop("amb_cave", seconds=20, space=CAVERN, wide=True)
def cave(rng: Chance, seconds: float) -> Signal:
    return mix(wind(rng, seconds, 170, howl=0.8), 16 * drips(rng, seconds, 0.4))


@bank.loop("amb_wind", seconds=16, wide=True)
def open_wind(rng: Chance, seconds: float) -> Signal:
    return wind(rng, seconds, 520, howl=0.55)


@bank.loop("amb_rain", seconds=10, wide=True)
def steady_rain(rng: Chance, seconds: float) -> Signal:
    return rain(rng, seconds)


@bank.loop("amb_waterfall", seconds=8, level=Level.SOFT, wide=True)
def waterfall(rng: Chance, seconds: float) -> Signal:
    return mix(stream(rng, seconds, 260, force=1), 0.3 * rumble(rng, seconds, 240))


@bank.loop("amb_lapping", seconds=14, space=CAVERN, wide=True)
def cistern(rng: Chance, seconds: float) -> Signal:
    return mix(lapping(rng, seconds), 0.4 * drips(rng, seconds, 0.4))


@bank.loop("amb_fire", seconds=9, space=TOMB, wide=True)
def braziers(rng: Chance, seconds: float) -> Signal:
    return fire(rng, seconds)


@bank.once("3sMhbrs01", level=Level.PLAIN, space=TOMB)
def brazier_catches(rng: Chance) -> Signal:
    flare = mix(whoosh(rng, 0.5, 160, 520, 260), 0.8 * burst(rng, 1.1, 50, 600, attack=0.14))
    return mix(flare, shaped(fire(rng, 1.8), 0, 1, 0.8, 0.4, 0))


@bank.once("thunder", level=Level.PLAIN, space=CAVERN)
def distant_thunder(rng: Chance) -> Signal:
    return thunder(rng, 5)


@bank.once("bird_call", level=Level.SOFT)
def bird_calls(rng: Chance) -> Signal:
    return birdsong(rng)


@bank.once("1Snqjf01", level=Level.PLAIN)
def flock_takes_off(rng: Chance) -> Signal:
    flock = scatter(thinning(rng, 0.8, 8), lambda _: wings(rng, rng.uniform(1.2, 2)))
    alarm = scatter((0.1, 0.55), lambda _: 0.15 * birdsong(rng))
    return mix(flock, alarm, 0.15 * shaped(leaves(rng, 1), 0, 1, 0.3, 0))


@bank.once("frog", level=Level.SOFT, space=TOMB)
def frog(rng: Chance) -> Signal:
    return mix(croak(rng, 0.2, 330), after(0.3, croak(rng, 0.3, 370)))
