"""Treasures of level 2: the work of the King's craftsmen, and what the surveyor left behind."""

from baker.colour import rgb
from baker.forms import around, blob, box, coil, disc, flip, fret, gear, grid, hoop, line, oval
from baker.forms import poly, put, rod, row, sign, star, sym, twin
from relics import materials as m
from relics import motifs
from relics.relief import Relief


def _tassel(b: Relief, x: float, y: float) -> None:
    b.solid(m.RED_SILK, put(sym("0,0 6,-6 11,-36! 0,-37"), x, y))
    b.engrave(put(row(line("0,-12 0,-36"), 4, 4), x, y), 0.7)
    b.solid(m.GOLD, disc(x, y - 3, 6))


def cicada(b: Relief) -> None:
    b.tilt = -14
    b.solid(m.JADE, oval(0, -10, 36, 76))
    b.engrave(row(line("-30,-36 0,-44 30,-36"), 6, 0, 12))
    b.solid(m.WHITE_JADE, twin(blob("2,34! 46,46 60,-10 42,-102! 14,-46")), 12)
    b.engrave(twin(line("22,28 30,-30 41,-88; 38,30 47,-14 45,-60; 26,-6 14,-24")), 1.2)
    b.solid(m.JADE, sym("0,94 32,86 48,46! 24,30 0,12!"), 20)
    b.engrave(line("-42,62 0,54 42,62") | twin(coil(15, 42, 8)))
    b.solid(m.JADE, twin(oval(38, 82, 13, 15)))


def knocker(b: Relief) -> None:
    b.solid(m.VERDIGRIS, put(around(disc(0, 56, 17), 12) | disc(0, 0, 58), 0, 32), 7)
    b.engrave(put(around(coil(0, 59, 9), 12), 0, 32))
    b.solid(m.BRONZE, sym("0,80 38,72 48,30 34,-8 0,-14"))
    b.solid(m.BRASS, hoop(disc(0, -50, 48), 13))
    b.solid(m.BRONZE, twin(oval(16, 8, 20, 14) | rod("6,52 24,64 44,58", 8, 13, 4)))
    b.solid(m.GOLD, twin(disc(22, 43, 10)) | sym("0,36 13,22 0,12"))
    b.solid(m.JET, twin(disc(21, 42, 4.5)))
    b.solid(m.IVORY, twin(rod("22,-2 20,-22", 9, 2)))


def rain_bell(b: Relief) -> None:
    b.tilt = 10
    b.solid(m.IRON, hoop(disc(0, 90, 13), 6) | rod("0,-10 0,-62", 3))
    b.solid(m.BRASS, put(motifs.carp(), 0, -80, 90, 0.55), 5)
    b.solid(m.VERDIGRIS, sym("0,80 34,72 46,30 52,-10 68,-42! 34,-26 0,-36!"), 40)
    b.solid(m.BRONZE, row(row(disc(0, 38, 4.5), 5, 16), 3, 0, 14))
    b.paint(m.GILT, fret(-2, 92, 12))
    b.solid(m.CRYSTAL, put(motifs.drop(), 66, -68, -10, 0.26))


def roof_tile(b: Relief) -> None:
    b.solid(m.STONE, disc(0, 0, 98) - poly("62,84 70,56 96,44 110,90"), 7)
    b.paint(m.SOOT.alpha(0.4), disc(0, 0, 78))
    b.solid(m.STONE, around(disc(0, 87, 3.5), 30) - box(84, 70, 46, 60))
    b.solid(m.JADE, put(motifs.dragon(), 0, -2, 0, 1.32), 9)
    b.solid(m.GOLD, disc(42, 33, 3.5) | disc(52, -34, 9))


def umbrella(b: Relief) -> None:
    b.tilt = -24
    b.solid(m.BAMBOO, rod("0,92 0,-96; 0,-30 -50,16; 0,-30 50,16", 6))
    canopy = sym("0,82! 58,56 106,10! 0,-2") - row(oval(0, -2, 17, 11), 6, 35)
    b.solid(m.SILK, canopy, 30)
    b.engrave(twin(line("0,80 22,48 35,4; 0,80 44,50 70,8")) | line("0,80 0,4"), 0.9)
    b.paint(m.SOOT, line("-90,18 -48,30! -20,28! 30,52; -48,30 -34,54"), 2.4)
    for x, y in ((-62, 30), (-34, 52), (-16, 26), (8, 46), (32, 52)):
        b.paint(m.BLOSSOM, put(motifs.blossom(), x, y, x, 0.2))
    b.paint(rgb("#6b4a2a", 0.6), oval(62, 26, 6, 8))
    b.solid(m.LACQUER, box(0, 86, 16, 14, 4) | rod("0,-70 0,-100", 12))


