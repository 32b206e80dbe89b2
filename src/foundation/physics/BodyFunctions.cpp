/*
 * Carries state from one Box2D body or fixture to another and works out impulses. Box2D's own
 * settings travel through a definition, filled here before the new object is created from it,
 * while the game's records are copied between objects that already exist. The impulse functions
 * only compute a value from the body's current mass and velocity; applying it is left to the
 * caller.
 */
#include "foundation/physics/BodyFunctions.h"

#include "scene/physics/Bodies.h"
#include "scene/physics/Spring.h"

namespace umbrine {

void CopyBodyDefProperties(b2BodyDef& definition, b2Body* body) {
    definition.type = body->GetType();
    definition.position = body->GetPosition();
    definition.angle = body->GetAngle();
    definition.linearVelocity = body->GetLinearVelocity();
    definition.angularVelocity = body->GetAngularVelocity();
    definition.linearDamping = body->GetLinearDamping();
    definition.angularDamping = body->GetAngularDamping();
    definition.allowSleep = body->IsSleepingAllowed();
    definition.fixedRotation = body->IsFixedRotation();
    definition.bullet = body->IsBullet();
    definition.gravityScale = body->GetGravityScale();
}

void CopyFixtureDefProperties(b2FixtureDef& definition, b2Fixture* fixture) {
    definition.friction = fixture->GetFriction();
    definition.restitution = fixture->GetRestitution();
    definition.density = fixture->GetDensity();
    definition.isSensor = fixture->IsSensor();
    definition.filter = fixture->GetFilterData();
}

void CopyBodyProperties(b2Body* target, const b2Body* source) {
    BodyRecord& record = RecordOf(target);
    BodyRecord copy = RecordOf(source);
    // The target's own four values go into the copy first, because the move below replaces its
    // whole record.
    copy.flipOffset = record.flipOffset;
    copy.blocksSideRays = record.blocksSideRays;
    copy.jumpSpeedOffset = record.jumpSpeedOffset;
    copy.footGround = record.footGround;
    record = std::move(copy);
}

void CopyFixtureProperties(b2Fixture* target, const b2Fixture* source) {
    RecordOf(target) = RecordOf(source);
}

void SetBodyDensity(b2Body* body, float density) {
    for (b2Fixture* fixture : FixturesOf(body)) fixture->SetDensity(density);
    // Setting a fixture's density does not change the body's mass until this call. It derives the
    // mass from the fixtures and discards one set by hand, so mass adjustments must come after it.
    body->ResetMassData();
    RestoreUnitMass(body);
    RetuneSprings(body);
}

void SetBodyToWaterType(b2Body* body) {
    SetFilter(body, {});
    BodyRecord& record = RecordOf(body);
    record.identify = UniquenessIdentify::kWater;
    record.climbAllowed = false;
    record.dogPasses = true;
}

b2Vec2 GetHorizontalImpulse(float speed, const b2Body* body, b2Vec2 direction, float extraMass) {
    // With direction (1, 0) the wanted vertical velocity is zero, so the y part of the result
    // cancels the body's present rise or fall.
    return GetHVImpulse(speed, body, direction, b2Vec2_zero, extraMass);
}

b2Vec2 GetHVImpulse(float speed, const b2Body* body, b2Vec2 direction, b2Vec2 baseVelocity,
                    float extraMass) {
    const b2Vec2 wanted = ToMetres(speed) * direction + baseVelocity;
    // A 2 kg body with 1 kg extra, moving at (1, 0) and wanting (3, 0), gets (2 + 1) * 2 = 6 along
    // x.
    return (body->GetMass() + extraMass) * (wanted - body->GetLinearVelocity());
}

b2Vec2 GetHVImpulse(const b2Body* body, b2Vec2 velocity) {
    return body->GetMass() * (velocity - body->GetLinearVelocity());
}

}  // namespace umbrine
