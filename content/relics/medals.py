"""The achievements: enamelled medals, each with its own emblem."""

from dataclasses import replace

from baker.canvas import Canvas
from baker.colour import rgb
from baker.forms import Shape, around, blob, box, coil, disc, flip, gear, hoop, line, oval, poly
from baker.forms import put, rod, row, sign, star, sym, twin
from relics import materials as m
from relics import motifs, treasures
from relics.relief import Relief
from story.catalogue import TREASURES

# The enamel of each chapter, after that of the whole expedition.
ENAMELS = "#26365e #2f6136 #35527a #74401c #17666a #563584 #56705f #93381a #7c1526".split()
CHAPTER_OF_DEED = {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 3, 7: 4, 8: 4, 9: 5, 10: 5, 11: 6, 12: 6}
CHAPTER_OF_DEED |= {13: 7, 14: 7, 15: 8, 16: 8}
SURVEYS = range(21, 29)  # one for each chapter
FINDS = range(29, 37)  # one for each chapter's great treasure
TALLIES = range(37, 45)  # four of secret rooms, then four of treasures
FINEST = 3  # the level of those treasures


def picture(achievement: int) -> Canvas:
    medal = Relief()
    if achievement in FINDS:
        return _find(medal, achievement - FINDS.start + 1)
    if achievement in SURVEYS:
        chapter = achievement - SURVEYS.start + 1
        _blank(medal, m.BRASS, star(0, 0, 114, 8, 0.76), chapter)
        medal.paint(m.GILT, around(line("0,64 0,72"), 32), 1.6)
        medal.solid(m.GOLD, put(_landmarks()[chapter - 1], scale=1.02), 5)
    elif achievement in TALLIES:
        index = achievement - TALLIES.start
        metal = (m.COPPER, m.BRONZE, m.SILVER, m.GOLD)[index % 4]
        _blank(medal, metal, put(gear(0, 0, 96, 8).convex_hull, scale=0.9), 0)
        medal.solid(metal, put(_hoards()[index], 0, 8, scale=1.05), 5)
        medal.solid(m.GOLD, row(star(0, -58, 8, 5, 0.45), index % 4 + 1, 17))
    else:
        edge = disc(0, 0, 98) | around(disc(0, 96, 10), 28)
        _blank(medal, m.BRASS, edge, CHAPTER_OF_DEED.get(achievement, 0))
        medal.solid(m.GOLD, put(_deeds()[achievement], scale=1.15), 5)
    return medal.picture()


def _blank(medal: Relief, metal: m.Material, edge: Shape, chapter: int) -> None:
    colour = rgb(ENAMELS[chapter])
    medal.solid(metal, edge, 7)
    medal.solid(replace(m.LACQUER, colour=colour, stain=colour.shade(0.6)), disc(0, 0, 78), 2)
    medal.paint(m.CHALK.alpha(0.07), around(poly("0,0 -6,77 6,77"), 20))
    medal.solid(metal, hoop(disc(0, 0, 78), 6) | around(disc(0, 87, 2.2), 40))


def _find(medal: Relief, chapter: int) -> Canvas:
    """The treasure itself, mounted on a rosette."""
    _blank(medal, m.GOLD, disc(0, 0, 90) | around(oval(0, 84, 22, 26), 12), chapter)
    canvas = medal.picture()
    find = next(each for each in TREASURES if (each.chapter, each.level) == (chapter, FINEST))
    with canvas.at((0, 0), scale=0.62):
        canvas.draw(treasures.picture(find.id))
    return canvas


def _runner() -> Shape:
    body = rod("6,18 -2,-8", 17) | disc(12, 36, 11) | rod("4,24 -14,30 -32,24", 7, 2)
    limbs = rod("-2,-8 18,-18! 14,-42; -2,-8 -14,-26! -36,-26", 11, 7)
    return body | limbs | rod("6,16 20,4! 34,14; 4,16 -14,10! -22,-2", 6)


def _crate(x: float, y: float, side: float) -> Shape:
    return box(x, y, side, side, 2) - hoop(box(x, y, side / 2, side / 2), side / 9)


