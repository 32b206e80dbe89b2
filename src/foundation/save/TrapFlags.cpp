/*
 * Holds the shared puzzle flags and resets them by clearing all, then setting four that start on.
 */
#include "foundation/save/TrapFlags.h"

namespace umbrine {

TrapFlags g_TrapVector;

void initTrapData() {
    g_TrapVector = {};
    for (TrapFlag flag : {TrapFlag::kWaterPlatformDown, TrapFlag::kLaserGrooveShut,
                          TrapFlag::kCodeGrooveShut, TrapFlag::kAlways}) {
        g_TrapVector[flag] = true;
    }
}

}  // namespace umbrine
