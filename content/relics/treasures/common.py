"""Treasures of level 1: tools, toys and things that were dropped."""

from baker.colour import rgb
from baker.forms import around, blob, box, coil, disc, fret, gear, hoop, line, oval, poly, put
from baker.forms import rod, row, sign, star, sym, twin
from relics import materials as m
from relics import motifs
from relics.relief import Relief


def compass(b: Relief) -> None:
    b.tilt = -18
    b.solid(m.BRASS, hoop(disc(0, 86, 15), 6) | box(0, 68, 18, 18, 3))
    b.solid(m.BRASS, disc(0, -16, 82), 12)
    b.solid(m.IVORY, disc(0, -16, 66), 1)
    b.engrave(put(around(line("0,54 0,62"), 32) | disc(0, 0, 50).boundary, 0, -16))
    b.paint(m.SOOT.alpha(0.5), star(0, -16, 48, 4, 0.2) | put(star(0, 0, 32), 0, -16, 45))
    b.solid(m.LACQUER, put(poly("-9,0 0,58 9,0"), 0, -16, -30))
    b.solid(m.IRON, put(poly("-9,0 0,-58 9,0"), 0, -16, -30))
    b.solid(m.BRASS, disc(0, -16, 8) | hoop(disc(0, -16, 68), 6))
    b.glint(-42, 30)


def bronze_gear(b: Relief) -> None:
    gap = box(0, 98, 36, 34)
    b.solid(m.WOOD, poly("-15,70 -10,100 10,100 15,70"), 3)
    windows = (disc(0, 0, 58) - disc(0, 0, 28)) - around(box(0, 40, 16, 60), 6)
    b.solid(m.BRONZE, gear(0, 0, 84, 12) - gap - windows - box(0, 0, 18, 18), 5)
    b.engrave(disc(0, 0, 66) | disc(0, 0, 1))
    b.solid(m.BRONZE, hoop(disc(0, 0, 21), 8) | around(disc(0, 74, 3.5), 12))


def arrowhead(b: Relief) -> None:
    b.tilt = -38
    b.solid(m.WOOD, poly("-7,-50 7,-50 7,-112 2,-102 -2,-116 -7,-104"))
    b.solid(m.VERDIGRIS, sym("0,116! 26,62 42,4 48,-48! 24,-18 0,-14!"), 14)
    b.solid(m.BRONZE, rod("0,100 0,-54", 2, 14, 19))
    b.solid(m.LEATHER, row(rod("-9,-72 9,-68", 5), 4, 0, 6))
    b.glint(58, 80)


def whistle(b: Relief) -> None:
    b.solid(m.CLAY, rod("-30,-10 -72,14 -100,54; -30,-20 -76,-4 -106,12", 40, 18, 5))
    b.solid(m.CLAY, oval(4, -20, 66, 48, 12) | disc(52, 30, 32) | rod("76,32 102,28", 16, 3))
    b.paint(m.CINNABAR, oval(66, 8, 18, 11, 30))
    b.solid(m.JET, blob("36,2! 6,12 -34,4 -68,-12! -26,-34 18,-26") | disc(60, 38, 5), 7)
    b.paint(m.CHALK, line("16,-2 -44,-8; 14,-12 -34,-17; 8,-20 -18,-24"))
    b.hollow(disc(10, -48, 6) | disc(34, -38, 6))


def axe(b: Relief) -> None:
    b.tilt = -32
    b.solid(m.WOOD, rod("-12,98 -12,20 -18,-50 -10,-106", 17, 16, 21))
    b.solid(m.LEATHER, row(rod("-26,-62 -8,-58", 7), 6, 0, 8))
    head = blob("-34,86! 8,84 58,100! 70,58 56,14! 10,46 -34,48!")
    b.solid(m.IRON, head, 7)
    b.solid(m.SILVER, head - put(head, -13) - box(0, 60, 70, 100), 5)
    b.engrave(coil(-8, 66, 10))


