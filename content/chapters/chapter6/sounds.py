"""The chapter's own sounds: the great turning stones, the boxes falling home, the sinking platform
and the roof coming down."""

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, after, mix, shaped
from baker.sound.solids import BRONZE, STONE, collapse, crash, debris, grind, latch, rumble, strike
from baker.sound.space import CAVERN

bank = Bank()


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("6Sdmzd01", level=Level.GREAT, space=CAVERN)
def great_stone_turns(rng: Chance) -> Signal:
    turning = mix(0.6 * grind(rng, 2.2, 95), 0.35 * rumble(rng, 2.2))
    return mix(latch(rng, 160), shaped(turning, 0, 1, 1, 0.8, 0.4, 0), after(2.1, latch(rng, 120)))


@bank.once("6Sjddc01")
def box_falls_home(rng: Chance) -> Signal:
    return mix(latch(rng, 260, STONE, gap=0.05), after(0.05, 0.3 * strike(rng, BRONZE, 523.3, 1.2)))


@bank.once("6Sptlx01", level=Level.GREAT, space=CAVERN)
def platform_sinks(rng: Chance) -> Signal:
    sinking = mix(0.5 * grind(rng, 1.6, 120), 0.4 * rumble(rng, 1.6))
    return mix(shaped(sinking, 0, 1, 1, 0.6, 0), after(1.5, crash(rng, 64, 0.6, 6)))


@bank.once("6Sdmbt01", level=Level.GREAT, space=CAVERN)
def roof_comes_down(rng: Chance) -> Signal:
    falling = mix(collapse(rng, 4, 70), 0.7 * debris(rng, 3.5, 40, 500))
    return mix(0.9 * rumble(rng, 5), falling, after(0.4, crash(rng, 55, 1.4, 20)))
