"""What the rooms of the last chapter share: its colours, its traps' names and its measures."""

from baker.art import themes

# Bone white, and the crimson of the evening that has gone on for a thousand years.
BONE = themes.palette("#2b1519", "#8f6f69", "#dccdc1", "#fff6ea", "#170a0d", "#ff5a4a")
EVENING = themes.palette("#3b1220", "#a9494b", "#eab99b", "#ffe7c9", "#1d080d", "#ff7048")

METRE = 32
UP, DOWN, LEFT, RIGHT = range(4)  # the ways of a mover

FOG = "S8EatPeopleFogLaser"
HEART = "S8FirstRoom"
STONE = "S8RotationStone"
ARROWS = "S8ArrowTreasure"
POOL = "S8Duckweed"
PUMP = "S8SecondWaterPump"
PAST = "S8FInThePast"
PILES = ("RupturePile1", "RupturePile2")
# A revive before the chase puts back everything that the chase has broken, and sets the pump's
# platforms going again, which its reset stops.
CHASE = (*PILES, FOG, ARROWS, STONE, PUMP, POOL, PAST)

PUSH_SOUND = "sound/4Stmt01"
SHADOWS = {"boy": "S8BoyShadow", "dog": "S8DogShadow"}
SHADOW_Z = 42  # on the wall behind the boy