def trigger(b: Relief) -> None:
    b.solid(m.BRONZE, blob("22,0! 48,0! 46,-50 60,-98! 40,-96! 24,-50"), 6)
    b.solid(m.BRONZE, blob("-30,20! -30,60! -16,58! -10,40 22,42! 30,100! 46,98! 52,20!"), 6)
    b.solid(m.VERDIGRIS, poly("-100,32 84,32 84,-26 -50,-26 -58,4 -100,4"), 6)
    b.paint(m.GILT, put(fret(18, 160, 11), -8), 1.6)
    b.engrave(row(line("34,72 44,72"), 5, 0, 9))
    b.solid(m.BRASS, disc(-28, -9, 10) | disc(38, -9, 10))


def stone_egg(b: Relief) -> None:
    b.tilt = -16
    b.solid(m.STONE, sym("0,98 42,74 70,0 58,-64 0,-94"))
    b.paint(m.CHALK.alpha(0.5), line("-70,34 -20,20 30,24 70,42; -74,-34 0,-50 74,-30"), 5)
    b.engrave(coil(-44, -6, 14) | coil(-2, -14, 19) | coil(42, -4, 14), 2.6)


def brush(b: Relief) -> None:
    b.solid(m.LACQUER, blob("-84,-84 -50,-78 0,-88 40,-84 4,-98 -56,-98"), 3)
    b.tilt = -38
    b.solid(m.RED_SILK, hoop(oval(0, 116, 7, 11), 3))
    b.solid(m.BAMBOO, rod("0,-30 0,100", 17))
    b.engrave(row(line("-9,42 9,42"), 3, 0, 34), 2.4)
    b.solid(m.IVORY, sym("0,-36! 14,-40 20,-64 10,-96 0,-120!"))
    b.paint(m.CINNABAR, poly("-24,-70 -8,-62 -2,-74 8,-60 24,-72 0,-130"))
    b.engrave(twin(line("6,-44 9,-66 2,-104")), 0.8)
    b.solid(m.JET, box(0, -32, 28, 22, 5) | box(0, 101, 20, 14, 4))


def mask(b: Relief) -> None:
    b.solid(m.BRONZE, twin(blob("56,30! 84,52 106,78! 100,24 84,-14 56,-18!")), 7)
    b.engrave(twin(coil(82, 18, 13)), 2.4)
    b.solid(m.VERDIGRIS, sym("0,78 56,74! 68,20 64,-44 38,-84 0,-92"), 30)
    b.solid(m.GOLD, twin(rod("8,38 32,52 60,54", 8, 15, 4)) | star(0, 66, 12, 4, 0.5))
    b.solid(m.IVORY, twin(oval(33, 20, 21, 15, 14)))
    b.solid(m.JET, twin(disc(31, 19, 8)))
    b.solid(m.BRONZE, sym("0,36 8,24 12,-6 23,-20 0,-28"))
    b.hollow(sym("0,-44 44,-38! 34,-62 0,-68"))
    b.solid(m.IVORY, row(box(0, -49, 9, 11, 2), 5, 10) | twin(rod("33,-60 46,-42 46,-16", 13, 2)))


def scroll(b: Relief) -> None:
    b.tilt = 8
    for index, remedy in enumerate(("人参当归", "甘草白术", "黄连川芎", "灵芝半夏", "麦冬天麻", "丹砂玉竹")):
        x = -84 + 25 * index
        b.solid(m.BAMBOO, box(x, index % 2 * 3, 23, 166, 3), 5)
        for place, character in enumerate(remedy):
            b.paint(m.SOOT, sign(character, x, 39 - 26 * place, 21).buffer(0.3))
        b.paint(m.CINNABAR, line(f"{x - 4},52 {x + 4},-52"), 2.4)
    for x in (92, 62, 78):
        b.solid(m.BAMBOO, box(x, 0, 22, 172, 4))
    b.solid(m.LEATHER, row(rod("-98,0 50,0 78,-4 102,0", 4), 2, 0, 126))


