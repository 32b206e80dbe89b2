"""The chapter's air: green at dawn in the forest, mossy below ground, gold on the heights."""

from baker.art import buildings, land, light, ornaments, plants, statues, themes
from baker.art.theme import Backdrop, Depth, Scatter, Tall
from chapters.chapter1 import motifs

FAR, MID, NEAR, LIGHT = Depth.FAR, Depth.MID, Depth.NEAR, Depth.LIGHT

SUNRISE = themes.palette("#58785c", "#c2c488", "#f0e0a4", "#fff4c4", "#1c2c1c", "#ffcf70")
BRONZE = themes.palette("#1e2c1e", "#6f8450", "#b4b878", "#f6e6a0", "#101c12", "#ffc85c")
DOORWAY = themes.palette("#40563c", "#869458", "#c4c080", "#f6e6a0", "#101c12", "#ffc85c")

FOREST = themes.FOREST
AVENUE = Backdrop(themes.DAWN, themes.RUINS, FOREST.scatters, enclosed=False).without(NEAR)
ROOTS = themes.ROOT_CAVE.plus(Scatter(LIGHT, light.glowworms, 620, level=0.72, drop=(70, 120)))
CHUTE = Backdrop(
    themes.MOSS,
    themes.MOSSY_ROCK,
    (
        Scatter(FAR, land.pillar, 200, height=Tall(1, 1), width=(30, 60)),
        Scatter(MID, plants.roots, 130, level=(0.7, 1), length=Tall(0.3, 0.5)),
    ),
)
HALL = themes.TOMB
WORKS = Backdrop(
    BRONZE,
    themes.MASONRY,
    (
        Scatter(FAR, motifs.cogwheel, 260, level=(0.15, 0.8), radius=(90, 190)),
        Scatter(FAR, ornaments.chain, 170, level=1.1, length=Tall(0.5, 1), link=18),
        themes.row(MID, buildings.colonnade, 520, height=Tall(0.9, 0.9), width=40),
        themes.shafts(640),
    ),
)
QUARRY = themes.cavern(BRONZE, themes.MOSSY_ROCK).plus(
    Scatter(MID, plants.roots, 420, level=0.95, length=Tall(0.3, 0.6)),
    themes.shafts(700),
)
GALLERY = Backdrop(
    themes.MOSS,
    themes.RUINS,
    (
        Scatter(FAR, land.waterfall, 520, level=1.1, height=Tall(1.1, 1.1), width=(36, 70)),
        Scatter(FAR, land.pillar, 380, height=Tall(1, 1), width=(30, 60)),
        themes.row(MID, buildings.arcade, 320, height=Tall(0.8, 0.8), vines=3),
        Scatter(NEAR, plants.fern, 420, size=(50, 80)),
        themes.shafts(620),
    ),
)
RIDGE = Backdrop(
    SUNRISE,
    themes.EARTH,
    (
        Scatter(FAR, land.peak, 400, level=-0.1, height=(260, 440), width=(190, 300)),
        Scatter(MID, plants.pine, 900, level=-0.05, height=(240, 340), lean=(4, 22)),
        Scatter(MID, land.bank, 460, height=(20, 50), growth=1),
        themes.shafts(620),
    ),
    enclosed=False,
    fog=1.3,
)
GORGE = Backdrop(
    SUNRISE,
    themes.MOSSY_ROCK,
    (
        Scatter(FAR, land.peak, 330, height=(760, 1000), width=(260, 360)),
        Scatter(MID, plants.trunk, 420, height=(700, 940), width=(36, 52)),
        Scatter(NEAR, plants.bamboo, 520, height=(380, 520)),
        themes.shafts(480),
    ),
    enclosed=False,
)
COURT = Backdrop(
    SUNRISE,
    themes.RUINS,
    (
        Scatter(FAR, land.peak, 380, height=(460, 760), width=(240, 360)),
        Scatter(FAR, plants.tree, 260, height=(140, 220), leaf=11),
        Scatter(MID, plants.tree, 620, height=(340, 460), lean=(0, 16)),
        Scatter(MID, land.bank, 420, height=(30, 70), growth=1),
        themes.shafts(460),
    ),
    enclosed=False,
)
RAMPART = COURT.plus(
    Scatter(NEAR, plants.bamboo, 900, height=(380, 520)),
    Scatter(NEAR, land.bank, 560, width=(380, 560), height=(14, 36), growth=1.4),
)
PASSAGE = themes.hall(BRONZE)
TOMB = themes.hall(DOORWAY).plus(
    Scatter(MID, statues.guardian, 400, jitter=0, height=Tall(0.55, 0.55), lit=True)
)
