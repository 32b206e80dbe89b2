"""Treasures of level 3: the one great find of each chapter."""

from baker.colour import rgb
from baker.forms import around, blob, box, coil, disc, grid, hoop, join, line, oval, poly, put
from baker.forms import rod, row, sign, sym, twin
from relics import materials as m
from relics import motifs
from relics.relief import Relief


def ginkgo(b: Relief) -> None:
    b.tilt = -16
    leaf = put(motifs.ginkgo(), scale=2)
    b.solid(m.GOLD, leaf, 12)
    veins = (put(line("0,0 0,140"), 0, -34, turn) for turn in range(-48, 49, 6))
    b.engrave(join(veins) & leaf.buffer(-5), 0.8)
    b.glint(-46, 84, 22)


def tortoise(b: Relief) -> None:
    b.solid(m.WOOD, box(0, -60, 190, 16, 6) | twin(box(70, -72, 28, 14, 5)), 5)
    b.solid(m.WHITE_JADE, put(motifs.tortoise(), -6, 0, scale=1.9))
    shell = blob("-82,-16! -66,30 -14,58 38,34 54,-16! -14,-24")
    b.solid(m.WHITE_JADE, shell)
    plates = grid(poly("0,18 16,9 16,-9 0,-18 -16,-9 -16,9").boundary, 7, 32, 27)
    b.paint(rgb("#c79a34"), put(plates, -14, 24) & shell, 2.2)
    b.solid(m.GOLD, rod("-82,-16 -14,-24 54,-16", 7))
    b.solid(m.JET, disc(86, 28, 3.5))
    b.glint(-42, 42)


def crown(b: Relief) -> None:
    for turn in (62, -62, 42, -42, 21, -21, 0):
        plume = put(sym("0,122! 15,100 10,60 0,20!"), 0, -20, turn)
        b.solid(m.GOLD, plume.buffer(3), 3)
        b.solid(m.KINGFISHER, plume, 5)
        b.solid(m.PEARL, put(disc(0, 98, 6), 0, -20, turn))
    b.solid(m.KINGFISHER, sym("0,38 48,20 68,-40! 0,-46"))
    b.solid(m.GOLD, put(motifs.swallow(), 0, 6, scale=0.9), 5)
    b.solid(m.GOLD, rod("-68,-40 0,-50 68,-40", 20))
    b.solid(m.LACQUER, oval(0, -50, 11, 9) | twin(disc(36, -47, 6) | disc(76, -98, 7)))
    b.solid(m.PEARL, twin(row(disc(76, -68, 4.6), 5, 0, 9.4) | row(disc(56, -72, 4), 4, 0, 8.4)))
    b.glint(-20, 22)


def night_pearl(b: Relief) -> None:
    b.solid(m.SILVER, twin(coil(62, -26, 34, 250, 1.3).buffer(7)))
    b.solid(m.PEARL, disc(0, 26, 56))
    b.solid(m.SILVER, twin(coil(28, -52, 27, 270, 1.4).buffer(7)) | box(0, -86, 150, 18, 8))
    b.shine(rgb("#b8fff0", 0.85), 0, 26, 92)
    b.glint(-22, 52, 24)


def sundial(b: Relief) -> None:
    b.solid(m.SILVER, sym("0,-30! 22,-34 18,-72 58,-96! 0,-102"), 14)
    b.solid(m.SILVER, oval(0, -4, 100, 56), 8)
    b.solid(m.SILVER, oval(0, 6, 100, 54), 4)
    hours = around(line("0,20 0,100"), 24) & (oval(0, 0, 90, 47) - oval(0, 0, 66, 33))
    b.engrave(put(hours | oval(0, 0, 66, 33).boundary, 0, 6))
    b.paint(m.SOOT, poly("-14,8 10,-2 88,-14"))
    b.solid(m.GOLD, blob("-40,4! 16,4! 14,44 34,96!") - disc(-4, 22, 8), 5)
    b.glint(32, 92)


def puppy_bell(b: Relief) -> None:
    b.solid(m.RED_SILK, hoop(oval(0, 66, 84, 30), 15), 5)
    b.paint(m.GILT, put(around(box(0, 60, 3, 200), 14), 0, 66) & hoop(oval(0, 66, 84, 30), 2))
    b.solid(m.BRASS, hoop(oval(0, 32, 9, 16), 6))
    b.solid(m.GOLD, disc(0, -40, 60))
    b.solid(m.BRASS, rod("-59,-36 0,-46 59,-36", 8))
    b.hollow(rod("0,-70 0,-98", 6) | disc(0, -68, 9))
    b.paint(m.SOOT.alpha(0.7), sign("黄", 0, -14, 38).buffer(0.5))
    b.glint(-30, -6)


def sunbird(b: Relief) -> None:
    cage = sym("0,82 48,66 72,10 72,-84! 0,-84!")
    b.solid(m.LACQUER, disc(0, 2, 46), 3)
    b.solid(m.GOLD, put(motifs.songbird(), 0, -12, scale=1.2) | row(rod("8,-30 6,-78", 4), 3, 13))
    b.solid(m.GOLD, blob("14,-4! -6,24 -44,40! -30,8 -14,-18!"), 6)
    bars = hoop(cage, 5) | twin(rod("0,82 34,56 52,6 52,-84", 3)) | rod("-62,42 0,36 62,42", 3)
    b.solid(m.BRASS, bars | hoop(disc(0, 94, 10), 5) | box(0, -88, 160, 15, 6))
    b.solid(m.BRASS, hoop(poly("72,20 102,6 102,-88 72,-74"), 3.4) | rod("87,13 87,-81", 2.6))
    b.shine(rgb("#ffc860", 0.45), 0, 0, 76)


def fish_lantern(b: Relief) -> None:
    b.solid(m.BAMBOO, rod("-90,104 -30,102 16,92", 6, 4) | rod("14,92 14,30", 2))
    fins = blob("-48,-10! -100,40! -88,-14! -102,-66!") | blob("44,28! -8,62! -26,16!")
    b.solid(m.YELLOW_SILK, fins | blob("40,-56! 8,-94! 0,-56!"), 5)
    b.engrave(line("-56,-10 -92,24; -56,-14 -92,-52; 14,34 -4,54; 22,-62 10,-84"), 1)
    body = blob("100,-12! 72,24 16,38 -38,18 -62,-12! -36,-48 16,-64 72,-48")
    b.solid(m.RED_SILK, body)
    scales = put(grid(line("0,9 -8,0 0,-9"), 8, 17, 11), -14, -10)
    b.paint(m.GILT, scales & body.buffer(-5) | line("62,26 50,-12 62,-50"), 2)
    b.solid(m.SILK, disc(74, -2, 11))
    b.solid(m.JET, disc(76, -2, 5.5))
    b.shine(rgb("#ffcf70", 0.8), 12, -14, 74)


DRAWINGS = {
    65: ginkgo,
    66: tortoise,
    67: crown,
    68: night_pearl,
    69: sundial,
    70: puppy_bell,
    71: sunbird,
    72: fish_lantern,
}