def _deeds() -> dict[int, Shape]:
    sock = blob("-18,46! 14,46! 14,-2 38,-22 32,-42 6,-38 -20,-16")
    envelope = box(0, 0, 88, 60, 4) - rod("-44,28 0,-6! 44,28; -44,-30 -14,4; 44,-30 14,4", 3.4)
    house = poly("0,48 50,6 36,6 36,-38 -36,-38 -36,6 -50,6") - box(0, -24, 22, 44, 9)
    boot = blob("-26,42! 6,42! 8,0 40,-14 44,-28! -28,-28!") | box(8, -37, 74, 9, 3)
    dawn = put(motifs.sun(), 0, -14) & box(0, 36, 120, 100)
    return {
        1: motifs.gate(),
        2: box(0, 32, 68, 30, 3)
        | row(poly("-8,18 0,4 8,18"), 4, 17)
        | put(_runner(), 0, -26, 0, 0.55),
        3: around(put(poly("0,0 -19,42 0,47 19,42"), 0, 7), 6) - around(disc(0, 36, 6), 6),
        4: put(motifs.cloud(), 0, 20)
        | row(row(put(motifs.drop(), 0, -26, 0, 0.2), 3, 26), 2, 10, 20),
        5: around(disc(0, 30, 20), 4) - around(sign("山", 0, 30, 28).buffer(1), 4),
        6: twin(put(motifs.arrow(), turn=38)),
        7: rod("-46,30 -14,30! -14,4! 22,4! 22,-8", 15)
        | put(motifs.waves().buffer(3), 0, -32, 0, 0.7),
        8: sock - rod("-20,32 16,32; -20,22 16,22", 3),
        9: put(_runner(), turn=180, scale=0.8) | twin(rod("38,34 51,0 38,-34", 2, 6, 2)),
        10: star(0, 0, 52, 14, 0.76) - disc(0, 0, 24) | disc(0, 0, 11),
        11: row(_crate(0, 0, 32), 3, 36) | rod("-46,-24 46,-24; -46,24 46,24", 4),
        12: put(_runner(), 0, 14, -14, 0.8) | row(box(0, -36, 12, 7, 1), 5, 18),
        13: around(box(22, 22, 38, 38, 3), 4)
        - (disc(-22, 22, 10) | star(22, 22, 15) | star(-22, -22, 14, 3, 0.5)),
        14: twin(_crate(22, 22, 38)) | poly("-8,-4 8,-4 8,-24 24,-24 0,-50 -24,-24 -8,-24"),
        15: put(_runner(), 16, 0, 0, 0.9) | row(coil(-36, 0, 13).buffer(2.6), 3, 0, 27),
        16: house - disc(0, 18, 7),
        17: envelope | disc(0, -6, 9),
        18: boot - row(rod("-6,20 8,20", 3), 3, 0, 11),
        19: dawn | rod("-48,-22 48,-22; -30,-33 30,-33; -14,-44 14,-44", 5),
        20: motifs.crescent() | star(22, 14, 16) | star(40, 36, 8),
    }


def _landmarks() -> list[Shape]:
    """What stands for each chapter."""
    terraces = poly("-48,-36 48,-36 48,36 24,36 24,12 0,12 0,-12 -24,-12 -24,-24 -48,-24")
    brazier = sym("0,-10! 38,-10! 22,-30 8,-34! 22,-50! 0,-50!")
    wheel = hoop(disc(0, 0, 36), 7) | around(rod("0,0 0,48", 5) | box(4, 46, 14, 8), 8)
    heart = sym("0,22! 20,42 46,26 34,-10 0,-46!")
    return [
        motifs.pine(),
        terraces | row(rod("-26,14 -20,36", 3.4), 3, 14, 6),
        brazier | put(motifs.flame(), 0, 22, scale=0.62),
        wheel,
        motifs.hourglass() - poly("-14,32 14,32 0,10") | row(box(0, 0, 68, 7, 2), 2, 0, 92),
        motifs.cloud() - coil(-2, 8, 15).buffer(1.6) | rod("-30,-30 26,-30; -8,-41 36,-41", 4),
        gear(0, 0, 42, 10) - around(disc(0, 24, 9), 5) - disc(0, 0, 6),
        heart - put(motifs.sun(), 0, -2, scale=0.4),
    ]


def _hoards() -> list[Shape]:
    keyhole = disc(0, 0, 42) - disc(0, 12, 13) - poly("-5,6 5,6 13,-28 -13,-28")
    wall = box(0, 0, 84, 76) - rod("-44,13 44,13; -44,-13 44,-13; 0,13 0,40; 0,-13 0,-40", 4)
    eye = blob("-52,0! 0,28 52,0! 0,-28") - disc(0, 0, 21) | disc(0, 0, 12)
    purse = sym("0,40! 20,44! 10,22! 36,-8 30,-38 0,-44") - rod("-14,21 14,21", 4)
    satchel = box(0, -12, 84, 58, 9) - rod("-44,2 0,-12 44,2", 4) | hoop(oval(0, 18, 26, 24), 6)
    vase = sym("0,46! 20,46! 11,28 34,0 26,-30 18,-44! 0,-44!") - row(box(0, -2, 80, 3), 2, 0, 14)
    pair = put(motifs.sitting_dog(), 24, -10, scale=0.6) | put(flip(_runner()), -16, 2, 0, 0.9)
    return [
        keyhole,
        wall - box(8, 0, 44, 24) | star(8, 0, 11),
        put(motifs.key(), turn=-40),
        eye | put(around(rod("0,36 0,46", 4), 12) & box(0, 40, 70, 30), 0, 0),
        purse - box(0, -12, 14, 14),
        satchel | disc(0, -12, 7),
        vase,
        flip(pair),
    ]
