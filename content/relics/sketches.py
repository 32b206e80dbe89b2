"""What the surveyor drew beside her notes, in pen and wash."""

from baker.canvas import ERASE, Canvas
from baker.colour import BLACK, Colour, rgb
from baker.forms import Shape, around, blob, box, coil, contours, disc, fill, flip, fret
from baker.forms import (
    gear,
    grid,
    hoop,
    join,
    line,
    oval,
    poly,
    put,
    rod,
    row,
    sign,
    star,
    sym,
    twin,
)
from baker.journal import SEPIA, VERMILION, pen
from baker.noise import fractal
from relics import motifs
from relics.treasures import mirror as bronze

SIZE = 270
OCHRE, MOSS, WATER = rgb("#c98a26"), rgb("#5d7a3a"), rgb("#3f7486")


class Sheet:
    """Things are drawn from back to front, each hiding what lies behind it."""

    def __init__(self) -> None:
        self.canvas = Canvas.centred(SIZE, SIZE)
        x, y = self.canvas.grid()
        self._dryness = 0.35 + 0.9 * fractal(x / 46, y / 34) + 0.16 * fractal(x / 2, y / 2)

    def lines(self, shape: Shape, width: float = 1.3) -> None:
        for contour in contours(shape):
            pen(self.canvas, contour, width)

    def wash(self, shape: Shape, colour: Colour = SEPIA, strength: float = 0.3) -> None:
        """Watercolour, which dries unevenly and darkest along its edge."""
        pool = self.canvas.blank()
        fill(pool, shape, colour.alpha(strength))
        fill(pool, shape - shape.buffer(-2), colour.alpha(strength / 2))
        with pool.blending(ERASE):
            pool.wash(BLACK, self._dryness * (1.15 - strength))
        self.canvas.draw(pool, (1, -1))

    def thing(self, shape: Shape, colour: Colour | None = None, shade: float = 9) -> None:
        """An outline, hatched along the side away from the light."""
        with self.canvas.blending(ERASE):
            fill(self.canvas, shape, BLACK)
        if colour:
            self.wash(shape, colour, 0.42)
        hatching = put(row(line("0,-190 0,190"), 90, 3.8), turn=-35)
        self.lines(hatching & (shape - put(shape, -shade, shade / 2)), 0.8)
        self.lines(shape, 1.9)

    def shadow(self, shape: Shape) -> None:
        self.wash(shape, SEPIA, 0.78)

    def measure(self, x: float, bottom: float, top: float, label: str) -> None:
        self.lines(line(f"{x},{bottom} {x},{top}"), 0.9)
        self.lines(line(f"{x - 5},{bottom} {x + 5},{bottom}; {x - 5},{top} {x + 5},{top}"))
        with self.canvas.at((x - 4, (bottom + top) / 2), 90):
            self.canvas.text(label, (0, 0), 14, SEPIA, italic=True)


def _child(x: float, y: float, turn: float = 0, scale: float = 1) -> Shape:
    body = disc(0, 26, 11) | sym("0,16! 9,13 14,-14! 0,-14!")
    limbs = rod("-5,-12 -7,-34; 5,-12 9,-33; 8,10 22,0; -8,10 -19,-3", 6, 4)
    return put(body | limbs, x, y, turn, scale)


def _girl(x: float, y: float) -> Shape:
    lantern = rod("20,0 44,30! 46,14", 1.6) | put(motifs.carp(), 46, 6, scale=0.3)
    return put(_child(0, 0) | twin(disc(10, 37, 6)) | lantern, x, y)


def mountain(s: Sheet) -> None:
    s.thing(blob("-124,-50! -90,10 -66,0! -30,70 -6,104! 20,66 44,50! 76,-4 124,-50!"), MOSS, 26)
    s.lines(line("-6,102 -12,56! 4,30! -8,-10; 44,50 34,14! 46,-20; -66,0 -56,-30"))
    s.thing(put(motifs.cloud(), -66, 46, scale=0.7), shade=3)
    for x, y in ((-78, -62), (62, -64), (-8, -78)):
        s.thing(box(x, y - 16, 46, 28))
        s.thing(put(sym("0,18! 20,18! 28,6 40,2! 0,-3!"), x, y), SEPIA)
        s.shadow(box(x - 6, y - 20, 9, 17))
    s.lines(disc(92, 86, 17))
    s.thing(star(92, 86, 30, 4, 0.2), VERMILION, 3)


