"""The materials, palettes and backdrops of the chapters."""

from baker.art import buildings, land, light, ornaments, plants, statues
from baker.art.theme import Backdrop, Depth, Material, Palette, Scatter, Tall
from baker.colour import rgb

FAR, MID, NEAR, LIGHT = Depth.FAR, Depth.MID, Depth.NEAR, Depth.LIGHT

EARTH = Material("soil", 5, grass=1, ferns=0.7, rubble=0.1, roots=1, vines=0.4)
ROCK = Material("strata", 6, rubble=0.8, stalactites=1)
MOSSY_ROCK = Material(
    "strata", 6, grass=0.45, ferns=0.35, rubble=0.4, roots=0.5, vines=0.5, stalactites=0.5
)
MASONRY = Material("blocks", 3.5, rubble=0.45)
# Old masonry that the mountain has worked on: blocks out of line, roots in the joints. No
# stalactites, which over the way would read as spikes, and no long creepers, which cost tiles.
WORN_MASONRY = Material("blocks", 6, rubble=0.45, roots=0.6)
RUINS = Material("blocks", 4, grass=0.35, ferns=0.2, rubble=0.45, roots=0.2, vines=0.7)
TIMBER = Material("planks", 0.8)


def palette(*codes: str) -> Palette:
    """From six colours: sky, air, mist, light, shade and glow."""
    return Palette(*map(rgb, codes))


def row(depth: Depth, motif, span: float, **settings) -> Scatter:
    """Bays that join up."""
    return Scatter(
        depth, motif, span, jitter=0, flips=False, phase=0, joined=True, span=span, **settings
    )


def shafts(every: float, strength: float = 1, level: float = 1.15) -> Scatter:
    sizes = {"length": Tall(level, level + 0.25), "width": (80, 190), "strength": strength}
    return Scatter(Depth.RAYS, light.shaft, every, level=level, flips=False, **sizes)


def cavern(colours: Palette, material: Material = ROCK) -> Backdrop:
    """A natural cave in any colours."""
    return Backdrop(
        colours,
        material,
        (
            Scatter(FAR, land.pillar, 240, height=Tall(1, 1), width=(30, 60)),
            Scatter(FAR, land.stalactites, 300, level=0.92, length=Tall(0.3, 0.5)),
            Scatter(FAR, land.stalagmites, 200, height=Tall(0.3, 0.6)),
            Scatter(MID, land.pillar, 560, height=Tall(1, 1), width=(44, 76)),
            Scatter(MID, land.stalactites, 380, level=0.96, length=Tall(0.25, 0.42)),
            Scatter(MID, land.stalagmites, 340, height=(120, 230)),
            Scatter(NEAR, land.boulder, 620, size=(40, 90)),
            Scatter(NEAR, land.stalagmites, 800, width=(120, 200), height=(70, 130)),
        ),
    )


def hall(colours: Palette, material: Material = MASONRY) -> Backdrop:
    """A pillared hall in any colours."""
    return Backdrop(
        colours,
        material,
        (
            row(FAR, buildings.colonnade, 190, height=Tall(0.62, 0.62), width=22),
            row(MID, buildings.colonnade, 400, height=Tall(0.82, 0.82), width=42),
            Scatter(NEAR, buildings.column, 860, jitter=0.1, height=Tall(1.02, 1.02), width=56),
            Scatter(NEAR, ornaments.urns, 740, height=(46, 70)),
        ),
    )


# Chapter 1: the forest and the tomb's gate, in green and gold.

DAWN = palette("#3c6250", "#93b286", "#d3d6a0", "#fff0b4", "#10291f", "#ffcf70")
MOSS = palette("#14302a", "#4f8468", "#93b588", "#e6e8a6", "#0a1f1a", "#ffcf70")

FOREST = Backdrop(
    DAWN,
    EARTH,
    (
        Scatter(FAR, land.peak, 430, height=(260, 470), width=(190, 300)),
        Scatter(FAR, buildings.pagoda, 1500, level=0.08, height=(230, 300)),
        Scatter(FAR, plants.tree, 230, height=(120, 200), leaf=11),
        Scatter(MID, land.bank, 460, width=(600, 900), height=(30, 70), growth=1),
        Scatter(MID, plants.tree, 560, height=(280, 430), lean=(0, 16)),
        Scatter(MID, plants.bamboo, 1100, height=(320, 460)),
        Scatter(NEAR, plants.trunk, 1050, height=(760, 940), width=(44, 66)),
        Scatter(NEAR, land.bank, 520, width=(300, 480), height=(10, 24), growth=1.4),
        shafts(520, 1.2, level=1.4),
    ),
    enclosed=False,
)
FOREST_RUINS = Backdrop(DAWN, RUINS, FOREST.scatters, enclosed=False).plus(
    Scatter(MID, buildings.gate, 1500, width=(340, 420), height=(260, 310)),
    Scatter(NEAR, buildings.broken_column, 520, height=(90, 190)),
    Scatter(NEAR, ornaments.lantern, 900),
)
ROOT_CAVE = cavern(MOSS, MOSSY_ROCK).plus(
    Scatter(MID, plants.roots, 240, level=0.95, length=Tall(0.4, 0.7)),
    Scatter(NEAR, plants.vine, 260, level=0.95, length=Tall(0.25, 0.55)),
    Scatter(NEAR, plants.mushrooms, 700),
    shafts(800),
)
TOMB = hall(MOSS, RUINS).plus(
    Scatter(MID, statues.guardian, 800, jitter=0, phase=0.25, height=Tall(0.55, 0.55)),
    Scatter(NEAR, plants.vine, 230, level=0.98, length=Tall(0.2, 0.55)),
    shafts(760),
)

