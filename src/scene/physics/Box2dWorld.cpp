/*
 * Wraps a Box2D world so that a body made here has a record behind its user-data slot, and a
 * dynamic one has mass when it is stepped. SetupBox2d must run before anything that touches the
 * world. Bodies and records are made and dropped in pairs, and soft joints get their spring once
 * both masses are in place. The rectangle queries narrow Box2D's coarse hits with an exact shape
 * test.
 */
#include "scene/physics/Box2dWorld.h"

#include <algorithm>

#include "engine/physics/ShapeCache.h"
#include "scene/physics/RayCallbacks.h"

namespace umbrine {
namespace {

/// The first fixture that the filter accepts and whose shape overlaps the rectangle.
template <class Accepts>
b2Fixture* FindOverlap(const b2World& world, BaseQueryCallback& callback, Vec2 lowerLeft,
                       Vec2 upperRight, Accepts accepts) {
    const b2AABB area{ToMetres(lowerLeft), ToMetres(upperRight)};
    // Box2D compares bounding boxes here, so a hit may lie beside the real shape. The loop below
    // tests the shapes themselves.
    world.QueryAABB(&callback, area);

    b2PolygonShape box;
    // Extents are half the sides: a rectangle of 4 by 2 metres gives 2 and 1, and is then placed
    // at its centre.
    box.SetAsBox(area.GetExtents().x, area.GetExtents().y);
    const b2Transform place(area.GetCenter(), b2Rot(0.f));
    for (b2Fixture* fixture : callback.fixtures()) {
        if (accepts(fixture) && Box2dWorld::OverLap(&box, fixture->GetShape(), place,
                                                    fixture->GetBody()->GetTransform())) {
            return fixture;
        }
    }
    return nullptr;
}

}  // namespace

// Defined here, where ShapeCache is a complete type, as destroying its unique_ptr requires.
Box2dWorld::Box2dWorld() = default;
Box2dWorld::~Box2dWorld() = default;

void Box2dWorld::SetupBox2d(const b2Vec2& gravity) {
    // Replacing the world frees its old bodies first, so no live body points at a record when the
    // records are cleared.
    world_ = std::make_unique<b2World>(gravity);
    records_.clear();
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
    world_->SetContactListener(this);
}

void Box2dWorld::AddShapesWithFile(const std::string& path) {
    shapes_ = std::make_unique<ShapeCache>();
    shapes_->addShapesWithFile(path);
}

void Box2dWorld::Step(float seconds, int velocityIterations, int positionIterations) {
    // Box2D also drops a mass where no helper sees it, as when rotation is fixed.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) RestoreUnitMass(body);
    world_->Step(seconds, velocityIterations, positionIterations);
    world_->ClearForces();
}

b2Body* Box2dWorld::CreateBody(const b2BodyDef& definition) {
    auto records = std::make_unique<BodyRecords>();
    b2Body* body = world_->CreateBody(&definition);
    // Overwrites any user data that the definition carried. The record has its own allocation, so
    // its address holds when the map grows.
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(records.get());
    records_[body] = std::move(records);
    RestoreUnitMass(body);
    return body;
}

// Box2D also destroys the joints attached to the body, so pointers to them are dead after this.
void Box2dWorld::DestroyBody(b2Body* body) {
    world_->DestroyBody(body);  // ends its contacts, whose handlers still read the records
    records_.erase(body);
}

b2Body* Box2dWorld::CreateEmptyShapeBody() { return CreateBody(b2BodyDef()); }

void Box2dWorld::AddFixturesToBody(b2Body* body, const std::string& shapeName) {
    // Nothing is added until a shape file has been loaded. The two calls after this do for the
    // whole shape what AddFixture does for one fixture.
    if (shapes_) shapes_->addFixturesToBody(body, shapeName);
    RestoreUnitMass(body);
    RetuneSprings(body);
}

b2Joint* Box2dWorld::CreateJoint(const b2JointDef& definition) {
    return world_->CreateJoint(&definition);
}

b2MouseJoint* Box2dWorld::CreateJoint(const b2MouseJointDef& definition, Spring spring) {
    // The definition's type decides the class of the joint that Box2D makes, so the cast holds.
    return static_cast<b2MouseJoint*>(CreateSoftJoint(definition, spring));
}

b2WeldJoint* Box2dWorld::CreateJoint(const b2WeldJointDef& definition, Spring spring) {
    return static_cast<b2WeldJoint*>(CreateSoftJoint(definition, spring));
}

b2DistanceJoint* Box2dWorld::CreateJoint(b2DistanceJointDef definition, Spring spring) {
    // Without a frequency both limits equal the length and the joint is a rod: a length of 2 gives
    // 2 and 2. With one, the limits open to 0 and b2_maxFloat, so that only the spring holds the
    // length.
    const bool rigid = spring.hertz <= 0.f;
    definition.minLength = rigid ? definition.length : 0.f;
    definition.maxLength = rigid ? definition.length : b2_maxFloat;
    return static_cast<b2DistanceJoint*>(CreateSoftJoint(definition, spring));
}

b2Joint* Box2dWorld::CreateSoftJoint(const b2JointDef& definition, Spring spring) {
    RestoreUnitMass(definition.bodyA);
    RestoreUnitMass(definition.bodyB);
    b2Joint* joint = CreateJoint(definition);
    SetSpring(joint, spring);
    return joint;
}

void Box2dWorld::DestroyJoint(b2Joint* joint) { world_->DestroyJoint(joint); }

void Box2dWorld::RayCast(b2RayCastCallback* callback, const b2Vec2& fromMetres,
                         const b2Vec2& toMetres) const {
    // Box2D asserts that a ray has length, so for equal points the callback is not called. The
    // overload in pixels passes through here too.
    if (b2DistanceSquared(fromMetres, toMetres) > 0.f) {
        world_->RayCast(callback, fromMetres, toMetres);
    }
}

void Box2dWorld::RayCast(b2RayCastCallback* callback, Vec2 fromPixels, Vec2 toPixels) const {
    RayCast(callback, ToMetres(fromPixels), ToMetres(toPixels));
}

bool Box2dWorld::OverLap(const b2Shape* shapeA, const b2Shape* shapeB,
                         const b2Transform& transformA, const b2Transform& transformB) {
    // Index 0 is the only child of a circle, an edge or a polygon.
    return b2TestOverlap(shapeA, 0, shapeB, 0, transformA, transformB);
}

b2Body* Box2dWorld::IsBodyInQueryAABBAndShapeArea(BaseQueryCallback* callback, Vec2 lowerLeft,
                                                  Vec2 upperRight,
                                                  UniquenessIdentify identify) const {
    b2Fixture* found = FindOverlap(*world_, *callback, lowerLeft, upperRight, [&](b2Fixture* f) {
        // A body that was given no kind carries kNone, so asking for kNone finds those bodies.
        return BodyRecordOf(f).identify == identify;
    });
    return found ? found->GetBody() : nullptr;
}

bool Box2dWorld::QueryAABBAndShapeWithFilter(BaseQueryCallback* callback, Vec2 lowerLeft,
                                             Vec2 upperRight,
                                             const std::vector<UniquenessIdentify>& excludedKinds,
                                             const std::vector<b2Body*>& excludedBodies) const {
    return FindOverlap(*world_, *callback, lowerLeft, upperRight, [&](b2Fixture* fixture) {
        const BodyRecord& record = BodyRecordOf(fixture);
        // A listed kNone excludes nothing; otherwise it would drop every body that was given no
        // kind.
        const bool excludedKind = record.identify != UniquenessIdentify::kNone &&
                                  std::ranges::count(excludedKinds, record.identify) > 0;
        return !fixture->IsSensor() && !record.boyPasses && !excludedKind &&
               std::ranges::count(excludedBodies, fixture->GetBody()) == 0;
    });
}

}  // namespace umbrine
