"""Stone that lands, slides, rolls and falls in."""

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, after, mix, shaped
from baker.sound.solids import collapse, crash, debris, grains, grind, roll, rumble

bank = Bank()


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


@bank.once("1Sjsdl01", level=Level.GREAT, pitch=52, seconds=1.3, pieces=24)  # a huge block
@bank.once("3Sstzl02", level=Level.GREAT, pitch=62, seconds=1.1, pieces=30)  # a falling rock
@bank.once("Sdcld01", pitch=76, seconds=0.6, pieces=5)  # boxes
@bank.once("Sdcld02", pitch=86, seconds=0.55, pieces=7)
@bank.once("Sstld01", pitch=98, seconds=0.6, pieces=10)
@bank.once("3Sjsdw01", pitch=70, seconds=0.35, pieces=1)  # a rune block in the wrong place
@bank.once("stone_knock", pitch=115, seconds=0.35, pieces=2)
@bank.once("stone_thud", pitch=66, seconds=0.9, pieces=12)
def landing(rng: Chance, pitch: float, seconds: float, pieces: int) -> Signal:
    return crash(rng, pitch, seconds, pieces)


@bank.once("Sstld02")
def slab_lands_and_slips(rng: Chance) -> Signal:
    slip = 0.5 * shaped(grind(rng, 0.7, 230), 0, 1, 0.8, 0.6, 0)
    return mix(crash(rng, 90, 0.5, 8), slip, after(0.62, 0.45 * crash(rng, 120, 0.4, 4)))


@bank.once("2Sxszdl01", pitch=105)
@bank.once("2Sxszdl02", pitch=125)
@bank.once("2Sxszdl03", pitch=88)
def cone_shatters(rng: Chance, pitch: float) -> Signal:
    return mix(crash(rng, pitch, 0.7, 10), 1.6 * debris(rng, 0.8, 36, pitch * 11))


@bank.once("1Stt01", level=Level.GREAT, seconds=2.2, pitch=62)
@bank.once("3Sqtt01", level=Level.GREAT, seconds=2.0, pitch=78)
def floor_collapses(rng: Chance, seconds: float, pitch: float) -> Signal:
    return collapse(rng, seconds, pitch)


@bank.once("3Sbmy01", level=Level.GREAT)
def masonry_gives_way(rng: Chance) -> Signal:
    sinking = shaped(grind(rng, 1.5, 120), 0, 1, 0.8, 0.5, 0)
    return mix(sinking, 0.6 * collapse(rng, 1.8, 70), after(0.6, 0.3 * dust_trickles(rng)))


@bank.once("1Shcdl01", level=Level.SOFT)
def dust_trickles(rng: Chance) -> Signal:
    sand = shaped(grains(rng, 1.7, 1400, 1800, 7000), 0, 1, 0.7, 0.4, 0.15, 0)
    return mix(0.06 * sand, 0.6 * debris(rng, 1.4, 16, 1500))


@bank.once("7Shdzd01", seconds=2.6, top=150)
@bank.once("7Shdzd02", seconds=3.2, top=190)
@bank.once("rumble", seconds=4, top=130)
def tremor(rng: Chance, seconds: float, top: float) -> Signal:
    shaking = shaped(rumble(rng, seconds, top), 0, 1, 0.9, 0.6, 0.25, 0)
    return mix(shaking, after(0.4, 0.4 * debris(rng, seconds - 0.6, 30, 1200)))


@bank.loop("1Sstmc02", seconds=3, pitch=125)  # a great stone
@bank.loop("1Sstmc03", seconds=3, pitch=160)  # bridge leaves
@bank.loop("door_grind", seconds=3, level=Level.SOFT, pitch=140)
@bank.loop("box_push", seconds=3, level=Level.SOFT, pitch=205)
@bank.loop("4Stmt01", seconds=3, level=Level.SOFT, pitch=175)  # boxes whose sound must not outlast
@bank.loop("1Std01", seconds=3, level=Level.SOFT, pitch=240)  # a pause or a death
def dragging(rng: Chance, seconds: float, pitch: float) -> Signal:
    return grind(rng, seconds, pitch)


@bank.once("1Sstmc01", seconds=1.05, pitch=220)  # a coffin's lid
@bank.once("lift_grind", seconds=1.5, pitch=150)
def slides_and_stops(rng: Chance, seconds: float, pitch: float) -> Signal:
    slide = shaped(grind(rng, seconds, pitch), 0, 1, 0.8, 0.9, 1, 0.9, 0.8, 0)
    return mix(slide, after(seconds - 0.12, 0.5 * crash(rng, pitch / 2, 0.4, 3)))


@bank.once("1Sysgl01", level=Level.GREAT)
def boulder_rolls_away(rng: Chance) -> Signal:
    return shaped(roll(rng, 4.2, 105, turns=7), 0, 1, 1, 0.9, 0.7, 0.5, 0.3, 0.12, 0)


@bank.loop("3Sgq01", seconds=3, level=Level.SOFT)
def stone_egg_rolls(rng: Chance, seconds: float) -> Signal:
    return roll(rng, seconds, 210, turns=8)
