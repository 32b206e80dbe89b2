"""What treasures are made of."""

from dataclasses import dataclass

from baker.colour import Colour, rgb


@dataclass(frozen=True)
class Material:
    colour: Colour
    stain: Colour  # patina, veins, grain or dirt
    stained: float = 0.4  # how strongly it shows
    gloss: float = 0.3
    metal: float = 0.0  # how much it mirrors the light and dark of a room
    grain: tuple[float, float] = (22, 22)  # the size of a blotch, across and up


BRONZE = Material(rgb("#a87c42"), rgb("#3f8a76"), 0.7, 0.4, 0.7)
VERDIGRIS = Material(rgb("#4f917c"), rgb("#96703a"), 0.8, 0.3, 0.4)
BRASS = Material(rgb("#d2a348"), rgb("#7a5520"), 0.35, 0.6, 0.9)
GOLD = Material(rgb("#f2bd42"), rgb("#cf8422"), 0.3, 0.8, 1)
COPPER = Material(rgb("#d27c48"), rgb("#4d9683"), 0.3, 0.6, 0.9)
SILVER = Material(rgb("#c4ccd4"), rgb("#6b6f7c"), 0.35, 0.7, 1)
IRON = Material(rgb("#737a83"), rgb("#8c5230"), 0.6, 0.35, 0.7)
JADE = Material(rgb("#62b587"), rgb("#d5edc4"), 0.65, 0.8, grain=(44, 26))
WHITE_JADE = Material(rgb("#e2ecd6"), rgb("#9cc49e"), 0.55, 0.8, grain=(44, 26))
KINGFISHER = Material(rgb("#2b9fd0"), rgb("#1d4fa3"), 0.6, 0.5, grain=(8, 16))
CRYSTAL = Material(rgb("#a9dcec"), rgb("#f3e9ff"), 0.6, 1, 0.6, (50, 50))
PEARL = Material(rgb("#e9e6ee"), rgb("#9fd0dc"), 0.7, 0.9, 0.25, (40, 18))
LACQUER = Material(rgb("#c93523"), rgb("#741812"), 0.3, 0.9)
JET = Material(rgb("#33313c"), rgb("#4d4664"), 0.4, 0.9, 0.3)
IVORY = Material(rgb("#efe0bb"), rgb("#b08d56"), 0.45, 0.4, grain=(10, 40))
PORCELAIN = Material(rgb("#e8eeea"), rgb("#b5cbc6"), 0.3, 0.9)
WOOD = Material(rgb("#a9703c"), rgb("#59341a"), 0.7, 0.15, grain=(3, 50))
BAMBOO = Material(rgb("#d6b468"), rgb("#8f6a2e"), 0.55, 0.25, grain=(3, 60))
LEATHER = Material(rgb("#83502e"), rgb("#43260f"), 0.5, 0.15, grain=(9, 9))
CLAY = Material(rgb("#c47f52"), rgb("#6f4630"), 0.45, 0.08, grain=(14, 10))
STONE = Material(rgb("#98988e"), rgb("#55584f"), 0.6, 0.15, grain=(10, 8))
SILK = Material(rgb("#f3e7d2"), rgb("#dcb99a"), 0.35, 0.1)
RED_SILK = Material(rgb("#dc432c"), rgb("#98231b"), 0.35, 0.1)
YELLOW_SILK = Material(rgb("#efa832"), rgb("#c9701e"), 0.4, 0.1)
EMBER = Material(rgb("#ff9a30"), rgb("#fff0a0"), 0.9, 0.3, grain=(12, 18))

SOOT = rgb("#1e1612")
CINNABAR = rgb("#c8321f")
COBALT = rgb("#28529c")
CHALK = rgb("#f7f0de")
GILT = rgb("#f3c75a")
BLOSSOM = rgb("#e5688a")
