#pragma once

#include <span>

struct b2Vec2;

namespace umbrine {

/// Whether Box2D can make a polygon of these points (metres). It aborts on too few, too many,
/// and on those that enclose nothing.
bool isSolidPolygon(std::span<const b2Vec2> points);

}  // namespace umbrine
