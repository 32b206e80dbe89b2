/*
 * Builds shapes and changes bodies while keeping the game's records and its mass rule in step with
 * Box2D. Changes of type or fixtures end in OnMassChanged, which restores a missing mass and then
 * retunes the springs. The other helpers write filters, friction, transforms, velocities or the
 * body's record.
 */
#include "scene/physics/Bodies.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Polygons.h"
#include "scene/physics/Spring.h"

namespace umbrine {
namespace {

constexpr float kSmallestSidePixels = 1.f;
constexpr float kUnitMassKilograms = 1.f;

// Returns a reference so that the caller can write the flag. The tread plate leaves the switch for
// the last line, which gives every path a return.
bool& PassFlag(BodyRecord& record, Passer passer) {
    switch (passer) {
        case Passer::kBoy:
            return record.boyPasses;
        case Passer::kDog:
            return record.dogPasses;
        case Passer::kBox:
            return record.boxPasses;
        case Passer::kRoad:
            return record.roadPasses;
        case Passer::kTreadPlate:
            break;
    }
    return record.treadPlatePasses;
}

void OnMassChanged(b2Body* body) {
    // The mass comes first, so that the springs are tuned to the restored value.
    RestoreUnitMass(body);
    RetuneSprings(body);
}

}  // namespace

b2PolygonShape BoxShape(Size pixels) {
    b2PolygonShape shape;
    // SetAsBox takes half sides. A width of 0 counts as 1 pixel, so half a pixel is passed on, in
    // metres.
    shape.SetAsBox(ToMetres(std::max(pixels.width, kSmallestSidePixels)) / 2,
                   ToMetres(std::max(pixels.height, kSmallestSidePixels)) / 2);
    return shape;
}

b2PolygonShape PolygonShape(std::span<const b2Vec2> points) {
    // Of ten points the last two are dropped. This comes before the area test, which must judge
    // the same points that Set receives.
    points = points.first(std::min<size_t>(points.size(), b2_maxPolygonVertices));
    if (!isSolidPolygon(points)) {
        log::error("PolygonShape: a polygon of {} points has no area", points.size());
        return BoxShape({});
    }
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int>(points.size()));
    return shape;
}

void SetBodyType(b2Body* body, b2BodyType type) {
    body->SetType(type);
    OnMassChanged(body);
}

b2Fixture* AddFixture(b2Body* body, const b2FixtureDef& definition) {
    b2Fixture* fixture = body->CreateFixture(&definition);
    // A definition copied from another fixture must not share that one's record.
    fixture->GetUserData().pointer = 0;
    OnMassChanged(body);
    return fixture;
}

void DestroyFixture(b2Fixture* fixture) {
    b2Body* body = fixture->GetBody();
    // Looked up now, because the fixture is gone once it is destroyed. The address identifies the
    // record, and erasing from a list leaves the other records where they are.
    const FixtureRecord* record = &RecordOf(fixture);
    body->DestroyFixture(fixture);  // ends its contacts, whose handlers still read the record
    RecordsOf(body).fixtures.remove_if([record](const FixtureRecord& r) { return &r == record; });
    OnMassChanged(body);
}

void RestoreUnitMass(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0.f) return;
    // With no inertia, torque does not turn the body.
    const b2MassData unit{.mass = kUnitMassKilograms, .center = {0.f, 0.f}, .I = 0.f};
    body->SetMassData(&unit);
}

void SetFilter(b2Fixture* fixture, Filter filter) {
    b2Filter data;
    data.categoryBits = filter.category;
    data.maskBits = filter.mask;
    data.groupIndex = filter.group;
    fixture->SetFilterData(data);
}

void SetFilter(b2Body* body, Filter filter) {
    for (b2Fixture* fixture : FixturesOf(body)) SetFilter(fixture, filter);
}

void SetFriction(b2Body* body, float friction) {
    for (b2Fixture* fixture : FixturesOf(body)) fixture->SetFriction(friction);
}

void SaveResetTransform(b2Body* body) {
    RecordOf(body).resetPosition = body->GetPosition();
    RecordOf(body).resetAngle = body->GetAngle();
}

void RestoreResetTransform(b2Body* body) {
    body->SetTransform(RecordOf(body).resetPosition, RecordOf(body).resetAngle);
}

void RestAtResetTransform(b2Body* body) {
    RestoreResetTransform(body);
    body->SetAwake(false);
}

void StopBody(b2Body* body) {
    // Setting zero velocities does not wake a sleeping body, nor does it put an awake one to
    // sleep.
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0.f);
}

void LetPass(b2Body* body, std::initializer_list<Passer> passers) {
    for (Passer passer : passers) PassFlag(RecordOf(body), passer) = true;
}

}  // namespace umbrine