def dog(s: Sheet) -> None:
    s.lines(line("-120,-96 120,-96") | row(line("0,-98 -8,-108"), 18, 13))
    s.thing(box(0, -88, 150, 14, 2), SEPIA)
    s.thing(put(motifs.sitting_dog(), 0, 4, scale=1.95), OCHRE, 12)
    s.lines(line("40,56 46,61 52,57; 72,45 56,43 46,48; -30,-34 -4,-44 -2,-78; 16,-20 16,-78"), 1.8)
    s.shadow(disc(80, 54, 5))
    s.thing(rod("0,36 18,26 38,28", 7), VERMILION, 2)


def gate(s: Sheet) -> None:
    s.shadow(box(8, -48, 76, 84))
    s.thing(put(motifs.gate(), 8, -6, scale=2.05), SEPIA, 7)
    s.lines(put(fret(48, 100, 13), 8))
    s.thing(rod("96,116 70,80 84,30 68,-30 94,-96; 78,60 110,10 106,-50", 13, 3), MOSS, 4)
    s.thing(rod("-50,116 -56,80 -40,50 -50,6", 9, 2), MOSS, 3)
    s.measure(-112, -96, 80, "11 m")


def terraces(s: Sheet) -> None:
    s.lines(grid(line("0,50 -6,34"), 7, 34, 22) & box(0, 50, 240, 140), 0.8)
    for step in range(4):
        wall = box(70 - 26 * step, 40 - 42 * step, 100 + 46 * step, 42) & box(0, 0, 240, 260)
        s.thing(wall, WATER)
        s.lines(grid(line("-14,0 14,0! 14,14"), 17, 28, 14) & wall, 0.6)
    for x, y in ((6, 44), (-92, -40)):
        s.thing(put(flip(motifs.dragon()), x, y, scale=0.55), MOSS, 3)
        s.lines(put(row(line("-28,10 -34,-4 -35,-30"), 2, 4), x, y), 0.9)


def tortoise(s: Sheet) -> None:
    s.thing(box(0, -66, 226, 30), SEPIA)
    s.lines(fret(-66, 210, 15))
    s.thing(box(-14, 66, 56, 96, 8), shade=12)
    s.lines(row(line("-30,76 -8,76"), 6, 0, 10))
    s.thing(put(motifs.tortoise(), -6, 2, scale=2), MOSS, 12)
    s.lines(line("-80,-14 54,-14; -60,24 -40,8! -10,8! 10,-14; -40,8 -52,-14; -10,8 4,40"))
    s.shadow(disc(88, 32, 3))
    s.thing(star(112, 20, 17), OCHRE, 0)


def shard(s: Sheet) -> None:
    last = len(bronze.EMBLEMS) - 1
    s.thing(put(bronze.wedge(last), -56, -76, 6, 1.6), MOSS)
    s.thing(put(bronze.emblem(last), -56, -76, 6, 1.6), OCHRE, 0)
    s.lines(put(hoop(disc(0, 0, 90), 7) & bronze.wedge(last), -56, -76, 6, 1.6))
    s.thing(put(flip(bronze.wedge(last)), 50, 66, 180, 1.6), WATER, 4)
    s.lines(row(line("36,-70 66,-30"), 3, 11), 0.9)


def runes(s: Sheet) -> None:
    for (x, y), character in zip(((-60, 60), (60, 60), (-60, -60), (60, -60)), "日月山水"):
        s.thing(disc(x, y, 50), SEPIA, 6)
        s.lines(put(around(line("0,39 0,48"), 16), x, y))
        s.thing(disc(x, y, 35), shade=0)
        s.wash(sign(character, x, y, 52).buffer(1.2), VERMILION, 0.9)