# Chapter 2: terraces in the rain and their stone beasts, in slate blue.

RAIN = palette("#283850", "#71889f", "#aebfcc", "#e2ecf2", "#111b2b", "#ffd9a0")
SLATE = palette("#131d31", "#48617f", "#8199b2", "#c6dcec", "#0b1322", "#ffd9a0")

TERRACES = Backdrop(
    RAIN,
    RUINS,
    (
        Scatter(FAR, land.peak, 330, height=(300, 560), width=(200, 320)),
        Scatter(FAR, buildings.pagoda, 1100, level=0.1, height=(240, 330)),
        Scatter(FAR, light.drizzle, 400, flips=False),
        Scatter(MID, buildings.terrace, 1150, width=(480, 640), height=(130, 210)),
        Scatter(MID, plants.pine, 640, height=(240, 380), lean=(4, 22)),
        Scatter(MID, land.bank, 520, height=(20, 60)),
        Scatter(NEAR, buildings.balustrade, 640, width=(260, 420)),
        Scatter(NEAR, statues.lion, 1250, height=(140, 190)),
        Scatter(NEAR, ornaments.lantern, 980),
    ),
    enclosed=False,
    fog=1.3,
)
BEAST_GALLERY = hall(SLATE, RUINS).plus(
    Scatter(MID, statues.lion, 800, jitter=0, phase=0.25, height=Tall(0.42, 0.42), lit=True),
    Scatter(NEAR, ornaments.banner, 620, level=0.95, length=Tall(0.36, 0.5)),
    shafts(900, 0.8),
)
WET_CAVE = cavern(SLATE, MOSSY_ROCK).plus(
    Scatter(MID, land.waterfall, 900, level=1, height=Tall(1, 1), width=(30, 60)),
    shafts(1000, 0.8),
)

# Chapter 3: rune halls, braziers and glowworms, in umber and firelight.

EMBER = palette("#26130d", "#84492a", "#c4803f", "#ffcb78", "#1a0c08", "#ffb347")
UMBER = palette("#1c130f", "#64452e", "#9a7448", "#dcb673", "#130b08", "#d6f57e")

RUNE_HALL = hall(EMBER).plus(
    Scatter(FAR, statues.head, 900, height=Tall(0.62, 0.7), lit=True),
    Scatter(MID, statues.stele, 800, jitter=0, phase=0.25, height=Tall(0.36, 0.44), lit=True),
    Scatter(NEAR, ornaments.hanging_lamp, 640, level=1, length=Tall(0.34, 0.5)),
    Scatter(NEAR, ornaments.cauldron, 1500),
)
CRYPT = Backdrop(
    EMBER,
    MASONRY,
    (
        Scatter(FAR, buildings.stairs, 620, height=Tall(0.4, 0.6)),
        Scatter(FAR, ornaments.chain, 210, level=1.1, length=Tall(0.4, 0.8), link=20),
        row(MID, buildings.arcade, 360, height=Tall(0.76, 0.76), vines=0),
        Scatter(MID, statues.guardian, 720, jitter=0, phase=0, height=Tall(0.5, 0.5), lit=True),
        Scatter(NEAR, ornaments.coffin, 900),
        Scatter(NEAR, ornaments.banner, 560, level=0.96, length=Tall(0.34, 0.5)),
        Scatter(NEAR, ornaments.hanging_lamp, 900, level=1, length=Tall(0.3, 0.45)),
    ),
)
GLOWWORM_CAVE = cavern(UMBER).plus(
    Scatter(LIGHT, light.glowworms, 360, level=(0.8, 0.9), drop=Tall(0.2, 0.36)),
    Scatter(NEAR, plants.mushrooms, 480, size=(22, 40)),
)

# Chapter 4: cisterns and waterworks, in teal.

TEAL = palette("#0b2c38", "#2f8590", "#78c2bc", "#c4f5e4", "#05202b", "#a8f5dc")
DEEP_TEAL = palette("#082029", "#216874", "#54a5a3", "#a5e8d8", "#04171f", "#8ff0d2")

CISTERN = Backdrop(
    TEAL,
    RUINS,
    (
        row(FAR, buildings.arcade, 170, height=Tall(0.6, 0.6), vines=0),
        row(MID, buildings.arcade, 380, height=Tall(0.84, 0.84), vines=3),
        Scatter(NEAR, ornaments.chain, 700, level=1.05, length=Tall(0.35, 0.7)),
        Scatter(NEAR, plants.reeds, 560),
        Scatter(NEAR, plants.lotus, 830),
        shafts(680),
    ),
)
WATERWORKS = Backdrop(
    TEAL,
    MASONRY,
    (
        row(FAR, buildings.aqueduct, 200, height=Tall(0.48, 0.48)),
        Scatter(FAR, land.stalactites, 320, level=1, length=Tall(0.2, 0.3)),
        Scatter(MID, buildings.wheel, 820, level=(0.2, 0.36), radius=(120, 180)),
        Scatter(MID, land.waterfall, 820, level=1.05, height=Tall(1.05, 1.05)),
        Scatter(
            NEAR, buildings.column, 940, jitter=0.1, height=Tall(1.02, 1.02), width=50, vines=3
        ),
        Scatter(NEAR, ornaments.chain, 620, level=1, length=0, span=(260, 420), sag=(90, 170)),
        shafts(860),
    ),
)
GROTTO = cavern(DEEP_TEAL, MOSSY_ROCK).plus(
    Scatter(FAR, land.waterfall, 620, level=1, height=Tall(1, 1), width=(40, 80)),
    Scatter(NEAR, plants.mushrooms, 560, size=(22, 38)),
    Scatter(NEAR, plants.reeds, 700),
    shafts(900),
)
