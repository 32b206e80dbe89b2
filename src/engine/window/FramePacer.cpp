/*
 * Counts the steps due by now, up to a cap past which the backlog is dropped.
 */
#include "engine/window/FramePacer.h"

namespace umbrine {

int FramePacer::takeSteps(double now, double interval) {
    int steps = 0;
    for (; nextDue_ <= now && steps < kMostCatchUpSteps; ++steps) nextDue_ += interval;
    if (nextDue_ <= now) nextDue_ = now + interval;
    return steps;
}

}  // namespace umbrine
