"""The backdrops of the chapter's rooms."""

from dataclasses import replace

from baker.art import buildings, land, light, ornaments, statues, themes
from baker.art.theme import Backdrop, Depth, Scatter, Tall
from baker.art.themes import EMBER, MASONRY, ROCK, UMBER, palette, row
from chapters.chapter3 import motifs

FAR, MID, NEAR, LIGHT = Depth.FAR, Depth.MID, Depth.NEAR, Depth.LIGHT

SOOT = palette("#1d100c", "#6a3c24", "#a86c38", "#e8ac60", "#150a07", "#ffb347")
NIGHT = palette("#0f110d", "#4a4a2c", "#868048", "#c9c878", "#0c0d08", "#d6f57e")
CINNABAR = palette("#2a0f0c", "#8e3f28", "#cc7640", "#ffc27a", "#1d0907", "#ffb347")
GOLD = palette("#2c180b", "#96602a", "#d8a04c", "#ffe29a", "#1d1007", "#ffc860")

LAMPS = Scatter(NEAR, ornaments.hanging_lamp, 620, level=1, length=Tall(0.3, 0.45))
BANNERS = Scatter(NEAR, ornaments.banner, 540, level=0.98, length=Tall(0.3, 0.5))
SCRIPT = Scatter(MID, motifs.inscription, 400, jitter=0, flips=False, height=Tall(0.7, 0.7))

WELL = themes.cavern(themes.SLATE, themes.RUINS)
PORCH = themes.RUNE_HALL.without(NEAR)
PASSAGE = Backdrop(
    SOOT,
    MASONRY,
    (
        row(FAR, buildings.arcade, 190, height=Tall(0.6, 0.6), vines=0),
        SCRIPT,
        Scatter(NEAR, buildings.column, 620, jitter=0, height=Tall(1.02, 1.02), width=40),
    ),
)
GROTTO = replace(themes.GLOWWORM_CAVE, palette=NIGHT)
CAVE = themes.GLOWWORM_CAVE
QUARRY = Backdrop(
    replace(UMBER, glow=EMBER.glow),
    ROCK,
    (
        Scatter(FAR, motifs.scaffold, 420, width=(180, 300), height=Tall(0.5, 0.9)),
        Scatter(FAR, land.stalactites, 300, level=0.95, length=Tall(0.2, 0.35)),
        Scatter(MID, motifs.scaffold, 760, width=(220, 340), height=Tall(0.7, 1)),
        Scatter(NEAR, ornaments.chain, 700, level=1.05, length=Tall(0.3, 0.5)),
    ),
)
CHUTE = themes.cavern(SOOT).plus(Scatter(LIGHT, light.glowworms, 500, level=(0.6, 0.8)))
TOY_HALL = Backdrop(
    GOLD, MASONRY, (row(FAR, buildings.colonnade, 210, height=Tall(0.8, 0.8), width=24),), fog=1.4
)
PAINTED_HALL = themes.hall(EMBER).without(NEAR)
STAIR = themes.CRYPT.without(NEAR).plus(LAMPS)
STAIRHEAD = replace(themes.hall(EMBER).without(NEAR).without(MID).plus(SCRIPT), fog=1.5)
ARMOURY = themes.hall(CINNABAR).without(NEAR).plus(BANNERS)
GUARDROOM = replace(themes.CRYPT, palette=CINNABAR).without(NEAR).plus(BANNERS)
THORNS = themes.RUNE_HALL
DIALS = themes.hall(EMBER).without(NEAR).without(MID).plus(SCRIPT)
GALLERY = Backdrop(
    EMBER,
    MASONRY,
    (
        row(FAR, buildings.arcade, 170, height=Tall(0.62, 0.62), vines=0),
        row(MID, buildings.colonnade, 380, height=Tall(0.86, 0.86), width=30),
    ),
)
VAULT = replace(GALLERY, palette=GOLD).plus(
    Scatter(MID, ornaments.chain, 170, level=1.1, length=Tall(0.4, 0.8))
)
PALACE = themes.hall(GOLD).without(NEAR).plus(LAMPS)
SICKROOM = themes.hall(CINNABAR).without(NEAR)
CHASM = (
    themes.hall(GOLD)
    .without(NEAR)
    .plus(Scatter(FAR, statues.guardian, 700, height=Tall(0.8, 0.8), lit=True))
)
WAY_DOWN = replace(themes.CISTERN, palette=themes.DEEP_TEAL)
