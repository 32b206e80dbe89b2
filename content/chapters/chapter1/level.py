"""Chapter 1, the Forest Gate.

The path runs east through the forest until it gives way. Below, it doubles back through the roots,
goes down to the builders' halls and east again, climbs past their machines to the ridge, and comes
down on the far side before the tomb's gate.
"""

from baker.level.level import Level
from baker.level.plan import Grid
from baker.recipe import Output, recipe
from chapters.chapter1 import caves, forest, gate, heights, looks, works

STAGE = 1


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (15488, 3456), looks.FOREST, Grid(columns=23, rows=8, rooms=29))
    edge = world.room("edge", (200, 1900), (1700, 700), below=100)
    clearing = world.room("clearing", edge.beyond(), (900, 700), below=100)
    avenue = world.room("avenue", clearing.beyond(175), (1600, 700), looks.AVENUE, below=20)
    roots = world.room("roots", (1500, 1400), (1900, 480), looks.ROOTS, below=200)
    chute = world.room("chute", roots.beyond(), (900, 660), looks.CHUTE)
    hall = world.room("hall", (1800, 760), (2400, 400), looks.HALL, below=40)
    gears = world.room("gears", hall.beyond(), (1300, 620), looks.WORKS, below=60)
    ramp = world.room("ramp", gears.beyond(420), (2600, 440), looks.QUARRY, below=220)
    gallery = world.room("gallery", (6200, 1820), (1850, 420), looks.GALLERY, below=170)
    ridge = world.room("ridge", (6400, 2500), (3000, 800), looks.RIDGE, below=220)
    descent = world.room("descent", ridge.beyond(-600), (1100, 1400), looks.GORGE, below=100)
    rampart = world.room("rampart", descent.beyond(), (2000, 1000), looks.RAMPART, below=100)
    court = world.room("court", rampart.beyond(), (1900, 1000), looks.COURT, below=100)
    doorstep = court.beyond(gate.TERRACE)
    threshold = world.room("threshold", doorstep, (900, 460), looks.TOMB, below=560)
    passage = world.room("passage", threshold.point((-640, -730)), (760, 380), looks.PASSAGE)

    forest.edge(edge)
    forest.clearing(clearing)
    forest.avenue(avenue)
    caves.chute(chute)
    caves.roots(roots)
    caves.hall(hall)
    works.gears(gears)
    works.ramp(ramp)
    works.gallery(gallery)
    heights.ridge(ridge)
    heights.descent(descent)
    gate.rampart(rampart)
    gate.court(court)
    gate.threshold(threshold)
    gate.passage(passage)

    world.ground((4400, 2900), (6200, 3100))  # the mountain over the machines
    world.music("sound/music_chapter1", volume=0.7)
    world.bake(out)
