/*
 * Steers a Box2D body along a list of waypoints by dragging it with a mouse joint. Waypoints and
 * body are loaded while the tween is idle, and starting it creates the joint and aims it at the
 * first waypoint. From then on each update tests for arrival and either aims at the next waypoint
 * or stops. Stopping empties the tween, so it must be loaded afresh before another run.
 */
#include "roles/tween/BaseTween.h"

#include <box2d/box2d.h>

#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

constexpr float kArrivalMetres = 0.1f;

}  // namespace

// A joint needs two bodies. This empty one is the fixed end of each mouse joint, and is kept from
// run to run.
BaseTween::BaseTween(Box2dWorld& world) : world_(world), anchor_(world.CreateEmptyShapeBody()) {}

bool BaseTween::Append(b2Vec2 point) {
    if (busy_) return false;
    waypoints_.push_back(point);
    return true;
}

bool BaseTween::Append(b2Vec2 from, b2Vec2 to, int count) {
    if (busy_) return false;
    for (int i = 1; i <= count; ++i) {
        // `from` itself is left out: from x = 0 to x = 3 with a count of 3 gives 1, 2 and 3. The
        // cast keeps i / count from being an integer division.
        waypoints_.push_back(from + static_cast<float>(i) / count * (to - from));
    }
    return true;
}

bool BaseTween::Load(b2Body* body, RoleActionState action) {
    if (busy_) return false;
    body_ = body;
    action_ = action;
    return true;
}

bool BaseTween::CanStart() const { return !busy_ && body_ && !waypoints_.empty(); }

bool BaseTween::StartMoving() { return StartMouseJoint(kFirmPull); }

bool BaseTween::StartMouseJoint(const Pull& pull) {
    if (!CanStart()) return false;
    b2MouseJointDef definition;
    definition.bodyA = anchor_;
    definition.bodyB = body_;
    // A mouse joint grips the body at the point where its target lies on creation. A waypoint here
    // would become the grip, and the body would never be drawn to it.
    definition.target = body_->GetPosition();
    // Scaled by mass, so that the cap allows a heavy body the same acceleration as a light one.
    definition.maxForce = body_->GetMass() * pull.forcePerKg;
    mouseJoint_ = world_.CreateJoint(definition, Spring{pull.frequencyHz, pull.dampingRatio});
    return Begin();
}

bool BaseTween::Begin() {
    busy_ = true;
    AimAt(waypoints_.front());
    return true;
}

RoleActionState BaseTween::Update(int& index) {
    if (!busy_) {
        index = kIdleIndex;
        return RoleActionState::kNone;
    }
    if (HasReached(waypoints_[current_])) {
        // At most one waypoint is passed in a call. With two waypoints, reaching the second makes
        // `current_` 2, and `Stoping` sets it back to 0 and clears the action. The caller thus
        // gets index 0 with `kNone` once, which is how the dog knows that its pull has just ended.
        if (++current_ < std::ssize(waypoints_)) {
            AimAt(waypoints_[current_]);
        } else {
            Stoping();
        }
    }
    index = current_;
    return action_;
}

// Also drops waypoints that were loaded but never started. `DestroyJoint` is virtual, so a
// subclass's own joint goes with it.
void BaseTween::Stoping() {
    action_ = RoleActionState::kNone;
    DestroyJoint();
    waypoints_.clear();
    busy_ = false;
    current_ = 0;
}

void BaseTween::DestroyJoint() {
    if (mouseJoint_) world_.DestroyJoint(mouseJoint_);
    mouseJoint_ = nullptr;
    body_ = nullptr;
}

void BaseTween::AimAt(b2Vec2 waypoint) { mouseJoint_->SetTarget(waypoint); }

bool BaseTween::HasReached(b2Vec2 waypoint) { return body_ && Near(body_, waypoint); }

bool BaseTween::Near(const b2Body* body, b2Vec2 target) {
    const b2Vec2 gap = b2Abs(body->GetPosition() - target);
    return gap.x < kArrivalMetres && gap.y < kArrivalMetres;
}

}  // namespace umbrine