def oracle_shell(b: Relief) -> None:
    b.solid(m.IVORY, sym("0,98 38,90 56,52! 80,40! 74,0 80,-36! 54,-48! 42,-98! 0,-82!"), 18)
    b.engrave(line("0,96 0,-82") | twin(line("0,62 54,54; 0,14 74,24; 0,-42 54,-46")), 2)
    for x, y in ((-50, 4), (48, -10), (-28, -62), (26, 76), (24, -60)):
        b.paint(m.SOOT.alpha(0.35), disc(x, y, 7))
        b.engrave(put(line("0,14 1,0! -1,-14; 1,0 10,4! 18,1"), x, y), 1.2)
    for x, y, character in ((-24, 38, "日"), (28, 38, "旦"), (-22, -16, "女"), (20, -16, "生")):
        b.paint(m.CINNABAR, sign(character, x, y, 30).buffer(0.5))


def seal(b: Relief) -> None:
    b.solid(m.JADE, poly("44,-84 88,-54 88,14 44,-12"), 3)
    b.paint(m.SOOT.alpha(0.35), poly("44,-84 88,-54 88,14 44,-12"))
    b.solid(m.WHITE_JADE, poly("-86,-12 44,-12 88,14 -42,14"), 3)
    b.solid(m.JADE, box(-21, -48, 130, 72), 4)
    b.engrave(put(fret(-44, 124, 22), -21), 2.4)
    b.paint(m.CINNABAR, poly("-90,-90 44,-90 92,-58 88,-46 44,-76 -90,-76"))
    b.solid(m.JADE, put(motifs.dragon(), 0, 44, 0, 1.2), 9)


def water_clock(b: Relief) -> None:
    b.solid(m.BAMBOO, box(0, 76, 12, 60, 2), 2)
    b.engrave(row(line("-5,82 2,82"), 6, 0, 7), 1)
    b.solid(m.BRONZE, rod("40,-50 76,-50 88,-60", 15) | twin(rod("38,-66 50,-98", 18, 10)))
    b.solid(m.BRONZE, twin(hoop(disc(62, 20, 14), 5)))
    b.turned(m.VERDIGRIS, sym("0,60 44,52! 58,42! 56,0 54,-66! 0,-76"))
    b.paint(m.GILT, fret(20, 108, 14) | line("-56,40 56,40; -56,2 56,2; -54,-58 54,-58"))
    b.engrave(put(motifs.waves(), 0, -28, scale=0.8))
    b.solid(m.LACQUER, disc(90, -62, 12) | rod("92,-66 93,-86", 5, 8))


def twin_fish(b: Relief) -> None:
    b.solid(m.RED_SILK, rod("0,50 -10,92 0,106 10,92 0,50; 0,60 0,-72", 4))
    fish = blob("4,66! 44,58 72,14 56,-36 30,-52! 34,-80! 4,-52! 24,-30 26,6 8,36")
    for material, side in ((m.JADE, lambda shape: shape), (m.WHITE_JADE, flip)):
        b.solid(material, side(blob("62,38! 92,18! 84,-4 68,-14!")), 4)
        b.solid(material, side(fish))
        scales = grid(line("-6,0 0,-5 6,0"), 9, 12, 10)
        b.engrave(side(put(scales, 46, -12) & fish.buffer(-4) | line("20,26 42,30 54,44")), 1.1)
        b.solid(m.JET, side(disc(28, 48, 4)))
    _tassel(b, 0, -68)


def spinning_top(b: Relief) -> None:
    b.tilt = -14
    b.solid(m.GOLD, rod("0,-60 0,-100", 18, 3))
    b.solid(m.LACQUER, sym("0,20! 90,16! 74,-18 34,-52 0,-80!"), 40)
    b.paint(m.GILT, line("-76,-14 0,-36 76,-14; -40,-46 0,-56 40,-46"), 4)
    b.solid(m.LACQUER, oval(0, 20, 90, 34), 9)
    b.paint(m.GILT, hoop(oval(0, 21, 72, 26), 4) | hoop(oval(0, 22, 34, 12), 3))
    b.paint(m.SOOT, hoop(oval(0, 21, 53, 19), 6))
    b.solid(m.JET, rod("0,26 0,84", 17, 12) | disc(0, 88, 11))