def jar(s: Sheet) -> None:
    s.thing(box(0, 92, 58, 34, 5), OCHRE)
    s.thing(sym("0,82! 40,82! 38,60 70,30 72,-70 54,-104! 0,-108"), WATER, 10)
    s.thing(rod("-40,66 0,62 40,66 62,50 70,62", 4), VERMILION, 0)
    s.lines(line("-20,-104 -10,-40 20,10; -10,-40 -36,-10; -56,20 -58,-50"))
    for x, y in ((-30, 10), (22, 22), (36, -30), (-4, -18), (-34, -62), (18, -72)):
        s.thing(disc(x, y, 6), rgb("#f2d230"), 0)
        s.lines(put(around(line("0,10 0,15"), 8), x, y), 0.8)


def princess(s: Sheet) -> None:
    s.lines(fret(112, 244, 12) | fret(-112, 244, 12))
    s.thing(blob("-104,-94! -88,-10 -78,44 -50,48 -38,-10 -28,-94!"), VERMILION, 14)
    s.thing(rod("-62,32 -42,-6 -6,-40", 20, 26, 7), VERMILION)
    s.thing(disc(-58, 62, 16))
    s.shadow(box(-58, 88, 52, 6) | box(-60, 80, 22, 14) | poly("-52,52 -42,54 -42,26"))
    s.thing(put(_girl(0, 0), 26, -44, scale=1.4), OCHRE, 5)


def wheel(s: Sheet) -> None:
    s.thing(around(rod("0,0 0,88", 6) | box(7, 88, 26, 14), 12), OCHRE, 3)
    s.thing(hoop(disc(0, 0, 68), 13) | disc(0, 0, 16), OCHRE, 4)
    s.thing(poly("-126,118 -30,108 -30,98 -126,106"), SEPIA)
    s.thing(blob("-124,-70! -60,-62 0,-72 60,-62 124,-70! 110,-112! -110,-112!"), WATER, 0)
    s.lines(row(put(motifs.waves(), 0, -90, scale=0.6), 3, 72))


def shadows(s: Sheet) -> None:
    s.wash(oval(0, -8, 124, 104), WATER)
    for place in ((-62, 14, -70, 1), (44, 2, -100, 1.1), (-14, -62, -80, 1.15)):
        s.shadow(_child(*place))
    s.shadow(star(20, -55, 21, 9, 0.6))
    for x, y in ((-84, 70), (-36, 82), (20, 68), (76, 74), (90, -44)):
        s.thing(oval(x, y, 24, 10) - poly(f"{x},{y} {x + 30},{y - 9} {x + 30},{y + 3}"), MOSS, 3)


def hourglass(s: Sheet) -> None:
    s.thing(put(motifs.hourglass(), scale=2.5), WATER, 8)
    s.thing(row(box(0, 0, 160, 14, 4), 2, 0, 222), OCHRE)
    for turn in (0, 180):
        s.thing(put(put(motifs.gate(), 0, -72, scale=0.7), turn=turn), SEPIA, 2)
        s.lines(put(line("88,-50 108,0 88,50; 88,50 90,34; 88,50 103,44"), turn=turn), 1.8)


def boy(s: Sheet) -> None:
    s.thing(box(-34, 6, 170, 96, 30), shade=12)
    s.thing(put(star(0, 0, 62, 13, 0.76), -40, 40, 10), SEPIA, 30)
    s.thing(blob("-80,22! -62,36! -52,28! -36,48! -26,36! -6,52! 4,20 -14,-14 -52,-18"), shade=3)
    s.lines(line("-62,12 -53,7 -45,13; -26,22 -17,17 -9,24; -34,10 -30,3; -35,-6 -24,-4"), 1.8)
    s.thing(blob("-116,-70! -50,-36 40,-8 100,-26 122,-96! 0,-106"), WATER, 16)
    s.thing(rod("-60,-24 -24,-26 8,-6; 0,-14 30,-44 34,-82", 22, 19), VERMILION, 5)


def bridge(s: Sheet) -> None:
    s.thing(poly("-126,50 -84,46 -92,0 -80,-40 -104,-110 -126,-110"), MOSS, 18)
    s.thing(poly("126,70 82,62 92,10 78,-30 102,-110 126,-110"), MOSS, 18)
    s.lines(line("-84,46 0,16 82,62; -88,68 0,36 86,84"), 1.8)
    s.lines(row(line("0,0 0,100"), 15, 11) & blob("-84,46! 0,16 82,62! 86,84! 0,36 -88,68!"), 0.9)
    for x, y, scale in ((-48, -44, 1.1), (46, -78, 1.2), (20, 100, 0.6)):
        s.thing(put(motifs.cloud(), x, y, scale=scale), shade=4)
        s.lines(coil(x, y + 6, 12 * scale))


