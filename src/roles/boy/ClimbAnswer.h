#pragma once

namespace umbrine {

/// How an attempt to climb up onto a ledge, or down from one, ended.
enum class ClimbAnswer {
    kStarted,
    kBusy,  ///< He is inactive, or a climb is running.
    kAlreadyClimbing,
    kInAir,
    kNothingToClimb,
    kNoCorner,
    kNoRoom,
};

}  // namespace umbrine
