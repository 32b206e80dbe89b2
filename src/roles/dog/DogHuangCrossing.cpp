// How the dog gets from the door of one area to the door of the next.

#include "engine/actions/Actions.h"
#include "roles/CastRay.h"
#include "roles/DogHuang.h"
#include "roles/boy/ClimbPath.h"
#include "roles/dog/DogHuangAnim.h"
#include "roles/tween/BTween.h"

namespace umbrine {
namespace {

constexpr int kJumpTag = 4;
constexpr Vec2 kGroundProbe{0.f, -100.f};  // pixels
constexpr float kLandingHeightMetres = 0.605f;

// Pixels. A jump that rises more than this lands short of the ledge and below it.
constexpr float kHighJumpRise = 40.f;
constexpr float kShortOfLedge = 30.f;
constexpr float kBelowLedge = 35.f;

constexpr float kPullDampingRatio = 1.f;
constexpr float kPullFrequencyHz = 10.f;
constexpr float kPullForcePerKg = 20000.f;

struct Arc {
    float heightPixels;
    float seconds;
};

constexpr float kLongJumpSeconds = 0.35f;
constexpr Arc kHopUp{20.f, 0.3f};
constexpr Arc kHopDown{30.f, 0.3f};
constexpr Arc kLeapDown{35.f, kLongJumpSeconds};

Arc ArcFor(float rise) {
    if (rise > kHighJumpRise) return {rise / 2, kLongJumpSeconds};
    if (rise > 0.f) return kHopUp;
    return rise < -kHighJumpRise ? kLeapDown : kHopDown;
}

}  // namespace

bool DogHuang::Cross(const DJSNode& from, const DJSNode& to) {
    switch (from.GetAccessWay(&to)) {
        case AccessWay::kWalk:
            return Moveing();
        case AccessWay::kSkip:
            return DoorToDoorSkip(from.rect.center(), to.rect.center());
        case AccessWay::kJump:
            return DoorToDoorJump(from.rect.center(), to.rect.center());
        case AccessWay::kClimb:
            return true;
    }
    return false;
}

/// Where its body would stand under the point; the point itself when no ground is near.
Vec2 DogHuang::GetPrecisePoint(Vec2 point) const {
    const auto ray = CastRay<DogFootRayCallback>(*getB2World(), point, point + kGroundProbe);
    return ray.hit() ? ToPixels(ray.point() + b2Vec2(0.f, kLandingHeightMetres)) : point;
}

bool DogHuang::DoorToDoorSkip(Vec2 from, Vec2 to) {
    to = GetPrecisePoint(to);
    const Rect view = VisibleView();
    if (view.contains(from) || view.contains(to)) return false;
    setPosition(to);
    getB2Body()->SetAwake(true);
    return true;
}

bool DogHuang::DoorToDoorJump(Vec2 from, Vec2 to) {
    if (tween_->IsBusy()) return false;
    SetSync(false);
    animation_->LockGroundMovements();
    action_ = DogAction::kJumping;

    to = GetPrecisePoint(to);
    state_.direction = to.x > getPositionX() ? Direction::kRight : Direction::kLeft;
    FreshOrientation();
    if (to.y - from.y > kHighJumpRise) to = PreparePullUp(from, to);

    const Arc arc = ArcFor(to.y - from.y);
    animation_->setRotation(0.f);
    stopAllActions();
    runAction(act::jumpTo(arc.seconds, to, arc.heightPixels), kJumpTag);
    idleFrames_ = 0;
    return true;
}

Vec2 DogHuang::PreparePullUp(Vec2 from, Vec2 ledge) {
    const Vec2 start = ledge - Vec2(ledge.x > from.x ? kShortOfLedge : -kShortOfLedge, kBelowLedge);
    state_.highJump = true;
    state_.tweenAction = DogHuangAnim::kClimbAction;
    // It takes the same curve over the edge as the boy on a ledge of middle height.
    for (const b2Vec2 waypoint :
         ClimbWaypoints(RoleActionState::kClimbUpMiddle, ToMetres(start), ToMetres(ledge))) {
        tween_->Append(waypoint);
    }
    tween_->EndAppend(getB2Body(), state_.tweenAction);
    return start;
}

void DogHuang::RefreshSyncState() {
    if (IsSync() || getActionByTag(kJumpTag)) return;
    const bool highJump = state_.highJump;
    SynchronizationBodySprite(!highJump);
    if (!highJump) return;
    action_ = DogAction::kPulledUp;
    tween_->StartMoving(kPullDampingRatio, kPullFrequencyHz, kPullForcePerKg);
}

void DogHuang::SynchronizationBodySprite(bool releaseLocks) {
    if (releaseLocks) animation_->GetLock().DelLock();
    SyncBodyToSprite();
    SetSync(true);
    state_.highJump = false;
    getB2Body()->SetAwake(true);
    action_ = DogAction::kLanded;
    Stopping();
}

void DogHuang::TweenActionLogic() {
    int waypoint = BaseTween::kIdleIndex;
    const RoleActionState action = tween_->Update(waypoint);
    if (action != RoleActionState::kNone) {
        state_.tweenAction = action;
        animation_->TweenaAction(action, waypoint);
    } else if (waypoint != BaseTween::kIdleIndex) {  // the pull has just ended
        state_.tweenAction = RoleActionState::kNone;
        animation_->GetLock().DelLock();
    }
}

/// A jump or a pull that outlived the dog would drag it from its checkpoint back to the ledge.
void DogHuang::AbandonCrossing() {
    if (IsSync() && !tween_->IsBusy()) return;
    stopActionByTag(kJumpTag);
    tween_->Stoping();
    state_.tweenAction = RoleActionState::kNone;
    StopBody(getB2Body());
    SynchronizationBodySprite(true);
}

}  // namespace umbrine