def farewell(s: Sheet) -> None:
    s.lines(line("-120,-66 -20,-62 120,-70"))
    legs = rod("-44,-4 -58,-34 -66,-62; -34,-8 -32,-36 -22,-62", 22, 9, 8)
    legs |= rod("34,-6 28,-62; 42,-4 56,-34 62,-62", 17, 9, 8)
    head = blob("56,20 54,50! 54,76! 40,58! 30,72! 26,52! 16,44 -6,38! 0,26 26,20")
    body = rod("-38,2 40,4", 40, 36, 46) | rod("-54,8 -78,-6 -88,-36", 10, 11, 3)
    s.thing(body | legs | head, OCHRE, 8)
    s.shadow(disc(28, 45, 3) | disc(-4, 37, 4) | row(oval(-40, -88, 6, 3), 5, 30, 5))


def machine(s: Sheet) -> None:
    for x, y, radius, teeth in (
        (-66, 62, 46, 12),
        (70, -58, 48, 12),
        (76, 74, 30, 9),
        (-78, -72, 32, 9),
    ):
        s.thing(gear(x, y, radius, teeth) - disc(x, y, radius / 4), SEPIA, 6)
        s.lines(disc(x, y, radius * 0.72))
    s.thing(disc(0, 0, 60), shade=0)
    s.thing(motifs.sun(), VERMILION, 5)
    s.lines(hoop(oval(0, 0, 40, 60), 2) | hoop(oval(0, 0, 15, 60), 2) | line("-60,0 60,0"))


def mirror(s: Sheet) -> None:
    *missing, last = range(len(bronze.EMBLEMS))
    for index in missing:
        edge = put(bronze.wedge(index), 0, -20, scale=0.95).convex_hull.exterior
        s.shadow(join(edge.interpolate(step).buffer(1.2) for step in range(0, int(edge.length), 9)))
    s.thing(put(bronze.wedge(last), 0, -20, scale=0.95), MOSS, 4)
    s.thing(put(bronze.emblem(last), 0, -20, scale=0.95), OCHRE, 0)
    s.wash(rod("-112,122 0,40! 116,112", 9), OCHRE, 0.5)


def evening(s: Sheet) -> None:
    s.thing(disc(-72, -26, 46) & box(0, 30, 260, 170), VERMILION, 0)
    s.thing(box(66, 14, 112, 170), OCHRE, 5)
    s.shadow(_girl(52, -30))
    s.thing(blob("-66,-92! -56,-44 -30,-18 -8,-30 -6,-60 22,-70 26,-92!"), SEPIA, 16)
    s.thing(disc(-12, -12, 13))
    s.shadow(put(box(0, 18, 38, 5) | box(0, 12, 16, 10), -12, -12, -20))
    s.lines(line("-126,-55 -64,-55; -124,-93 124,-93"))


def home(s: Sheet) -> None:
    s.thing(box(6, -16, 110, 190), OCHRE)
    s.lines(row(line("6,-110 6,78"), 4, 22) | disc(42, -20, 8))
    s.thing(twin(box(66, -14, 22, 196)) | box(0, 84, 170, 18), SEPIA, 4)
    s.thing(sym("0,124! 70,124! 92,104 120,100! 0,92!"), WATER)
    s.lines(row(line("-78,-44 -56,-44"), 5, 0, 13), 2.4)
    s.wash(rod("-84,16 -52,16", 3) | sign("?", -84, 22, 30).buffer(0.6), VERMILION, 0.9)


DRAWINGS = {
    draw.__name__: draw
    for draw in (
        *(mountain, dog, gate, terraces, tortoise, shard, runes, jar, princess, wheel),
        *(shadows, hourglass, boy, bridge, farewell, machine, mirror, evening, home),
    )
}


def picture(key: str) -> Canvas:
    sheet = Sheet()
    DRAWINGS[key](sheet)
    return sheet.canvas
