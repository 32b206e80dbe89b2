#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "roles/RoleStates.h"

class b2Body;
class b2MouseJoint;

namespace umbrine {

class Box2dWorld;

/// Pulls a dynamic body through a list of waypoints (metres) with a joint, so that the body keeps
/// colliding while it is steered.
///
/// Append the waypoints, name the body with the subclass's `EndAppend`, call `StartMoving`, then
/// `Update` every frame. Loading is refused while the tween is busy.
class BaseTween {
public:
    /// The index that `Update` reports while the tween is idle.
    static constexpr int kIdleIndex = -1;

    BaseTween(const BaseTween&) = delete;
    BaseTween& operator=(const BaseTween&) = delete;
    /// Leaves the joint and the anchor to the world, which may be gone already.
    virtual ~BaseTween() = default;

    bool Append(b2Vec2 point);
    /// Appends `count` evenly spaced points after `from`, the last of which is `to`.
    bool Append(b2Vec2 from, b2Vec2 to, int count);

    /// Starts pulling towards the first waypoint; false when there is no body or no waypoint.
    virtual bool StartMoving();

    /// Moves on to the next waypoint once the current one is reached, and returns the action.
    /// `index` receives the waypoint being approached: 0 with no action in the call that finishes,
    /// `kIdleIndex` afterwards.
    RoleActionState Update(int& index);

    void Stoping();
    /// Lets go of the body; the waypoints stay.
    virtual void DestroyJoint();

    RoleActionState GetActionID() const { return action_; }
    bool IsBusy() const { return busy_; }

    /// Whether the body is within 0.1 m of the target on both axes.
    static bool Near(const b2Body* body, b2Vec2 target);

protected:
    /// How hard a mouse joint pulls.
    struct Pull {
        float dampingRatio;
        float frequencyHz;
        float forcePerKg;
    };
    static constexpr Pull kFirmPull{1.f, 18.f, 100000.f};

    explicit BaseTween(Box2dWorld& world);

    bool Load(b2Body* body, RoleActionState action);
    bool CanStart() const;
    bool StartMouseJoint(const Pull& pull);
    /// Marks the tween busy and aims the joint, which must exist, at the first waypoint.
    bool Begin();

    virtual void AimAt(b2Vec2 waypoint);
    virtual bool HasReached(b2Vec2 waypoint);

    Box2dWorld& world_;
    b2Body* body_ = nullptr;
    std::vector<b2Vec2> waypoints_;

private:
    b2Body* anchor_;
    b2MouseJoint* mouseJoint_ = nullptr;
    bool busy_ = false;
    RoleActionState action_ = RoleActionState::kNone;
    int current_ = 0;
};

}  // namespace umbrine