def puzzle_lock(b: Relief) -> None:
    stick = box(17, 0, 32, 186, 2)
    for turn, material in ((60, m.BAMBOO), (120, m.LEATHER), (0, m.WOOD)):
        b.tilt = turn
        b.solid(material, stick, 6)
    for turn, material in ((240, m.BAMBOO), (180, m.WOOD), (300, m.LEATHER)):
        b.tilt = turn
        b.solid(material, stick, 6)
    for turn in range(0, 360, 60):
        b.tilt = turn
        b.solid(m.BRASS, row(box(17, 0, 33, 9, 1), 2, 0, 164), 2)


def builders_square(b: Relief) -> None:
    b.tilt = 12
    b.solid(m.BRONZE, poly("-74,96 -38,96 -38,-46 92,-46 92,-82 -74,-82"), 4)
    b.engrave(row(line("-39,26 -49,26"), 17, 0, 8) | row(line("28,-47 28,-57"), 15, 8), 1.2)
    for place, character in enumerate("此事不可为"):
        b.paint(m.GILT, sign(character, -61, 62 - 22 * place, 19).buffer(0.3))
    b.paint(m.GILT, put(fret(-70, 116, 10), 26), 1.4)
    b.solid(m.GOLD, disc(-56, -64, 9))


def ivory_ball(b: Relief) -> None:
    b.solid(m.WOOD, sym("0,-60! 44,-62! 26,-84 56,-102! 0,-102!"), 8)
    b.solid(m.LEATHER, disc(0, 16, 80))
    for radius, turn in ((10, 0), (17, 10), (25, 5), (33, 0)):
        holes = disc(turn / 3, 0, radius) | around(
            oval(0, 60, radius * 0.62, radius * 0.36), 6, turn
        )
        b.solid(m.IVORY, put(disc(0, 0, 84) - holes, 0, 16), 5)
    b.engrave(put(around(coil(0, 48, 7) | coil(0, 71, 7), 6, 30), 0, 16), 1.2)
    b.paint(m.SOOT.alpha(0.2), disc(0, 16, 85) - disc(-14, 30, 84))


def slippers(b: Relief) -> None:
    for x, y in ((-36, 30), (36, -26)):
        b.solid(m.SILK, put(oval(0, -26, 62, 26), x, y), 6)
        b.solid(m.RED_SILK, put(oval(0, 28, 44, 32), x, y), 8)
        b.hollow(put(oval(0, 34, 33, 19), x, y))
        b.solid(m.RED_SILK, put(twin(oval(42, 26, 14, 18, -30)), x, y))
        b.solid(m.YELLOW_SILK, put(oval(0, -8, 60, 38), x, y))
        b.solid(m.SILK, put(twin(disc(24, 0, 12) | oval(11, -25, 13, 9)), x, y))
        b.solid(m.JET, put(twin(disc(22, -1, 6)) | oval(0, -16, 7, 5), x, y))
        b.paint(m.SOOT, sign("王", x, y + 15, 22).buffer(0.8))
        b.solid(m.SILK, put(twin(rod("22,-22 66,-14; 22,-26 66,-32", 1.8)), x, y))


def kite(b: Relief) -> None:
    b.tilt = -16
    bird = put(motifs.swallow(), 0, 8, scale=1.85)
    b.solid(m.SILK, bird, 7)
    b.paint(m.COBALT, bird - bird.buffer(-5) | twin(poly("66,70 120,70 120,-30 80,-30")))
    b.paint(m.COBALT, box(0, -70, 100, 70) | box(0, 86, 40, 22) | twin(disc(7, 66, 3.5)))
    b.paint(m.CINNABAR, twin(put(motifs.blossom(), 46, 36, scale=0.32)) | oval(0, 50, 10, 7))
    b.paint(m.COBALT, row(line("-14,12 0,4 14,12"), 5, 0, 11), 3)
    b.solid(m.RED_SILK, rod("0,-10 6,-56 -4,-84 6,-106", 2.4))


def flute(b: Relief) -> None:
    b.solid(m.RED_SILK, rod("56,48 64,10 62,-14", 3))
    _tassel(b, 62, -12)
    b.tilt = -48
    b.solid(m.IVORY, rod("0,-112 3,0 0,112", 33, 23, 22, 23, 34))
    b.hollow(row(disc(2, -14, 5), 7, 0, 19) | oval(0, 118, 11, 5))
    b.solid(m.RED_SILK, row(box(1, 76, 29, 4, 2), 3, 0, 4.5))
    b.engrave(row(line("-13,-94 0,-90 13,-94"), 3, 0, 5), 1)


