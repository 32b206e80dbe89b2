/*
 * Makes bodies float by cutting each polygon fixture at the water line and applying lift, drag and
 * a brake on turning, all in proportion to the area below. Box2D by default clears forces after a
 * step, so ApplyBuoyancy has to be called again for each one.
 */
#include "mechanisms/Buoyancy.h"

#include <cmath>

#include "scene/physics/Bodies.h"

namespace umbrine {
namespace {

constexpr float kWaterDensity = 1.2f;
constexpr float kLinearDrag = 2.f;
constexpr float kAngularDrag = 2.f;

Surface SubmergedPartOf(const b2Body* body, const b2PolygonShape& shape, float lineY) {
    b2Vec2 corners[b2_maxPolygonVertices];
    for (int i = 0; i < shape.m_count; ++i) corners[i] = body->GetWorldPoint(shape.m_vertices[i]);
    std::vector<b2Vec2> clipped = GetClipPoints(std::span(corners).first(shape.m_count), lineY);
    if (clipped.size() > b2_maxPolygonVertices) clipped.resize(b2_maxPolygonVertices);
    return ComputeCentroid(clipped);
}

void Float(b2Body* body, const Surface& submerged, const Water& water) {
    const auto [area, centroid] = submerged;
    // The minus sign turns gravity into lift. An area of 2 under a gravity of -10 gives 1.2 * 2 *
    // 10 = 24 upwards. Acting at the submerged centroid, it also turns a tilted body.
    body->ApplyForce(-kWaterDensity * area * water.gravity, centroid, true);

    // Drag works on the speed relative to the water, so a current carries a resting body along.
    const b2Vec2 flow = body->GetLinearVelocityFromWorldPoint(centroid) - water.velocity;
    body->ApplyForce(-kLinearDrag * area * flow, centroid, true);

    // Static bodies have no mass, and the division below needs one.
    if (body->GetMass() <= 0.f) return;
    const float inertiaPerKg = body->GetInertia() / body->GetMass();
    body->ApplyTorque(-inertiaPerKg * area * body->GetAngularVelocity() * kAngularDrag, true);
}

}  // namespace

std::vector<b2Vec2> GetClipPoints(std::span<const b2Vec2> polygon, float lineY) {
    std::vector<b2Vec2> clipped;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const b2Vec2 from = polygon[i];
        const b2Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromHeight = from.y - lineY;
        const float toHeight = to.y - lineY;
        // A corner exactly on the line is kept here, and its zero height fails the crossing test
        // below, so it isn't added twice.
        if (fromHeight <= 0.f) clipped.push_back(from);
        if (fromHeight * toHeight < 0.f) {
            // An edge from 1 below the line to 3 above it is cut at 1 / (1 + 3), a quarter of the
            // way.
            const float share = std::abs(fromHeight) / (std::abs(fromHeight) + std::abs(toHeight));
            clipped.push_back(from + share * (to - from));
        }
    }
    return clipped;
}

Surface ComputeCentroid(std::span<const b2Vec2> polygon) {
    if (polygon.size() < 3) return {};
    b2Vec2 middle = b2Vec2_zero;
    for (const b2Vec2& point : polygon) middle += point;
    middle *= 1.f / polygon.size();

    float area = 0.f;
    b2Vec2 weighted = b2Vec2_zero;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const b2Vec2 from = polygon[i];
        const b2Vec2 to = polygon[(i + 1) % polygon.size()];
        // The area is signed and comes out positive for counterclockwise corners, the order in
        // which Box2D keeps its polygons.
        const float triangle = b2Cross(from - middle, to - middle) / 2;
        area += triangle;
        // A triangle's centroid is a third of the sum of its corners, weighted here by its area.
        weighted += triangle / 3 * (middle + from + to);
    }
    // Avoids dividing by almost nothing; the zero area makes ApplyBuoyancy skip the fixture.
    if (area <= b2_epsilon) return {};
    return {area, 1.f / area * weighted};
}

void ApplyBuoyancy(b2Body* body, const Water& water) {
    // The forces in Float wake the body, so without this check a floating body could never stay
    // asleep.
    if (!body->IsAwake()) return;
    for (const b2Fixture* fixture : FixturesOf(body)) {
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        const auto& shape = static_cast<const b2PolygonShape&>(*fixture->GetShape());
        const Surface submerged = SubmergedPartOf(body, shape, water.lineY);
        if (submerged.area > 0.f) Float(body, submerged, water);
    }
}

}  // namespace umbrine