def tongs(b: Relief) -> None:
    b.tilt = 140
    b.solid(m.EMBER, blob("0,-116 18,-104 16,-82 -4,-76 -18,-94"))
    b.solid(m.IRON, rod("-26,104 -22,40 0,-26 28,-66 19,-100", 9, 12, 8))
    b.solid(m.IRON, rod("26,104 22,40 0,-26 -28,-66 -19,-100", 9, 12, 8))
    b.solid(m.BRASS, disc(0, -26, 10) | twin(hoop(disc(28, 112, 10), 6)))
    b.solid(m.LEATHER, twin(row(rod("19,70 31,73", 6), 6, 0.4, 7)))
    b.shine(rgb("#ff8a30", 0.7), 61, 73, 44)


def bowl(b: Relief) -> None:
    b.turned(m.PORCELAIN, box(0, -70, 76, 22, 5))
    b.solid(m.PORCELAIN, sym("0,30! 100,26! 84,-24 44,-62 0,-70"), 60)
    b.paint(m.COBALT, line("-80,-24 -44,-44 0,-50 44,-44 80,-24"), 3)
    b.solid(m.PORCELAIN, oval(0, 26, 100, 54), 4)
    b.paint(rgb("#7fa39c", 0.45), oval(0, 26, 94, 49) - oval(10, 14, 84, 42))
    b.paint(m.COBALT, hoop(oval(0, 26, 91, 46), 3) | put(motifs.rabbit(), 0, 18, scale=0.75))


def dipper(b: Relief) -> None:
    b.tilt = 28
    gourd = (disc(-42, 0, 62) | oval(44, 0, 40, 30) | rod("60,0 104,8", 22, 12)).buffer(12)
    gourd = gourd.buffer(-12)
    b.solid(m.YELLOW_SILK, put(gourd, 0, -12))
    b.solid(m.BAMBOO, gourd, 4)
    b.paint(rgb("#4b2a10", 0.6), gourd.buffer(-8) - put(gourd.buffer(-12), 8, -12))
    b.engrave(line("-70,54 -58,24! -62,4! -44,-22"), 2)
    b.solid(m.SILVER, rod("-74,40 -56,46; -68,22 -50,28; -70,6 -52,8; -60,-14 -46,-4", 3))


def frog(b: Relief) -> None:
    b.solid(m.VERDIGRIS, twin(oval(70, -36, 26, 42, -22) | rod("66,-72 100,-78", 16, 8)))
    b.solid(m.VERDIGRIS, sym("0,56 50,46 68,14 60,-40 36,-72 0,-78") | twin(disc(38, 54, 23)))
    b.solid(m.BRONZE, oval(0, -40, 36, 32))
    b.engrave(coil(0, -40, 20, turns=2.2))
    b.solid(m.VERDIGRIS, twin(rod("50,-14 46,-50 36,-78", 22, 13)))
    b.solid(m.BRONZE, twin(rod("36,-78 18,-88; 36,-78 36,-92; 36,-78 54,-89", 8)))
    b.hollow(sym("0,22 52,28! 32,4 0,-2"))
    b.solid(m.GOLD, twin(disc(39, 57, 15)))
    b.solid(m.JET, twin(oval(39, 57, 10, 5)))


def boat(b: Relief) -> None:
    b.solid(m.WOOD, rod("-4,-40 -4,102", 6))
    sail = blob("-34,-18! -36,30 -26,74! 36,98! 66,44 74,-14!")
    b.solid(m.GOLD, sail, 9)
    b.solid(m.WOOD, row(rod("-40,28 80,42", 3), 4, 0, 24) & sail.buffer(3))
    b.solid(m.RED_SILK, blob("-4,104! -26,104 -50,94! -24,94 -4,90!"))
    b.solid(m.WOOD, blob("-106,-10! -60,-36 40,-38 104,-18! 74,-70 0,-86 -74,-70"), 18)
    b.solid(m.LACQUER, rod("-104,-12 -60,-37 40,-39 102,-20", 9))
    b.paint(m.GILT, fret(-60, 100, 12))
    b.solid(m.IVORY, disc(70, -50, 8))
    b.paint(m.SOOT, disc(72, -50, 4))