def fan(b: Relief) -> None:
    feather = sym("0,140! 15,120 19,80 8,20 0,0!")
    for turn in (44, -44, 33, -33, 22, -22, 11, -11, 0):
        b.solid(m.PORCELAIN, put(feather, 0, -38, turn), 7)
        barbs = line("0,10 0,130") | twin(row(line("0,84 12,98"), 5, 0, 13))
        b.paint(rgb("#7d8a94", 0.55), put(barbs, 0, -38, turn), 0.9)
    b.solid(m.JADE, rod("0,-36 0,-98", 13, 17) | put(motifs.cloud(), 0, -28, scale=0.66))
    b.solid(m.GOLD, disc(0, -24, 7) | box(0, -96, 19, 7, 3))


def weathercock(b: Relief) -> None:
    b.solid(m.IRON, rod("0,-20 0,-104", 7) | put(motifs.arrow(), 0, -72, -90, 1.5), 3)
    tail = rod("-24,14 -48,76 -88,70; -26,10 -62,50 -98,34; -26,4 -66,22 -92,-4", 12, 19, 3)
    b.solid(m.VERDIGRIS, tail)
    b.solid(m.LACQUER, disc(34, 90, 9) | disc(46, 95, 9) | disc(57, 89, 8) | oval(60, 54, 6, 11))
    b.solid(m.BRONZE, blob("-42,22! 0,20 24,46 36,82 58,80 86,68! 60,62 60,14 30,-26 -16,-24"))
    b.solid(m.VERDIGRIS, blob("32,12 0,12 -30,4! -4,-14 24,-10"), 6)
    b.solid(m.JET, disc(49, 73, 3.5))
    b.solid(m.RED_SILK, rod("72,78 69,62 76,44; 69,62 66,42", 3.4))


def censer(b: Relief) -> None:
    b.solid(m.PEARL, rod("4,58 -12,76 8,90 30,86 40,100", 3, 8, 1))
    b.turned(m.BRONZE, sym("0,-50! 14,-52 10,-76 52,-96! 52,-102! 0,-102!"))
    peak = sym("0,34! 12,18 22,-16! 0,-16!")
    for count, y in ((1, 34), (2, 18), (3, 4), (4, -8)):
        b.solid(m.VERDIGRIS, put(row(peak, count, 28), 0, y), 10)
        b.paint(m.GILT, put(row(line("-9,14 0,29! 9,14"), count, 28), 0, y), 1.4)
    b.turned(m.BRONZE, sym("0,-20! 68,-20! 52,-48 0,-62"))
    b.paint(m.GILT, fret(-32, 112, 10), 1.6)
    b.solid(m.GOLD, put(motifs.gate(), 0, -8, scale=0.26))


def spectacles(b: Relief) -> None:
    b.tilt = 14
    b.solid(m.BRASS, rod("-94,0 -50,62 -24,66 -14,50; 94,0 70,66 44,76 30,62", 4))
    b.solid(m.CRYSTAL, twin(disc(54, -14, 41)), 14)
    b.paint(m.CHALK.alpha(0.5), row(rod("-26,-22 6,14", 8), 2, 108))
    b.engrave(line("64,-6 40,22; 64,-6 92,2; 64,-6 70,-28! 58,-52; 64,-6 42,-18! 20,-30"), 1.2)
    b.solid(m.BRASS, twin(hoop(disc(54, -14, 42), 6)) | rod("-14,-4 0,6 14,-4", 5))


def pinwheel(b: Relief) -> None:
    b.solid(m.BAMBOO, rod("0,30 -22,-104", 9))
    for index in range(8):
        petal = put(blob("0,0! -6,40 8,78! 36,50 24,22"), 0, 26, 45 * index)
        b.solid((m.COPPER, m.BRASS)[index % 2], petal, 12)
    b.solid(m.JADE, disc(0, 26, 11))


