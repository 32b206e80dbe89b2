/*
 * Tests points before Box2D is given them, by looking for one triangle with enough area among
 * those that share the first point.
 */
#include "engine/physics/Polygons.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace umbrine {
namespace {

/// Well above the square of the distance within which Box2D welds points together.
constexpr float kMinAreaSquareMetres = 4.f * b2_linearSlop * b2_linearSlop;

bool isSolidTriangle(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    const float area = std::abs(b2Cross(b - a, c - a)) / 2.f;
    const float longestSide = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
    // Area over longest side is half the triangle's height, so the second test wants a height
    // above two slops; a long sliver can pass the first test and fail this one.
    return area > kMinAreaSquareMetres && area > longestSide * b2_linearSlop;
}

}  // namespace

bool isSolidPolygon(std::span<const b2Vec2> points) {
    if (points.size() > b2_maxPolygonVertices) return false;
    // With fewer than three points the inner loop never runs, and the answer is false.
    for (size_t second = 1; second < points.size(); ++second) {
        for (size_t third = second + 1; third < points.size(); ++third) {
            if (isSolidTriangle(points[0], points[second], points[third])) return true;
        }
    }
    return false;
}

}  // namespace umbrine