def sluice_key(b: Relief) -> None:
    b.tilt = 42
    b.solid(m.BRONZE, poly("0,-64 44,-64 44,-78 26,-78 26,-90 44,-90 44,-104 0,-104"), 4)
    b.solid(m.BRONZE, rod("0,44 0,-112", 16))
    b.solid(m.VERDIGRIS, twin(coil(27, 72, 30, 215, -1.5).buffer(6)) | oval(0, 104, 8, 14))
    b.solid(m.BRASS, row(box(0, 30, 28, 9, 4), 2, 0, 12) | box(0, -52, 25, 8, 3))


def lotus_pod(b: Relief) -> None:
    b.tilt = -20
    b.solid(m.WOOD, rod("0,-30 -2,-76 -22,-104", 16, 10))
    b.solid(m.LEATHER, sym("0,50! 84,46! 66,-2 24,-36 0,-54"))
    b.engrave(twin(line("16,10 4,-42; 44,14 14,-34; 68,24 36,-20")))
    b.solid(m.BAMBOO, oval(0, 50, 86, 44), 10)
    seeds = row(oval(0, 50, 11, 9), 5, 31) | row(row(oval(0, 50, 11, 8), 4, 29), 2, 0, 46)
    b.hollow(seeds.buffer(2))
    b.solid(m.JADE, seeds.buffer(-1.5))


def canteen(b: Relief) -> None:
    b.solid(m.LEATHER, rod("-68,10 -84,60 -40,100 40,100 84,60 68,10", 9), 2)
    b.turned(m.CLAY, box(0, 74, 24, 24, 4))
    b.turned(m.SILVER, box(0, 56, 34, 22, 3))
    b.solid(m.SILVER, oval(0, -24, 78, 76), 44)
    b.paint(m.SOOT.alpha(0.4), oval(2, -4, 17, 11, 30) - oval(7, -10, 17, 10, 30))
    b.solid(m.LEATHER, (twin(box(44, -24, 14, 170)) | box(0, -46, 170, 14)) & disc(0, -24, 79), 3)
    b.solid(m.BRASS, hoop(box(0, -46, 20, 20, 3), 4) | twin(disc(44, -46, 4)))


def mussel(b: Relief) -> None:
    ribs = around(oval(0, 58, 15, 46), 20)
    upper = put(ribs & poly("0,-8 110,70 0,130 -110,70"), 0, -12) | oval(0, 14, 50, 30)
    b.solid(m.COPPER, upper.buffer(4), 5)
    b.solid(m.PEARL, upper.buffer(-2), 16)
    b.paint(m.COBALT.alpha(0.3), put(around(line("0,20 0,92"), 20, 9), 0, -12) & upper, 2.4)
    lower = oval(0, -38, 86, 42) | row(oval(0, -62, 14, 20), 5, 26) | twin(oval(72, -48, 20, 16))
    b.solid(m.COPPER, put(lower.buffer(3), 0, -7), 8)
    b.solid(m.PEARL, lower.buffer(-2), 8)
    b.paint(m.BLOSSOM.alpha(0.3), oval(0, -38, 62, 26))
    b.solid(m.JET, disc(0, -22, 25))
    b.glint(-10, -11)


def hourglass(b: Relief) -> None:
    glass = put(motifs.hourglass(), scale=1.95)
    b.turned(m.CRYSTAL, glass)
    b.turned(m.YELLOW_SILK, glass.buffer(-5) & box(0, 56, 120, 52))
    b.paint(m.GILT, row(disc(0, 10, 1.6), 5, 0, 7))
    b.solid(m.WOOD, twin(rod("62,-84 62,84", 9) | row(oval(62, 0, 8, 11), 3, 0, 56)))
    b.solid(m.LACQUER, row(box(0, 0, 150, 20, 7), 2, 0, 180), 7)
    b.paint(m.GILT, fret(90, 134, 9) | fret(-90, 134, 9), 1.4)


