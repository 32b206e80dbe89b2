"""Menus, the bag and the diary: paper, leather, wood, and small bells in the music's scale."""

from baker.recipe import Output, recipe
from baker.sound.bank import Bank
from baker.sound.fluids import whoosh
from baker.sound.master import Level
from baker.sound.signal import Chance, Signal, after, mix, scatter, steadily
from baker.sound.solids import BRONZE, IRON, WOOD, cloth, creak, latch, paper, strike, thud
from baker.sound.space import CLOSE, HALL, TOMB

D5, F5, G5, A5, C6, D6 = 587.3, 698.5, 784.0, 880.0, 1046.5, 1174.7

bank = Bank(Level.SOFT, CLOSE)


@recipe
def sounds(out: Output) -> None:
    bank.bake(out)


def chime(rng: Chance, gap: float, *pitches: float) -> Signal:
    return mix(*(after(n * gap, strike(rng, BRONZE, pitch)) for n, pitch in enumerate(pitches)))


@bank.once("Sdsxx01", pitch=760)  # any button
@bank.once("Sxg02", pitch=620)  # a chapter
@bank.once("Stcxx01", pitch=520)  # the statistics close
def tap(rng: Chance, pitch: float) -> Signal:
    return mix(strike(rng, WOOD, pitch), 0.3 * thud(rng, pitch / 3, 0.1))


@bank.once("Sjxks01", level=Level.PLAIN, space=TOMB)
def setting_out(rng: Chance) -> Signal:
    """The title's buttons, and the egg leaving the dragon's mouth."""
    return mix(latch(rng, 440, WOOD, gap=0.04), after(0.04, 0.35 * strike(rng, BRONZE, D5, 1.2)))


@bank.once("Sxg03", level=Level.PLAIN, space=TOMB)
def checkpoint_chosen(rng: Chance) -> Signal:
    return mix(thud(rng, 73, 0.7), chime(rng, 0.03, D5 / 4, A5 / 4), 0.4 * chime(rng, 0, D5))


@bank.once("Scdan01")
def ring_menu_unfolds(rng: Chance) -> Signal:
    buttons = [after(0.1 * n, strike(rng, WOOD, pitch)) for n, pitch in enumerate((D5, G5, A5))]
    return mix(0.5 * cloth(rng, 0.3), *buttons)


@bank.once("Sdkbb01", opens=True)
@bank.once("Sgsbb01", opens=False)
def satchel(rng: Chance, opens: bool) -> Signal:
    buckle = 0.6 * latch(rng, 1500, IRON, gap=0.05)
    flap = mix(cloth(rng, 0.35), 0.25 * creak(rng, 0.25, 600, 90, 150, 70))
    return mix(buckle, after(0.1, flap)) if opens else mix(flap, after(0.26, buckle))


@bank.once("Sqhbb01")
def satchel_tab(rng: Chance) -> Signal:
    return mix(cloth(rng, 0.16, 1100), after(0.11, 0.6 * strike(rng, WOOD, 560)))


@bank.once("Swhdbb01")
def empty_pocket(rng: Chance) -> Signal:
    return mix(tap(rng, 260), after(0.13, 0.7 * tap(rng, 215)))


@bank.once("Syhdbb01", pitches=(A5, D6))  # a treasure
@bank.once("Syhdbb02", pitches=(G5, C6))  # an achievement
def taken_out(rng: Chance, pitches: tuple) -> Signal:
    return mix(0.6 * cloth(rng, 0.18), after(0.05, chime(rng, 0.08, *pitches)))


@bank.once("Sgbxx01", pitch=D5)  # a treasure
@bank.once("Sgbxx02", pitch=F5)  # an achievement
def put_back(rng: Chance, pitch: float) -> Signal:
    return mix(cloth(rng, 0.18), after(0.12, 0.6 * strike(rng, BRONZE, pitch, 0.4)))


@bank.once("Sdks01")
def book_opens(rng: Chance) -> Signal:
    spine = 0.3 * creak(rng, 0.3, 480, 45, 110, 80)
    return mix(spine, after(0.12, paper(rng, 0.4, 1500)), after(0.45, 0.3 * thud(rng, 150, 0.12)))


@bank.once("Sgbs01")
def book_shuts(rng: Chance) -> Signal:
    return mix(0.7 * paper(rng, 0.18, 1400), after(0.15, thud(rng, 135, 0.2)))


@bank.once("Ssfy01", seconds=0.36, pitch=2100)
@bank.once("Ssfy02", seconds=0.44, pitch=1600)
@bank.once("Ssfy03", seconds=0.3, pitch=2500)
def page_turns(rng: Chance, seconds: float, pitch: float) -> Signal:
    return paper(rng, seconds, pitch)


@bank.once("Sszj01")
def pages_riffle(rng: Chance) -> Signal:
    return scatter(steadily(rng, 0.4, 15, 0.4), lambda _: paper(rng, 0.13, rng.uniform(1600, 2600)))


@bank.once("Sdkhy01", pitches=(1100, 1500))  # the chapters
@bank.once("Smap01", pitches=(1300, 1900))
@bank.once("Sgbxg01", pitches=(1500, 1000))
@bank.once("Smap02", pitches=(1900, 1200))
def sheet_folds(rng: Chance, pitches: tuple) -> Signal:
    """Open if the pitch rises, shut if it falls."""
    return mix(paper(rng, 0.25, pitches[0]), after(0.17, paper(rng, 0.35, pitches[1])))


@bank.once("Sqpts01", space=TOMB)
def hint_appears(rng: Chance) -> Signal:
    return mix(0.25 * whoosh(rng, 0.4, 900, 1800), after(0.15, chime(rng, 0.16, G5, A5)))


@bank.once("Ssnew01", level=Level.PLAIN, space=TOMB)
def page_found(rng: Chance) -> Signal:
    return mix(paper(rng, 0.35), after(0.25, 0.6 * chime(rng, 0.2, A5 / 2, C6 / 2, D5)))


@bank.once("Sfsbz02", level=Level.PLAIN, space=HALL)
def treasure_found(rng: Chance) -> Signal:
    return mix(chime(rng, 0.1, D5, G5, A5, C6, D6), 0.5 * chime(rng, 0, D5 / 2))


@bank.once("Shdcj02", level=Level.PLAIN, space=HALL)
def achievement_won(rng: Chance) -> Signal:
    seal = mix(thud(rng, 110, 0.25), 0.6 * chime(rng, 0, F5 / 2))
    return mix(seal, after(0.18, chime(rng, 0.14, F5, A5, C6)), after(0.7, chime(rng, 0, 2 * F5)))
