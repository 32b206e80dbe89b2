// The boy holds a box by one distance joint, and leans on one that he does not hold by another.

#include <cmath>

#include "engine/actions/Actions.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "roles/BoyRole.h"
#include "roles/CastRay.h"
#include "roles/Footing.h"
#include "roles/SquareBox.h"
#include "roles/boy/BoyRoleAnim.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

// Pixels from his centre.
constexpr float kProbeHeight = 5.f;
// Measured from his centre, so the ray goes 12 pixels beyond his side.
constexpr float kProbeReach = BoyRole::kHalfWidth + 12.f;
constexpr float kHoldDistance = 28.f;
constexpr float kLeanDistance = 25.2f;
constexpr float kGroundBehindTop = -35.f;
constexpr float kGroundBehindBottom = -60.f;

constexpr Spring kGrip{.hertz = 12.f, .dampingRatio = 1.f};
constexpr float kBreakDegrees = 18.f;

constexpr int kPushSoundTag = 10086;
constexpr float kPushSoundDelaySeconds = 0.3f;

/// Whether the vector is too steep for a grip: he is above or below the box, not beside it.
bool IsInBreakWindow(b2Vec2 vector, const SquareBox& box) {
    // A zero vector has no direction, so a joint without any load does not count as strained.
    if (vector == b2Vec2_zero) return false;
    const float flattest = kBreakDegrees + box.GetBreakBoxAngleOffset();
    // Taking the height as positive treats above and below alike. Without an offset the window is
    // 18 to 162 degrees: a force of (3, 4) points at 53 degrees and breaks the grip, while (10, 2)
    // at 11 degrees holds.
    return InAngularRange(b2Vec2(vector.x, std::abs(vector.y)), flattest, 180.f - flattest);
}

bool IsStrained(const b2Joint& joint, const SquareBox& box) {
    constexpr float kAnyFactor = 0.016667f;  // only the direction of the force matters
    return IsInBreakWindow(joint.GetReactionForce(kAnyFactor), box);
}

SquareBox::BlockedSide BlockedSideOf(RoleDirectionState side) {
    return side == RoleDirectionState::kRight ? SquareBox::BlockedSide::kRight
                                              : SquareBox::BlockedSide::kLeft;
}

}  // namespace

std::optional<BoyRole::BoxHit> BoyRole::ProbeBox() {
    const auto ray = CastRay<RolePushBoxCallback>(*getB2World(), PointAhead(0.f, kProbeHeight),
                                                  PointAhead(kProbeReach, kProbeHeight));
    // Whether the box is pushable, within reach or dynamic is left to the callers.
    if (!ray.box()) return std::nullopt;
    return BoxHit{ray.fixture()->GetBody(), ray.point()};
}

bool BoyRole::CanReach(const SquareBox& box) const {
    const b2Body* boxBody = box.getB2Body();
    if (box.IsFilterKinetic() && !IsAtRest(boxBody)) return false;
    // Uses the same angles as the break test, so he cannot take a box from a place that is already
    // too steep. Half a metre above and 0.6 beside it gives about 40 degrees and is refused.
    return !IsInBreakWindow(getB2Body()->GetPosition() - boxBody->GetPosition(), box);
}

b2Joint* BoyRole::CreateBoxJoint(const SquareBox& box, b2Vec2 hitPoint, float reach) {
    b2DistanceJointDef joint;
    joint.bodyA = getB2Body();
    joint.bodyB = box.getB2Body();
    // The joint's length puts the box's side `reach` pixels from his centre.
    const b2Vec2 centre = joint.bodyA->GetPosition();
    // How far he still is from the wanted distance. With the side 1 m away and a reach of 0.8 m
    // the gap is 0.2; a box centre level with him at 1.5 m then gives a length of 1.3, and the
    // joint draws them together.
    const float gap = std::abs(hitPoint.x - centre.x) - ToMetres(reach);
    // The heading sign makes the distance positive on either side, so the gap can be subtracted.
    // It may flip the height as well, but the length ignores that sign.
    const b2Vec2 toBox = state_.GetHeadingSign() * (joint.bodyB->GetPosition() - centre);
    joint.length = std::hypot(toBox.x - gap, toBox.y);
    return getB2World()->CreateJoint(joint, kGrip);
}

