#pragma once

#include "roles/tween/BaseTween.h"

class b2MotorJoint;

namespace umbrine {

/// A tween whose waypoints can ride along with a moving platform; it drives the boy's climbs.
class CBTween : public BaseTween {
public:
    explicit CBTween(Box2dWorld& world) : BaseTween(world) {}

    /// With a `reference` the waypoints appended so far are fixed to that body from now on;
    /// with null they stay world points.
    bool EndAppend(b2Body* body, RoleActionState action, b2Body* reference);
    bool EndAppend(b2Body* body, b2Vec2 from, b2Vec2 to, int count, RoleActionState action,
                   b2Body* reference);

    bool StartMoving() override;
    void DestroyJoint() override;

    /// Whether the body has stopped closing in on the target since the last call.
    static bool NearAccess(const b2Body* body, b2Vec2 target);
    /// Goes back to the state at process start: `NearAccess` remembers one gap for all tweens.
    static void ResetSharedState() { lastGap_.SetZero(); }
    /// Whether the joint has next to nothing left to pull.
    static bool NearForce(const b2MotorJoint* joint);

private:
    void AimAt(b2Vec2 waypoint) override;
    bool HasReached(b2Vec2 waypoint) override;

    b2Body* reference_ = nullptr;
    b2MotorJoint* motorJoint_ = nullptr;
    static inline b2Vec2 lastGap_{0.f, 0.f};
};

}  // namespace umbrine
