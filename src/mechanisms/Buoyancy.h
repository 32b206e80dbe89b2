#pragma once

#include <box2d/b2_math.h>

#include <span>
#include <vector>

class b2Body;

/// The forces of still or moving water on the polygons of a body. Metres throughout.
namespace umbrine {

struct Water {
    float lineY = 0.f;
    b2Vec2 velocity{0.f, 0.f};
    b2Vec2 gravity{0.f, 0.f};
};

struct Surface {
    float area = 0.f;
    b2Vec2 centroid{0.f, 0.f};
};

/// The part of a convex polygon that lies at or below a line.
std::vector<b2Vec2> GetClipPoints(std::span<const b2Vec2> polygon, float lineY);

/// The area and centroid of a polygon that winds anticlockwise; all zero when it has no area.
Surface ComputeCentroid(std::span<const b2Vec2> polygon);

/// Adds lift and drag for the next physics step. Circles and sleeping bodies get none.
void ApplyBuoyancy(b2Body* body, const Water& water);

}  // namespace umbrine