// Holding.

bool BoyRole::CheckSquareBox() {
    if (!active_ || state_.IsClimbRunning() || !state_.HasFreeHands()) return false;
    if (state_.IsInAir() || IsCurrentUninterruptible()) return false;
    const auto hit = ProbeBox();
    return hit && GrabSquareBox(hit->body, hit->point);
}

bool BoyRole::GrabSquareBox(b2Body* body, b2Vec2 hitPoint) {
    SquareBox* box = OwnerOf<SquareBox>(body);
    // All refusals come before the first change, so a failed grab leaves him and the box as they
    // were.
    if (!box || !box->GetPushable() || !CanReach(*box)) return false;

    grabJoint_ = CreateBoxJoint(*box, hitPoint, kHoldDistance);
    // Putting a Box2D body to sleep also clears its velocity, so the box starts from rest. He is
    // woken so that the new joint takes effect.
    body->SetAwake(false);
    getB2Body()->SetAwake(true);
    state_.SetHandState(RoleHandState::kHoldingBox);
    heldBox_ = box;
    box->Grabbing(this);
    return true;
}

bool BoyRole::FreeSquareBox() {
    SafeDeleteGrabBoxJoint();
    // Remembered now, because the steps below change what it depends on.
    const bool held = HoldsBox();
    if (held) {
        DestroyJoint(grabJoint_);
        state_.SetHandState(RoleHandState::kFree);
        StopMoving(heldBox_->getB2Body());
        heldBox_->Freeing();
        // Cleared after the box has been stopped and told, since both steps go through this
        // pointer.
        heldBox_ = nullptr;
        StopMoving();
        ForceStand();
    }
    state_.SetGrabedBox(false);
    // Runs even if he held nothing, and brings the direction back to the side he is drawn on.
    FaceAsDrawn();
    return held;
}

void BoyRole::ReleaseCurrentBox() {
    scene_->CacheFunction([this] { FreeSquareBox(); });
}

void BoyRole::MoveBoxAction(Side side) {
    Face(side);
    // Needs the Face call before it: with a box in hand that call turns his heading but not his
    // picture.
    FreshPushPullBoxState(side);

    // When he pulls, a block on either side is enough to stop him.
    const bool backToWall = dealBoxState_ == DealBoxState::kPulling &&
                            (state_.IsLeftBlocked() || state_.IsRightBlocked());
    if (!heldBox_ || heldBox_->GetBlockedSide() == BlockedSideOf(side) || backToWall) {
        StopPushPullAnimateOther();
        return;
    }
    MoveWithBox();
    armature_->Moving(true);
    MusicEffectPushStoneBox(true);
}

void BoyRole::FreshPushPullBoxState(Side side) {
    // Drawn to the right and moving left is a pull; moving right is a push.
    const bool looksThatWay = (getScaleX() >= 0.f) == (side == Side::kRight);
    dealBoxState_ = looksThatWay ? DealBoxState::kPushing : DealBoxState::kPulling;
}

void BoyRole::StopPushPullAnimateOther() {
    // Once the movement is paused this returns early, so holding the key against a wall does not
    // repeat the stop.
    if (!state_.IsHoldingBox() || !armature_->IsCurrentAnimationPlay()) return;
    armature_->Moving(false);
    MusicEffectPushStoneBox(false);
}

void BoyRole::CheckingBreak() {
    // Both pointers must be set; RefreshState checks them before calling.
    if (IsStrained(*grabJoint_, *heldBox_)) FreeSquareBox();
}

void BoyRole::CheckPrecipice() {
    const auto hasGroundBehind = [this] {
        return CastRay<PushBoxBackEmptyCallback>(*getB2World(),
                                                 PointAhead(kHalfWidth, kGroundBehindTop),
                                                 PointAhead(kHalfWidth, kGroundBehindBottom))
            .hit();
    };
    // A custom block marks whichever way he heads as blocked, so MoveBoxAction refuses both
    // directions. Otherwise the ray is cast just for a pull, from 35 to 60 pixels below his centre
    // on the side he is backing towards.
    if (heldBox_->GetIsSetBlockCustom() ||
        (dealBoxState_ == DealBoxState::kPulling && !hasGroundBehind())) {
        heldBox_->SetBlockedSide(BlockedSideOf(state_.GetDirectionState()));
    }
}

