#pragma once

#include "engine/core/Geometry.h"

namespace umbrine {

/// Where the chapter's battery stands, and what its lamps show, when play resumes at a checkpoint.
struct ReviveBatteryStateInfo {
    /// A power state from this on leaves the lamps as they are.
    static constexpr int kKeepLamps = 4;

    /// The centre, in map pixels.
    Vec2 position;
    /// A lamp state of `S7BatteryLamp`, or `kKeepLamps`.
    int powerState = kKeepLamps;
};

}  // namespace umbrine