def plumb_bob(b: Relief) -> None:
    b.solid(m.RED_SILK, rod("0,44 0,74 -20,98 -54,92 -48,72 -28,84 -70,104 -92,80", 4))
    b.turned(m.BRASS, box(0, 42, 22, 28, 7))
    b.turned(m.BRASS, sym("0,32! 30,30 50,8 42,-26 0,-104!"))
    b.turned(m.SILVER, poly("-14,-78 14,-78 0,-106"))
    b.engrave(line("-48,10 0,4 48,10; -48,-4 0,-10 48,-4") | row(line("0,2 2,-5"), 11, 8))


def tumbler(b: Relief) -> None:
    b.tilt = 12
    b.solid(m.LACQUER, disc(0, -32, 70))
    b.paint(m.GILT, line("-70,-52 0,-72 70,-52"), 8)
    b.solid(m.JET, twin(oval(56, 80, 24, 8, 8)))
    b.solid(m.IVORY, oval(0, 42, 42, 37))
    b.solid(m.JET, sym("0,60! 40,56! 34,78! 22,82! 18,102 0,106"))
    b.paint(m.SOOT, twin(line("9,44 17,49 26,44; 2,29 14,27 24,16")) | line("0,18 0,4"), 3)
    b.paint(m.BLOSSOM.alpha(0.6), twin(disc(28, 33, 7)))
    b.solid(m.LACQUER, twin(rod("52,-6 34,-32 10,-34", 24, 30)))
    b.solid(m.JADE, box(0, -18, 13, 44, 4))


def two_way_cup(b: Relief) -> None:
    b.solid(m.GOLD, twin(hoop(oval(60, 0, 24, 32), 8)))
    b.turned(m.JADE, sym("0,86! 56,86! 22,62 54,28 58,0 54,-28 22,-62 56,-86! 0,-86!"))
    b.turned(m.GOLD, box(0, -88, 118, 10, 4))
    b.solid(m.GOLD, oval(0, 87, 59, 13), 4)
    b.hollow(oval(0, 88, 50, 8))
    b.paint(m.GILT, fret(0, 104, 15) | row(line("-58,0 58,0"), 2, 0, 32), 2.4)


def prism(b: Relief) -> None:
    b.tilt = -22
    b.solid(m.CRYSTAL, poly("20,-70 62,-10 72,24 44,8 4,-50"), 9)
    for facet in ("0,110 -40,58 -36,-76 0,-104", "0,110 40,58 36,-76 0,-104"):
        b.solid(m.CRYSTAL, poly(facet), 16)
    face = poly("0,110 18,52 16,-70 0,-104 -16,-70 -18,52")
    b.solid(m.CRYSTAL, face, 2)
    for index, code in enumerate(
        ("#f0483c", "#f7a030", "#f5e34a", "#4fcf6c", "#3f86ee", "#9a58e0")
    ):
        b.paint(rgb(code, 0.7), put(line("-35,-16 -6,8 36,12"), 0, -7 * index), 7)
    b.glint(36, 92, 22)


DRAWINGS = {
    9: compass,
    10: bronze_gear,
    11: arrowhead,
    12: whistle,
    13: axe,
    14: trigger,
    15: stone_egg,
    16: brush,
    17: mask,
    18: scroll,
    19: tongs,
    20: bowl,
    21: dipper,
    22: frog,
    23: boat,
    24: sluice_key,
    25: lotus_pod,
    26: canteen,
    27: mussel,
    28: hourglass,
    29: plumb_bob,
    30: tumbler,
    31: two_way_cup,
    32: prism,
}