// Leaning.

void BoyRole::CheckingBox_Version1() {
    if (!active_ || state_.IsClimbRunning() || !state_.HasFreeHands()) return;
    const auto hit = ProbeBox();
    // A box that is not dynamic changes nothing: he neither leans on it nor gives up a lean he
    // has.
    if (hit && hit->body->GetType() != b2_dynamicBody) return;

    SquareBox* box = hit ? OwnerOf<SquareBox>(hit->body) : nullptr;
    if (box && box->GetPushable()) {
        FixGrabBoxPosition(box, hit->point);
        state_.BlockAhead();
    } else {
        state_.SetButtressBox(false);
        ReleaseGrabBoxState();
    }
}

void BoyRole::FixGrabBoxPosition(SquareBox* box, b2Vec2 hitPoint) {
    if (state_.IsInAir() || !state_.HasFreeHands() || IsCurrentUninterruptible()) return;
    // The box's flag marks a lean already in place and keeps the joint from being rebuilt every
    // frame.
    if (box->GetGrabBoxSpaceState() || !CanReach(*box)) return;

    armature_->ToGrabState(false);
    state_.SetButtressBox(true);
    // Has to come before FixGrabBoxSpace, because it clears the flag of the old box, which may be
    // this same one.
    SafeDeleteGrabBoxJoint();
    box->FixGrabBoxSpace();
    StopMoving();
    leaningJoint_ = CreateBoxJoint(*box, hitPoint, kLeanDistance);
    leaningBox_ = box;
    getB2Body()->SetAwake(true);
}

void BoyRole::CheckingBreakGrabJoint() {
    if (leaningJoint_ && (IsStrained(*leaningJoint_, *leaningBox_) || state_.IsInAir())) {
        SafeDeleteGrabBoxJoint();
    }
}

void BoyRole::ReleaseGrabBoxState() {
    // The lean plays once and then counts as completed, so both names mean that he is still in the
    // pose.
    const bool inLeanPose = IsCurrent(boy_movement::kLeanOnBox) ||
                            armature_->GetCompletedMovement() == boy_movement::kLeanOnBox;
    if (inLeanPose && !state_.IsClimbRunning() && !state_.IsInAir()) {
        StopMoving();
        StopAnimationAndStand();
    }
    ResettingCurrentBoxFixGrabState();
}

void BoyRole::SafeDeleteGrabBoxJoint() {
    if (!leaningJoint_) return;
    // Must run while leaningBox_ is still set, or the box would keep its flag and refuse the next
    // lean.
    ResettingCurrentBoxFixGrabState();
    DestroyJoint(leaningJoint_);
    leaningBox_ = nullptr;
}

void BoyRole::ResettingCurrentBoxFixGrabState() {
    if (leaningBox_) leaningBox_->SetFixGrabBoxSpaceFalse();
}

// Drops the joints alone. The hand state and both box pointers stay, so code that uses a joint has
// to test the joint itself.
void BoyRole::SafeReleaseBoxRelavJointsOnlyFree() {
    DestroyJoint(leaningJoint_);
    DestroyJoint(grabJoint_);
}

// The sound starts a moment late, so that a nudge stays silent.
void BoyRole::MusicEffectPushStoneBox(bool on) {
    if (on && boxSoundAllowed_ && heldBox_ && !heldBox_->GetEffectName().empty()) {
        boxSoundAllowed_ = false;
        stopActionByTag(kPushSoundTag);
        // Keeps the box as it was at the start, so the delayed call does not depend on what he
        // holds by then.
        const auto start = [box = heldBox_] {
            Audio3D::PlayAudio(box->GetEffectName(), true, box->GetEffectValume());
        };
        runAction(act::sequence(act::delay(kPushSoundDelaySeconds), act::call(start)),
                  kPushSoundTag);
    } else if (!on && !boxSoundAllowed_) {
        // Stopping within 0.3 seconds cancels the pending start, and the sound is never heard.
        stopActionByTag(kPushSoundTag);
        if (!heldBox_) return;
        Audio3D::StopAudio(heldBox_->GetEffectName());
        boxSoundAllowed_ = true;
    }
}

}  // namespace umbrine
