// How the dog chooses its master and runs to it.

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/physics/BodyFunctions.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/physics/Bodies.h"

namespace umbrine {
namespace {

// Pixels, across only.
constexpr float kFollowDistance = 120.f;
constexpr float kAtMasterDistance = 3.f;
constexpr float kAtTargetDistance = 2.f;

// Pixels a second.
constexpr float kSlowestRun = 145.f;
constexpr float kFastestRun = 165.f;

constexpr int kFramesBetweenSearches = 16;

const DJSNode* FirstNodeOf(const AreaInfo& area) {
    return area.nodes.empty() ? nullptr : area.nodes.front();
}

}  // namespace

void DogHuang::SetLockFollow(bool locked) {
    lockFollow_ = locked;
    // It sits down a frame after it has arrived, and would then wait there for ever.
    if (locked || (!state_.seated && action_ != DogAction::kSeated)) return;
    action_ = DogAction::kStanding;
    state_.seated = false;
}

bool DogHuang::RefreshMaster(Node* node, bool fixed) {
    if (state_.rushing || lockFollow_) return false;
    const auto distanceTo = [this](const Node* other) {
        return std::abs(other->getPositionX() - getPositionX());
    };

    const Node* master = master_.GetMaster();
    bool stays = false;
    if (fixed) {
        master_.FixationMaster(node);
    } else if (distanceTo(node) > kFollowDistance) {
        master_.RefrenceMaster(node);
    } else {
        stays = master == host_ ? distanceTo(host_) < kAtMasterDistance : master != this;
        if (!stays) return false;
        master_.FixationMaster(this);
    }
    state_.rushing = true;
    return stays;
}

/// The place that it set out for is stale once the boy is back on the dog's side of it.
void DogHuang::TurnBackToHost() {
    const float goal = master_.GetFixedPoint().x;
    const float boy = host_->getPositionX();
    if (goal > getPositionX() ? boy < goal : boy > goal) {
        StopRushing();
        RefreshMaster(host_, false);
    }
}

void DogHuang::RefreshAction() {
    if (state_.inAir || !CanCurrentActionBreak()) return;
    // Near a border, the place where it chose to stay could count as part of the next area. It
    // would cross over, and then run for ever against that area's side, under the ledge that it
    // came from: nothing re-targets a dog that runs.
    const bool stays = area_ && master_.GetMaster() == this;
    masterArea_ = stays ? area_ : map_.GetAreaIn(master_.GetRect());
    if (!masterArea_) {
        FollowOutsideAreas();
    } else if (masterArea_ == area_) {
        FollowInsideArea();
    } else if (!area_) {
        area_ = map_.GetAreaIn(getPosition());
    } else {
        FollowPath();
    }
}

void DogHuang::FollowOutsideAreas() {
    if (lockFollow_) {
        Moveing();
        master_.FixationMaster(host_->GetCallRect().center());
        return;
    }
    Stopping();
    if (!host_->GetState().IsHoldingBox()) master_.RefrenceMaster(host_);
}

void DogHuang::FollowInsideArea() {
    const Vec2 goal = master_.GetPoint();
    if (std::abs(area_->rect.clamp(goal).x - getPositionX()) < kAtMasterDistance) {
        Stopping();
    } else {
        RunTowards(goal, true);
    }
}

void DogHuang::FollowPath() {
    RefreshPath();
    if (path_.empty()) return;
    PathOptimize();

    const DJSNode& door = *path_.front();
    if (!getRect().intersects(door.rect)) {
        RunTowards(area_->rect.clamp(door.rect.center()), false);
    } else if (door.enabled && path_.size() > 1 && Cross(door, *path_[1])) {
        area_ = path_[1]->area;
        // Until the next search it would run back for the door behind it. Near the side of its
        // new area it then gives up its master, and a called dog would never reach the call.
        path_.erase(path_.begin());
    } else {
        Stopping();
    }
}

void DogHuang::RefreshPath() {
    if (++framesSinceSearch_ < kFramesBetweenSearches) return;
    framesSinceSearch_ = 0;
    path_ = map_.GetNearPath(FirstNodeOf(*area_), FirstNodeOf(*masterArea_));
}

/// Inside its own area it runs straight to the door by which the path leaves.
void DogHuang::PathOptimize() {
    const auto isHere = [this](const DJSNode* node) { return node->areaName == area_->name; };
    while (path_.size() > 1 && isHere(path_[0]) && isHere(path_[1])) path_.erase(path_.begin());
}

void DogHuang::RunTowards(Vec2 target, bool faceTarget) {
    if (!IsNearTarget(target, faceTarget) && getRect().intersects(area_->rect)) {
        Moveing();
    } else {
        Stopping();
    }
}

/// Also turns it round if need be, and gives up a target that it could not stand on.
bool DogHuang::IsNearTarget(Vec2 target, bool faceTarget) {
    const float ahead = target.x - getPositionX();
    const bool targetIsLeft = ahead < 0.f;
    if (targetIsLeft ? state_.moveDirection.x > 0.f : state_.moveDirection.x < 0.f) {
        state_.moveDirection.x = -state_.moveDirection.x;
        const bool faceLeft = faceTarget ? targetIsLeft : getPositionX() > host_->getPositionX();
        state_.direction = faceLeft ? Direction::kLeft : Direction::kRight;
    }

    if (std::abs(ahead) < kAtTargetDistance) return true;
    if (map_.IsRectInAnyArea(area_, GetRect(target))) return false;
    master_.FixationMaster(this);
    return true;
}

bool DogHuang::Moveing() {
    if (state_.inAir) return false;
    b2Body* body = getB2Body();
    const float speed = random::between(kSlowestRun, kFastestRun);
    body->ApplyLinearImpulseToCenter(GetHorizontalImpulse(speed, body, state_.moveDirection, 0.f),
                                     true);
    action_ = DogAction::kRunning;
    return true;
}

void DogHuang::Stopping() {
    b2Body* body = getB2Body();
    body->ApplyLinearImpulseToCenter(GetHVImpulse(body, {0.f, body->GetLinearVelocity().y}), true);
    StopRushing();
    RefreshMaster(host_, false);
    action_ = DogAction::kStanding;
}

}  // namespace umbrine
