/*
 * Judges what two fixtures meet on: whether a normal is upright enough to stand on, which way runs
 * along the surface, and whether a body is still.
 */
#include "roles/Footing.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <cmath>

#include "foundation/Maths.h"

namespace umbrine {
namespace {

constexpr float kLowestGroundNormalDegrees = 40.f;
constexpr float kHighestGroundNormalDegrees = 140.f;
constexpr float kRestMetresPerSecond = 0.05f;
constexpr float kRestRadiansPerSecond = 0.1f;

}  // namespace

bool CanStandOnThisEdge(b2Vec2 normal) {
    return InAngularRange(normal, kLowestGroundNormalDegrees, kHighestGroundNormalDegrees);
}

b2Vec2 TangentOf(b2Vec2 normal, bool rightwards) {
    // A quarter turn of the normal: flat ground (0, 1) gives (1, 0) to the right and (-1, 0) to
    // the left.
    return rightwards ? b2Vec2(normal.y, -normal.x) : b2Vec2(-normal.y, normal.x);
}

bool IsAtRest(const b2Body* body) {
    const b2Vec2 speed = b2Abs(body->GetLinearVelocity());
    // The axes are tested apart, so a drift of (0.05, 0.05) still counts as rest.
    return speed.x <= kRestMetresPerSecond && speed.y <= kRestMetresPerSecond && !IsTurning(body);
}

bool IsTurning(const b2Body* body) {
    return std::abs(body->GetAngularVelocity()) > kRestRadiansPerSecond;
}

b2Vec2 ContactSpot::NormalTowards(const b2Body* body) const {
    return ConvertNormal(point, normal, body->GetPosition());
}

std::optional<ContactSpot> SpotOf(const b2Contact* contact) {
    // With no points Box2D leaves the world manifold unfilled, and points[0] would be garbage.
    if (contact->GetManifold()->pointCount == 0) return std::nullopt;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    return ContactSpot{manifold.points[0], manifold.normal};
}

}  // namespace umbrine
