#pragma once

#include <box2d/box2d.h>

#include <span>

#include "scene/physics/BodyRecord.h"
#include "scene/physics/Filters.h"
#include "scene/physics/Units.h"

/// Small operations on one body. Those that move it or change its type or fixtures must not run
/// inside a contact callback.
namespace umbrine {

/// Lets a range-based loop walk a body's fixtures.
class FixturesOf {
public:
    struct Iterator {
        b2Fixture* fixture;
        b2Fixture* operator*() const { return fixture; }
        void operator++() { fixture = fixture->GetNext(); }
        bool operator==(const Iterator&) const = default;
    };

    explicit FixturesOf(b2Body* body) : first_(body->GetFixtureList()) {}
    Iterator begin() const { return {first_}; }
    Iterator end() const { return {nullptr}; }

private:
    b2Fixture* first_;
};

/// A box about the origin. Sides are at least a pixel long, since Box2D aborts on an empty area.
b2PolygonShape BoxShape(Size pixels);

/// The hull of up to eight points in metres. One without area is logged and becomes a tiny box.
b2PolygonShape PolygonShape(std::span<const b2Vec2> points);

/// Use these three in place of Box2D's own: they keep the rule of `RestoreUnitMass`.
void SetBodyType(b2Body* body, b2BodyType type);
b2Fixture* AddFixture(b2Body* body, const b2FixtureDef& definition);
void DestroyFixture(b2Fixture* fixture);

/// A dynamic body without density weighs 1 kg and has no inertia. Box2D leaves it without mass,
/// and then it neither falls nor follows a joint. The world also sees to this before each step.
void RestoreUnitMass(b2Body* body);

void SetFilter(b2Fixture* fixture, Filter filter);
/// Sets the filter of every fixture.
void SetFilter(b2Body* body, Filter filter);
void SetFriction(b2Body* body, float friction);

/// Makes the body's present place and angle the ones that a reset restores.
void SaveResetTransform(b2Body* body);
/// Puts the body at its saved place and angle. It keeps its velocity and is not woken.
void RestoreResetTransform(b2Body* body);
/// The same, and puts it to sleep without velocity or force.
void RestAtResetTransform(b2Body* body);
/// Zeroes the linear and the angular velocity.
void StopBody(b2Body* body);

/// The kinds that a body's record can let pass.
enum class Passer { kBoy, kDog, kBox, kRoad, kTreadPlate };
/// Sets the pass flags of these kinds and leaves the others.
void LetPass(b2Body* body, std::initializer_list<Passer> passers);

inline Vec2 PixelPositionOf(const b2Body* body) { return ToPixels(body->GetPosition()); }

}  // namespace umbrine
