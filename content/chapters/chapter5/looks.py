"""The air of the turning rooms: violet halls whose walls carry the axles that they turn on."""

from baker.art import buildings, ornaments, themes
from baker.art.theme import Depth, Scatter, Tall

NEAR, MID = Depth.NEAR, Depth.MID

VIOLET = themes.palette("#1b1230", "#5b4a8c", "#9d8ccb", "#e6dafa", "#100a1e", "#f0c8ff")
DUSK_VIOLET = themes.palette("#140d24", "#46386f", "#7f70ad", "#cfc2ee", "#0b0716", "#f0c8ff")

HALL = themes.hall(VIOLET).plus(themes.shafts(720))
# The rooms that turn: wheels and axles in the distance, and little to read against the levers.
TURNING = (
    themes.hall(DUSK_VIOLET)
    .without(NEAR)
    .plus(
        Scatter(MID, buildings.wheel, 900, level=(0.35, 0.5), radius=(130, 190)),
        Scatter(NEAR, ornaments.chain, 760, level=1.02, length=Tall(0.25, 0.5)),
        themes.shafts(900, 0.8),
    )
)
CAVE = themes.cavern(DUSK_VIOLET)