def ember_cell(b: Relief) -> None:
    b.solid(m.COPPER, twin(coil(28, 88, 13, 200, -1.4).buffer(2.2)) | rod("0,50 0,92", 15))
    b.turned(m.CLAY, sym("0,62! 38,62! 30,46 66,8 62,-52 34,-96! 0,-98"))
    b.turned(m.JET, box(0, 64, 70, 14, 5))
    b.engrave(fret(-68, 84, 10))
    b.solid(m.EMBER, disc(0, -12, 33))
    b.solid(m.COPPER, hoop(disc(0, -12, 35), 7) | row(rod("0,-40 0,16", 4), 3, 18))
    b.shine(rgb("#ffb050", 0.65), 0, -12, 70)


def star_sphere(b: Relief) -> None:
    b.solid(m.VERDIGRIS, sym("0,-56! 12,-60 12,-82 54,-102! 0,-102!"), 12)
    b.solid(m.BRONZE, hoop(oval(0, 16, 30, 72, -24), 7))
    b.solid(m.GOLD, disc(0, 16, 19))
    for turn in (-24, 32):
        b.solid(m.BRASS, hoop(oval(0, 16, 74, 26, turn), 7))
    b.solid(m.BRONZE, hoop(disc(0, 16, 78), 12), 3)
    b.engrave(put(around(line("0,74 0,82"), 36), 0, 16), 1)
    b.solid(m.IRON, rod("62,92 -62,-66", 9, 7, 1) | rod("52,100 72,85", 7))


def oil_can(b: Relief) -> None:
    b.solid(m.BRASS, rod("10,-50 44,-20 36,40 54,76 80,70 98,52", 24, 11, 9, 4))
    b.solid(m.IRON, hoop(oval(-72, -30, 24, 32), 8))
    b.turned(m.COPPER, put(sym("0,22! 22,20! 44,-10 58,-84! 0,-92"), -22))
    b.turned(m.BRASS, box(-22, 26, 50, 12, 4) | disc(-22, 38, 9))
    b.engrave(line("-76,-70 -22,-78 32,-70; -66,-14 -22,-20 22,-14"))
    b.solid(m.JET, put(motifs.drop(), 99, 30, scale=0.2))


def abacus(b: Relief) -> None:
    b.tilt = 10
    b.solid(m.BRASS, row(rod("0,-62 0,62", 3), 7, 24))
    for column, digit in enumerate((3, 1, 4, 0, 2, 4, 1)):
        heights = [12 - 12 * n if n < digit else -4 - 12 * n for n in range(5)]
        for y in (*heights, 52 if column % 3 else 38):
            b.solid(m.LACQUER if y > 30 else m.JADE, oval(24 * column - 72, y, 11, 6))
    b.solid(m.WOOD, hoop(box(0, 0, 186, 132), 14) | box(0, 25, 186, 10), 4)
    b.solid(m.BRASS, twin(row(box(91, 0, 20, 20, 3), 2, 0, 128)), 3)


def lens(b: Relief) -> None:
    b.tilt = 38
    b.solid(m.JET, rod("0,-34 0,-108", 14, 22))
    b.solid(m.CRYSTAL, disc(0, 38, 60))
    b.solid(m.BRONZE, hoop(disc(0, 38, 63), 14) | box(0, -36, 28, 18, 5) | disc(0, -110, 13))
    b.solid(m.GOLD, put(around(disc(0, 63, 3), 20), 0, 38))
    b.shine(rgb("#ffd27a", 0.9), -8, 14, 44)
    b.glint(-8, 14, 30)


def clockwork_bird(b: Relief) -> None:
    b.solid(m.IRON, rod("-10,10 -34,54", 6) | put(twin(hoop(disc(14, 0, 11), 6)), -38, 62, 28))
    b.solid(m.BRASS, rod("4,-24 0,-76; 24,-24 22,-76", 5))
    b.solid(m.LACQUER, box(8, -84, 100, 20, 8), 7)
    b.solid(m.BRASS, put(motifs.songbird(), 6, 4, scale=2))
    b.solid(m.COPPER, gear(36, 2, 17, 10), 3)
    b.solid(m.KINGFISHER, blob("24,20 -12,14 -62,-20! -6,-18 20,-6"), 8)
    b.paint(m.GILT, line("10,10 -44,-13; 10,0 -26,-13"))
    b.solid(m.JET, disc(60, 52, 6) | disc(36, 2, 4))


def tally(b: Relief) -> None:
    b.solid(m.VERDIGRIS, put(motifs.tiger(), -3, -4, scale=1.95), 18)
    b.paint(m.GILT, row(rod("-10,26 -14,14 -10,6", 5, 1), 7, 15))
    for place, character in enumerate("工毕归家"):
        b.paint(m.GILT, sign(character, -40 + 21 * place, -8, 18).buffer(0.4))
    b.solid(m.GOLD, disc(78, 27, 4))


