#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace umbrine {

class TempDir;

/// A body of the game's shape file: one polygon of density 1 and friction 0.5 that meets what
/// `mask` lets it, with its corners in pixels from the body's origin.
Value ShapeEntry(const std::vector<Vec2>& corners, int mask = 0xFFFF);
/// The same for a rectangle of that size about the origin.
Value BoxShapeEntry(Size size, int mask = 0xFFFF);
/// Adds the bodies to the game's shape file, in a copy in the data folder, which the game reads
/// in place of the baked one.
void AddShapes(const TempDir& data, const ValueMap& bodies);

}  // namespace umbrine
