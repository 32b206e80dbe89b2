/*
 * Lets the waypoints of a tween move along with a reference body. Given one, it stores the
 * waypoints in that body's coordinates and drives the climber with a motor joint in place of the
 * mouse joint. Without one, it falls back on the base class throughout. The two joints also differ
 * in how arrival is judged: by distance for the mouse joint, by lack of progress for the motor
 * joint.
 */
#include "roles/tween/CBTween.h"

#include <box2d/box2d.h>

#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

constexpr float kMotorTorque = 1.f;
constexpr float kMotorCorrection = 0.42f;
constexpr float kStalledMetres = 0.06f;
constexpr float kSlackForce = 3.f;

}  // namespace

bool CBTween::EndAppend(b2Body* body, RoleActionState action, b2Body* reference) {
    // Comes first, so that a refused load leaves the reference and the waypoints of a running
    // tween untouched.
    if (!Load(body, action)) return false;
    reference_ = reference;
    if (reference_) {
        // With an unrotated reference at (10, 2), the world point (11, 5) is stored as (1, 3).
        // Once the reference has moved to (12, 2), it stands for (13, 5).
        for (b2Vec2& waypoint : waypoints_) waypoint = reference_->GetLocalPoint(waypoint);
    }
    return true;
}

bool CBTween::EndAppend(b2Body* body, b2Vec2 from, b2Vec2 to, int count, RoleActionState action,
                        b2Body* reference) {
    return Append(from, to, count) && EndAppend(body, action, reference);
}

bool CBTween::StartMoving() {
    if (!reference_) return BaseTween::StartMoving();
    if (!CanStart()) return false;
    b2MotorJointDef definition;
    definition.bodyA = reference_;
    definition.bodyB = body_;
    definition.maxForce = body_->GetMass() * kFirmPull.forcePerKg;
    definition.maxTorque = kMotorTorque;
    definition.correctionFactor = kMotorCorrection;
    // Must be set before `Begin`, because `AimAt` picks the joint to steer by this pointer.
    motorJoint_ = static_cast<b2MotorJoint*>(world_.CreateJoint(definition));
    return Begin();
}

void CBTween::DestroyJoint() {
    if (motorJoint_) world_.DestroyJoint(motorJoint_);
    motorJoint_ = nullptr;
    reference_ = nullptr;
    BaseTween::DestroyJoint();
}

void CBTween::AimAt(b2Vec2 waypoint) {
    if (motorJoint_) {
        // The offset is measured in the frame of bodyA, the reference, which is why the waypoints
        // were made local to it.
        motorJoint_->SetLinearOffset(waypoint);
    } else {
        BaseTween::AimAt(waypoint);
    }
}

bool CBTween::HasReached(b2Vec2 waypoint) {
    if (!motorJoint_) return BaseTween::HasReached(waypoint);
    // Converted again at each check, since the reference may have moved since the last one.
    return NearAccess(body_, reference_->GetWorldPoint(waypoint));
}

// Compares the gap with the one kept from the last call that returned false. If it shrinks from
// 0.50 to 0.40 m on one axis, the body is still on its way; at 0.37 m the change is 0.03, and if
// the other axis is as still, the waypoint counts as reached with 0.37 m left. A growing gap
// counts as progress too.
bool CBTween::NearAccess(const b2Body* body, b2Vec2 target) {
    const b2Vec2 gap = b2Abs(body->GetPosition() - target);
    const b2Vec2 progress = b2Abs(gap - lastGap_);
    if (progress.x < kStalledMetres && progress.y < kStalledMetres) return true;
    lastGap_ = gap;
    return false;
}

bool CBTween::NearForce(const b2MotorJoint* joint) {
    // With an inverse time step of 1 the joint returns the impulse of its last step, so the limit
    // applies to that: 1 across and 1.5 up make 2.5, which is below 3.
    const b2Vec2 force = b2Abs(joint->GetReactionForce(1.f));
    return force.x + force.y < kSlackForce;
}

}  // namespace umbrine
