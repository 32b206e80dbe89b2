#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <list>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "foundation/Identify.h"

namespace umbrine {

/// What the game knows about a body, beside what Box2D knows.
struct BodyRecord {
    UniquenessIdentify identify = UniquenessIdentify::kNone;

    /// Where a reset puts the body, in radians and metres.
    float resetAngle = 0.f;
    b2Vec2 resetPosition{0.f, 0.f};

    /// The kinds that pass through the body. Their contacts still begin and end.
    bool boyPasses = false;
    bool dogPasses = false;
    bool boxPasses = false;
    bool roadPasses = false;
    bool treadPlatePasses = true;

    bool reactsToWater = false;
    /// The death that is counted when this body kills the boy.
    RoleDeadType deadType = RoleDeadType::kNone;
    bool mayCrush = true;
    /// Extra contact impulse that the boy survives against this body.
    float crushTolerance = 0.f;
    /// The boy may hang from its edge, climb it and climb down from it.
    bool climbAllowed = true;
    std::string waterSound;
    float waterSoundVolume = 1.f;
    /// The dog takes the slope of this surface.
    bool dogAligns = true;
    /// How far the next mirror operation moves the body, in metres.
    b2Vec2 flipOffset{0.f, 0.f};
    bool blocksSideRays = true;
    /// Added to the boy's speed when he jumps off this body.
    b2Vec2 jumpSpeedOffset{0.f, 0.f};
    /// The boy's foot probe counts it as ground.
    bool footGround = false;

    /// The user data: the node that stands for the body, and its map object's "user_data".
    Weak<Node> owner;
    int userData = 0;
};

/// What the game knows about a fixture.
struct FixtureRecord {
    /// The filter that a revive restores.
    b2Filter savedFilter;
    FixtureIdentify fixtureIdentify = FixtureIdentify::kNone;
    /// The boy has this fixture in his standing list.
    bool footMark = false;
};

/// The records of one body and its fixtures. The world owns them; Box2D's user-data slots point
/// at them, so nothing else may write those slots.
struct BodyRecords {
    BodyRecord body;
    std::list<FixtureRecord> fixtures;
};

inline BodyRecords& RecordsOf(const b2Body* body) {
    // Box2D has no const access to user data.
    return *reinterpret_cast<BodyRecords*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

inline BodyRecord& RecordOf(const b2Body* body) { return RecordsOf(body).body; }

/// Made on first use, so a fixture may come straight from Box2D or from the shape loader.
FixtureRecord& RecordOf(const b2Fixture* fixture);

inline BodyRecord& BodyRecordOf(const b2Fixture* fixture) { return RecordOf(fixture->GetBody()); }

inline void SetOwner(const b2Body* body, Node* owner) { RecordOf(body).owner = owner; }

/// The node that stands for the body, or null when there is none or it is no `T`.
template <class T>
T* OwnerOf(const b2Body* body) {
    return dynamic_cast<T*>(RecordOf(body).owner.get());
}

}  // namespace umbrine
