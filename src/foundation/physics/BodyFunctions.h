#pragma once

#include <box2d/b2_math.h>

class b2Body;
class b2Fixture;
struct b2BodyDef;
struct b2FixtureDef;

namespace umbrine {

// Neither definition gets the user data: that slot holds the game record, of which every body and
// fixture has its own. CopyBodyProperties carries the owning node over.

/// Fills a definition from a body. Awake and enabled stay as the definition has them.
void CopyBodyDefProperties(b2BodyDef& definition, b2Body* body);
/// Fills a definition from a fixture, all but the shape.
void CopyFixtureDefProperties(b2FixtureDef& definition, b2Fixture* fixture);

/// Copies the game record, but for the flip offset, side-ray blocking, jump offset and ground flag.
void CopyBodyProperties(b2Body* target, const b2Body* source);
void CopyFixtureProperties(b2Fixture* target, const b2Fixture* source);

void SetBodyDensity(b2Body* body, float density);
void SetBodyToWaterType(b2Body* body);

// The impulse that gives a body a wanted velocity in one step. Speeds are in pixels a second,
// velocities in metres a second, and the extra mass is what the body carries or pushes, in kg.
b2Vec2 GetHorizontalImpulse(float speed, const b2Body* body, b2Vec2 direction, float extraMass);
b2Vec2 GetHVImpulse(float speed, const b2Body* body, b2Vec2 direction, b2Vec2 baseVelocity,
                    float extraMass);
b2Vec2 GetHVImpulse(const b2Body* body, b2Vec2 velocity);

}  // namespace umbrine
