"""The tomb's machinery: plates, switches, arrows, spikes, chains, gears and timber."""

import numpy as np

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.fluids import stream, whoosh, wind
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, after, dying, mix, scatter, shaped, steadily
from baker.sound.solids import (
    BRONZE,
    IRON,
    STONE,
    WOOD,
    chain,
    crash,
    creak,
    debris,
    gears,
    grains,
    grind,
    latch,
    rumble,
    strike,
    thud,
)
from baker.sound.space import CAVERN

bank = Bank()


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("plate_down", pitch=270)
@bank.once("plate_up", level=Level.SOFT, pitch=360)
def plate(rng: Chance, pitch: float) -> Signal:
    return mix(0.25 * shaped(grind(rng, 0.2, pitch), 0, 1, 0.7, 0), after(0.09, latch(rng, pitch)))


@bank.once("4Skg01")
def slider_switch(rng: Chance) -> Signal:
    travel = 0.2 * shaped(grind(rng, 0.45, 330), 0, 1, 0.8, 0)
    return mix(latch(rng, 520), travel, after(0.36, 0.7 * latch(rng, 390, gap=0.04)))


@bank.once("3Szpzd01")
def dial_turns_a_notch(rng: Chance) -> Signal:
    pawl = after(0.1, 0.3 * strike(rng, IRON, 880))
    return mix(0.4 * shaped(grind(rng, 0.14, 400), 0, 1, 0), latch(rng, 470, gap=0.1), pawl)


@bank.once("3Sgdz01")
def tracks_tip(rng: Chance) -> Signal:
    clacks = [after(0.1 + 0.09 * n, latch(rng, pitch)) for n, pitch in enumerate((380, 320, 430))]
    return mix(0.5 * creak(rng, 0.3, 420, 40, 90), *clacks)


@bank.once("3Ssjtdw01")
def lock_falls_home(rng: Chance) -> Signal:
    ring = mix(0.5 * strike(rng, BRONZE, 146.8, 1.8), 0.25 * strike(rng, BRONZE, 440, 1.4))
    return mix(latch(rng, 230, IRON, gap=0.08), after(0.08, mix(crash(rng, 60, 0.7, 4), ring)))


@bank.once("2Syf01", space=CAVERN)
def mirror_hums(rng: Chance) -> Signal:
    bronze = mix(*(strike(rng, BRONZE, pitch) for pitch in (293.7, 295.2, 440)))
    return shaped(bronze, 0, 1, 1.6, 2, 2, 2, 1, 0)


@bank.once("3Snj01")
@bank.once("arrow")
def arrow_loosed(rng: Chance) -> Signal:
    string = mix(strike(rng, WOOD, rng.uniform(150, 200)), 0.5 * strike(rng, WOOD, 900))
    return mix(string, 0.5 * whoosh(rng, 0.3, *(rng.uniform(0.85, 1.2) * np.array((3800, 1500)))))


@bank.once("arrow_hit")
def arrow_strikes(rng: Chance) -> Signal:
    quiver = dying(creak(rng, 0.3, 330, 42, 38))
    return mix(strike(rng, WOOD, rng.uniform(380, 560)), 0.4 * thud(rng, 150, 0.1), 1.5 * quiver)


@bank.once("1Sjgcj01", level=Level.GREAT)
def volley(rng: Chance) -> Signal:
    def arrow(_: float) -> Signal:
        return rng.uniform(0.5, 1) * mix(arrow_loosed(rng), after(0.3, arrow_strikes(rng)))

    return mix(latch(rng, 300), after(0.06, scatter(steadily(rng, 0.9, 13), arrow)))


@bank.once("1Sjgcj02")
def spikes_are_cocked(rng: Chance) -> Signal:
    return mix(latch(rng, 340, IRON), 0.5 * chain(rng, 0.3, 25), after(0.25, latch(rng, 250, IRON)))


@bank.once("1Sdc01", level=Level.GREAT)
def spikes_shoot_out(rng: Chance) -> Signal:
    blades = after(0.08, debris(rng, 0.06, 6, 1700, IRON))
    return mix(whoosh(rng, 0.14, 1800, 5200), after(0.08, thud(rng, 95, 0.3)), blades)


@bank.once("1Stljs01", level=Level.GREAT)
def chain_runs_out(rng: Chance) -> Signal:
    links = shaped(chain(rng, 1.3, 55, 1200), 1, 1, 0.5, 0.25, 0.1, 0)
    return mix(links, 0.5 * gears(rng, 0.3, 20, 420), after(0.3, 1.3 * crash(rng, 58, 1.1, 16)))


@bank.loop("chain_rattle", seconds=3, level=Level.SOFT)
def chain_moves(rng: Chance, seconds: float) -> Signal:
    return mix(chain(rng, seconds, 26), 0.8 * chain(rng, seconds, 7, 650))


@bank.loop("gears_turn", seconds=4, level=Level.SOFT)
def gears_turn(rng: Chance, seconds: float) -> Signal:
    return gears(rng, seconds, 4, 260)


