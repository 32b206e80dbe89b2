/*
 * Builds bodies in the layout of the game's shape plist and merges them into a copy in a test's
 * data folder. Boxes go through the polygon builder, so both kinds share the same fixture fields.
 */
#include "support/Shapes.h"

#include <fmt/format.h>

#include "engine/files/Plist.h"
#include "support/Paths.h"

namespace umbrine {

Value ShapeEntry(const std::vector<Vec2>& corners, int mask) {
    ValueVector points;
    for (const Vec2 corner : corners) {
        // Doubled braces print as single ones, so the corner (32, -16) becomes "{32, -16}".
        points.emplace_back(fmt::format("{{{}, {}}}", corner.x, corner.y));
    }
    const ValueMap fixture{{"density", 1},
                           {"friction", 0.5f},
                           {"filter_maskBits", mask},
                           {"fixture_type", "POLYGON"},
                           {"polygons", ValueVector(1, points)}};
    return ValueMap{{"anchorpoint", "{0.5, 0.5}"}, {"fixtures", ValueVector(1, fixture)}};
}

Value BoxShapeEntry(Size size, int mask) {
    std::vector<Vec2> corners;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // For a size of 80 by 40, the corner (1, -1) is halved to (0.5, -0.5) and becomes (40,
        // -20).
        corners.push_back(size.at(corner / 2));
    }
    return ShapeEntry(corners, mask);
}

void AddShapes(const TempDir& data, const ValueMap& bodies) {
    const std::string shapeFile = "config/peconfig.plist";
    ValueMap file = readPlist(shapeFile).asMap();
    ValueMap all = file["bodies"].asMap();
    // A body of the same name is replaced and the others stay. `all` is a copy, so it has to be
    // put back into `file` before writing.
    for (const auto& [name, body] : bodies) all[name] = body;
    file["bodies"] = all;
    writePlist(data.path() + shapeFile, file);
}

}  // namespace umbrine