def pencil(b: Relief) -> None:
    b.tilt = -42
    b.solid(m.BAMBOO, poly("-25,-40 25,-40 0,-108"))
    b.solid(m.JET, poly("-9,-85 9,-85 0,-110"))
    bites = disc(28, 70, 6) | disc(-27, 82, 6) | disc(8, 98, 6)
    for x in (-17, 17, 0):
        b.solid(m.RED_SILK, (box(x, 28, 17, 132) | oval(x, -38, 8.5, 9)) - bites, 4)
    b.paint(m.GILT, sign("岚", 0, 6, 17).buffer(0.4) | box(0, 40, 52, 3))
    b.hollow(oval(-8, 74, 4, 2) | oval(10, 82, 4, 2) | oval(4, 62, 4, 2) | oval(-16, 60, 3, 2))


def puppet(b: Relief) -> None:
    b.solid(m.BAMBOO, rod("0,30 -12,-108; 62,40 84,-100; -52,-6 -78,-100", 3.4))
    b.solid(m.LEATHER, rod("-12,-50 -22,-78! -8,-82; 14,-50 26,-74! 40,-72", 10), 2)
    dress = sym("0,46! 18,42! 22,0 44,-54! 0,-60")
    b.solid(m.RED_SILK, dress - row(star(0, -38, 8, 4, 0.45), 4, 17), 3)
    b.paint(m.GILT, fret(4, 44, 9) | line("-16,42 6,20; 16,42 -2,20"))
    b.solid(m.YELLOW_SILK, rod("16,36 38,18! 62,40; -16,36 -40,22! -52,-6", 15, 13, 7), 3)
    b.solid(m.IVORY, disc(2, 68, 22) | poly("20,72 29,62 18,58"), 3)
    b.solid(m.JET, disc(0, 70, 24) - disc(13, 61, 21) | disc(-20, 92, 11) | disc(12, 98, 10), 3)
    b.solid(m.JET, oval(13, 69, 4, 2) | twin(disc(17, 36, 2.6)) | disc(38, 19, 2.6))


def comb(b: Relief) -> None:
    b.tilt = 14
    b.solid(m.WHITE_JADE, row(rod("0,0 0,-62", 7, 3.4), 19, 9.6))
    b.solid(m.JADE, sym("0,72 58,56 92,16 98,-12! 0,-8") - twin(oval(62, 18, 9, 6, -40)), 12)
    b.solid(m.GOLD, rod("-95,-8 0,-5 95,-8", 6) | put(motifs.blossom(), 0, 34, scale=0.46))
    b.engrave(twin(coil(38, 34, 12, 180) | line("26,14 50,8 84,4")))


def lantern(b: Relief) -> None:
    b.solid(m.IRON, rod("-44,40 -42,84 0,104 42,84 44,40", 4))
    b.solid(m.WOOD, rod("-16,102 16,102", 12))
    b.solid(m.JET, sym("0,42! 26,42! 44,0 30,-54! 0,-54!"))
    b.solid(m.BRASS, twin(rod("26,50 54,34 58,-20 48,-68", 8)) | twin(rod("-36,20 36,-36", 2.6)))
    b.turned(m.BRASS, sym("0,78 16,74! 20,60! 40,42! 0,40!"))
    b.turned(m.BRASS, sym("0,-52! 34,-52! 54,-72 58,-98! 0,-102"))
    b.hollow(row(box(0, 66, 4, 8), 3, 10))
    b.shine(rgb("#ff9a40", 0.5), 0, -34, 26)


DRAWINGS = {
    33: cicada,
    34: knocker,
    35: rain_bell,
    36: roof_tile,
    37: umbrella,
    38: oracle_shell,
    39: seal,
    40: water_clock,
    41: twin_fish,
    42: spinning_top,
    43: puzzle_lock,
    44: builders_square,
    45: ivory_ball,
    46: slippers,
    47: kite,
    48: flute,
    49: fan,
    50: weathercock,
    51: censer,
    52: spectacles,
    53: pinwheel,
    54: ember_cell,
    55: star_sphere,
    56: oil_can,
    57: abacus,
    58: lens,
    59: clockwork_bird,
    60: tally,
    61: pencil,
    62: puppet,
    63: comb,
    64: lantern,
}
