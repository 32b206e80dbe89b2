#pragma once

namespace umbrine {

/// The way the boy means to move. While he pulls a box it differs from the way he looks.
enum class RoleDirectionState { kLeft = 0, kRight = 1 };

constexpr RoleDirectionState Opposite(RoleDirectionState side) {
    return side == RoleDirectionState::kLeft ? RoleDirectionState::kRight
                                             : RoleDirectionState::kLeft;
}

/// What is under the boy's feet.
enum class RoleStandState { kOnGround = 0, kSliding = 1, kInAir = 2 };

/// What the boy's hands are busy with.
enum class RoleHandState {
    kFree = 0,
    kHoldingBox = 1,
    kOnLadder = 2,
    kHanging = 3,
    kClimbingUp = 4,
    kClimbingDown = 5,
};

/// The scripted movement that a tween is running.
enum class RoleActionState {
    kNone = -1,
    kClimbUpLow = 0,
    kClimbUpMiddle = 1,
    kClimbUpHigh = 2,
    kClimbDownLow = 3,
    kClimbDownMiddle = 4,
    kClimbDownHigh = 5,
};

/// What the left control did on a ladder in this physics step.
enum class LadderAction { kUp = 0, kDown = 1, kNothing = 2 };

/// What killed the boy. He dies in the same way of all of them.
enum class RoleDeadReason {
    kNone = -1,
    kCrushed = 0,
    kDeathArea = 1,
    kHazard = 2,  ///< A rolling stone, duckweed water, or a death area at the end of a climb.
    kKillingSurface = 3,
    kPierced = 4,  ///< The arrows, spikes and water dragons of the first two chapters.
    kWoodSkeleton = 6,
    kArrowOrThorn = 7,
    kBlast = 9,  ///< Blowers, lasers and hot sprays.
    kFogLaser = 10,
};

}  // namespace umbrine
