"""Figures that recur on treasures, medals and sketches: about 100 across, facing right."""

from baker.forms import Shape, around, blob, disc, line, oval, poly, put, rod, row, sym, twin


def tortoise() -> Shape:
    shell = blob("-38,-8! -30,14 -4,27 22,16 30,-8!")
    head = rod("24,-6 36,0 42,11", 13, 10) | oval(46, 13, 10, 7)
    return shell | head | rod("-24,-8 -29,-22; 16,-8 22,-22", 13) | rod("-36,-6 -50,-12", 7, 1)


def crane() -> Shape:
    body = oval(-6, -2, 23, 11, 18) | rod("10,2 23,14 19,30 25,41", 9, 5, 7)
    wing = blob("4,2! -2,24 -30,44! -26,33! -40,32! -31,23! -43,18! -30,12! -22,-2!")
    legs = rod("-6,-10 -4,-48 4,-48!; -2,-10 14,-24! 0,-30", 2.6)
    return body | wing | legs | rod("26,41 46,35", 4.5, 1) | rod("-22,-8 -42,-20", 11, 2)


def tiger() -> Shape:
    body = blob("-36,4 -24,16 0,12 22,18 34,6 24,-10 -4,-9 -30,-10")
    head = blob("26,16 30,28! 36,23 46,20 54,11! 43,7! 51,1! 38,-2 28,4")
    legs = rod("-27,0 -36,-16 -34,-28 -27,-29; -18,-4 -16,-18 -9,-29", 15, 8, 8)
    legs |= rod("16,0 12,-18 16,-29; 24,0 34,-16 43,-24", 14, 9, 8)
    return body | head | legs | rod("-33,8 -47,12 -50,28 -40,33", 6, 4)


def deer() -> Shape:
    body = oval(-6, -6, 27, 12) | rod("12,-2 22,18", 15, 8) | rod("22,20 37,15", 11, 5)
    legs = rod("-25,-8 -33,-28 -31,-48; -18,-10 -19,-30 -13,-48; 10,-10 11,-48", 9, 4, 3)
    antlers = rod("21,24 12,36 10,50; 13,34 0,40; 23,24 28,38 24,50; 28,36 38,44; 18,22 8,25", 3)
    return body | legs | antlers | rod("15,-8 29,-20! 24,-35", 8, 3) | rod("-31,-2 -38,5", 6, 2)


def dragon() -> Shape:
    body = rod("26,22 10,18 14,-2 12,-22 -8,-22 -14,2 -30,8 -40,-8 -50,-4", 11, 14, 11, 2)
    head = blob("18,26 30,33 38,28 51,29! 48,22! 36,20! 46,13! 30,13 20,16")
    limbs = rod("16,-8 30,-12 36,-4; 0,-26 4,-38 13,-40; -28,4 -26,-16 -32,-24", 6, 3)
    return body | head | limbs | rod("26,30 16,42 4,44; 20,26 2,31; 10,16 -2,16", 5, 1)


def carp() -> Shape:
    body = blob("48,2! 32,17 4,21 -28,6! -50,24! -43,0! -50,-22! -28,-5! 4,-17 32,-13")
    fins = blob("18,18! -4,34! -12,14!") | blob("22,-12! 8,-30! 6,-14!")
    return (body | fins) - disc(34, 5, 3)


def rabbit() -> Shape:
    body = oval(-8, -14, 30, 22) | oval(24, 6, 16, 12, -20) | disc(-40, -20, 8)
    ears = oval(8, 28, 20, 5, 120) | oval(20, 32, 19, 5, 98)
    return (body | ears | rod("10,-32 26,-33", 8)) - disc(28, 9, 2.4)


def songbird() -> Shape:
    body = blob("46,24! 34,29 24,34 12,26 2,10 -24,-4 -52,-22! -44,-26! -14,-18 14,-18 32,0 36,18")
    return body - disc(27, 24, 2.4)


def swallow() -> Shape:
    """From above, flying up."""
    body = sym("0,44! 8,34 8,22 11,4 7,-14! 20,-52! 0,-26!")
    return body | twin(blob("6,22! 28,28 46,14 56,-14! 36,2 8,0!"))


def sitting_dog() -> Shape:
    body = blob("-26,-44! -28,-24 -12,-2 0,20 18,18 20,-4 16,-40! 24,-44!")
    head = blob("-2,20 0,34! 1,52! 11,39! 17,50! 21,36! 28,30 42,26! 38,18 20,14")
    return body | head | rod("-24,-38 -40,-30 -42,-14 -34,-8", 8, 8, 2)


def sun(radius: float = 26) -> Shape:
    rays = around(poly("-4,32 0,50 4,32"), 12)
    return put(disc(0, 0, 26) | rays, scale=radius / 26)


def crescent() -> Shape:
    return disc(0, 0, 42) - disc(18, 12, 36)


def cloud() -> Shape:
    puffs = disc(-24, -2, 16) | disc(-2, 12, 22) | disc(24, 0, 17)
    return puffs | rod("-38,-11 44,-11", 14)


def drop() -> Shape:
    return sym("0,46! 12,18 28,-14 18,-38 0,-44")


def flame() -> Shape:
    return blob("4,50! 10,26 28,0 26,-28 0,-44 -26,-28 -28,0 -18,18! -12,4! -8,28")


def ginkgo() -> Shape:
    fan = sym("0,22! 8,44 30,40 50,18! 24,2 5,-14 0,-22!")
    return fan | rod("0,-14 1,-36 8,-50", 4, 3)


def blossom() -> Shape:
    return around(disc(0, 28, 19), 5) - disc(0, 0, 7)


def waves() -> Shape:
    """Lines."""
    return row(line("-45,0 -30,6 -15,0 0,-6 15,0 30,6 45,0"), 3, 0, 17)


def arrow() -> Shape:
    fletching = twin(poly("0,-24 11,-34 11,-52 0,-42"))
    return rod("0,-44 0,30", 4) | poly("0,54 13,22 0,28 -13,22") | fletching


def key() -> Shape:
    bow = around(disc(0, 10, 11), 3) - disc(0, 0, 8)
    return put(bow, 0, 30) | rod("0,18 0,-46", 7) | rod("0,-42 17,-42; 0,-28 13,-28", 7)


def gate() -> Shape:
    roof = sym("0,42! 26,42! 36,30 54,28! 40,16! 0,16!")
    return roof | twin(poly("20,16 32,16 34,-42 18,-42")) | rod("-40,4 40,4; -48,-43 48,-43", 6)


def pine() -> Shape:
    boughs = sym("0,50! 20,22! 10,22! 30,-4! 16,-4! 40,-32! 0,-32!")
    return boughs | rod("0,-30 0,-46", 9)


def hourglass() -> Shape:
    return sym("0,42! 26,42! 23,20 5,0 23,-20 26,-42! 0,-42!")
