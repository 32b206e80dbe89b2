#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "roles/RoleStates.h"

namespace umbrine {

/// The climb that takes the boy up by `rise` metres.
RoleActionState ClimbUpActionFor(float rise);

/// The climb that takes him down by `drop` metres.
RoleActionState ClimbDownActionFor(float drop);

bool IsClimbDown(RoleActionState action);

/// The waypoints of a climb in metres, `start` left out and `target` last. They rise or sink in
/// equal steps, one for each frame of the climb's movement, and bend round the ledge.
std::vector<b2Vec2> ClimbWaypoints(RoleActionState action, b2Vec2 start, b2Vec2 target);

}  // namespace umbrine
