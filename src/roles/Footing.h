#pragma once

#include <box2d/b2_math.h>

#include <optional>

class b2Body;
class b2Contact;

/// What the boy and the boxes ask about the things they touch.
namespace umbrine {

/// Whether a surface with this normal can be stood on: it slopes by at most 50 degrees.
bool CanStandOnThisEdge(b2Vec2 normal);

/// The direction along a surface, to the right or to the left.
b2Vec2 TangentOf(b2Vec2 normal, bool rightwards);

/// Whether a body is still enough to be taken hold of.
bool IsAtRest(const b2Body* body);
bool IsTurning(const b2Body* body);

/// Where two fixtures touch, in metres.
struct ContactSpot {
    b2Vec2 point;
    b2Vec2 normal;  ///< From fixture A to fixture B.

    /// The normal, turned so that it points at the body.
    b2Vec2 NormalTowards(const b2Body* body) const;
};

/// The contact's first point. A contact with a sensor touches without having any.
std::optional<ContactSpot> SpotOf(const b2Contact* contact);

}  // namespace umbrine
