#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

class b2Fixture;

/// Finds the corners of a ledge by which the boy climbs. All points are world pixels. Only a
/// polygon has corners.
namespace umbrine {

/// The corner nearest to the point; the first of equally near ones.
std::optional<Vec2> GetNearPoint(const b2Fixture& ledge, Vec2 point);

/// The corner that lies farthest to one side; of two above each other, the higher.
std::optional<Vec2> GetClimbDownHangPoint(const b2Fixture& ledge, bool rightwards);

/// The corners within the boy's reach that belong to an edge he could stand on.
std::vector<Vec2> GetClimbUpCorners(const b2Fixture& ledge, Vec2 boy, bool facingRight);

}  // namespace umbrine