@bank.once("1Szd01", level=Level.GREAT)
def old_machine_wakes(rng: Chance) -> Signal:
    stirring = mix(0.7 * rumble(rng, 2.4), gears(rng, 2.2, 5, 170))
    return mix(0.7 * latch(rng, 170, IRON, gap=0.12), shaped(stirring, 0, 1, 1, 0.7, 0.3, 0))


@bank.once("3Ssjt01", seconds=7, rate=4.5)
@bank.once("3Ssjt02", seconds=8, rate=5.5)
def great_lift(rng: Chance, seconds: float, rate: float) -> Signal:
    works = mix(
        gears(rng, seconds, rate, 200), 0.2 * rumble(rng, seconds), 0.3 * chain(rng, seconds, 14)
    )
    return mix(0.6 * crash(rng, 58, 0.8, 8), shaped(works, 0, 0.9, 1, 1, 1, 1, 1, 1, 0.8, 0))


@bank.once("well_lift")
def well_lift(rng: Chance) -> Signal:
    surge = shaped(stream(rng, 7, 170, force=0.9), 0, 0.3, 0.8, 1, 0.8, 0)
    return mix(great_lift(rng, 8, 3.5), after(1, 0.6 * surge))


@bank.once("wood_creak", level=Level.SOFT)
def timber_creaks(rng: Chance) -> Signal:
    return creak(rng, 0.9, 270, 22, 60, 95, 40)


@bank.once("wood_knock")
def timber_knocks(rng: Chance) -> Signal:
    return mix(strike(rng, WOOD, 190), 0.5 * thud(rng, 95, 0.25))


@bank.once("3Smjdt01", level=Level.GREAT)
def timber_frame_falls(rng: Chance) -> Signal:
    splinters = after(0.3, debris(rng, 0.25, 18, 1000, WOOD))
    beams = after(0.5, mix(debris(rng, 1.3, 22, 240, WOOD), 0.7 * crash(rng, 72, 0.9, 8)))
    return mix(0.8 * creak(rng, 0.55, 240, 25, 70, 150), splinters, beams)


@bank.loop("ram_creak", seconds=4, level=Level.SOFT)
def ram_swings(rng: Chance, seconds: float) -> Signal:
    def swing(moment: float) -> Signal:
        strain = creak(rng, 1.3, 210 + 20 * moment, 20, 65, 85, 30)
        return mix(strain, after(0.7, 0.25 * chain(rng, 1.1, 9, 1000)))

    return mix(scatter((0, seconds / 2), swing), 0.06 * rumble(rng, seconds))


@bank.loop("pump_beat", seconds=4, level=Level.SOFT, pitch=130)
@bank.loop("pump_beat2", seconds=4.6, level=Level.SOFT, pitch=104)
def pump_beats(rng: Chance, seconds: float, pitch: float) -> Signal:
    def stroke(_: float) -> Signal:
        lever = after(0.35, 0.5 * creak(rng, 0.7, pitch * 2.4, 25, 75, 45))
        return mix(latch(rng, pitch * 1.5, WOOD), after(0.07, thud(rng, pitch * 0.6, 0.4)), lever)

    return scatter(np.arange(3) * seconds / 3, stroke)


@bank.once("Sdc02")
def mechanism_engages(rng: Chance) -> Signal:
    """A part falls home and the puzzle answers: a latch, then a bronze note that rings on."""
    ring = mix(0.45 * strike(rng, BRONZE, 392, 1.6), 0.2 * strike(rng, BRONZE, 587.3, 1.2))
    return mix(latch(rng, 300, IRON, gap=0.05), after(0.06, ring))


@bank.once("Sdc01", level=Level.SOFT)
def mechanism_refuses(rng: Chance) -> Signal:
    """A part moves but nothing follows: a dull knock with no ring."""
    return mix(latch(rng, 210, STONE, gap=0.09), after(0.05, 0.5 * thud(rng, 110, 0.2)))


@bank.once("Spqk01", level=Level.GREAT)
def blower_gusts(rng: Chance) -> Signal:
    """Air forced through a stone throat: a gust that swells and dies away."""
    gust = shaped(wind(rng, 2.4, 420, 0.6), 0, 1, 0.9, 0.6, 0.3, 0)
    return mix(0.7 * whoosh(rng, 0.5, 900, 2600), gust)


@bank.loop("5Sszyd01", seconds=3)
def stone_slides(rng: Chance, seconds: float) -> Signal:
    """A pillar or column dragged along its groove, for as long as it moves."""
    return mix(grind(rng, seconds, 110), 0.25 * rumble(rng, seconds, 140))


@bank.once("1Ssjdl01")
def stone_block_lands(rng: Chance) -> Signal:
    return mix(
        thud(rng, 80, 0.4),
        0.5 * strike(rng, STONE, 240),
        after(0.03, grains(rng, 0.3, 40, 800, 3000)),
    )
