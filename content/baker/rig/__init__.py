"""Armatures: bones that show pictures, and movements that place them. See docs/animation.md."""

from baker.rig.armature import HIDDEN, Armature, Bone, Movement, Place, write_armatures
from baker.rig.figure import Clip, Figure, Part
from baker.rig.motion import (
    Curve,
    Gait,
    ease_in_out,
    ease_out,
    heading,
    ramp,
    reach,
    swell,
    trail,
    vector,
    wave,
)

__all__ = [
    "HIDDEN",
    "Armature",
    "Bone",
    "Movement",
    "Place",
    "write_armatures",
    "Clip",
    "Figure",
    "Part",
    "Curve",
    "Gait",
    "reach",
    "trail",
    "heading",
    "vector",
    "ease_in_out",
    "ease_out",
    "ramp",
    "swell",
    "wave",
]
