// On a ladder the boy hangs from a mouse joint, whose target each control message moves a step.

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/audio/Audio3D.h"
#include "roles/BoyRole.h"
#include "roles/Footing.h"
#include "roles/PlanconLadder.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/boy/ClimbSound.h"
#include "roles/boy/Sector.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

constexpr Spring kHold{.hertz = 100.f, .dampingRatio = 1.f};
// The cap grows with his mass, so a change of weight leaves the hold equally firm.
constexpr float kHoldForcePerKg = 1000.f;
// ClimbLadder_Version1 doubles this, so one message moves the target 0.0334 metres. Both thumbs
// pointing up move it twice.
constexpr float kStepMetres = 0.0167f;
constexpr float kFirstLiftMetres = ToMetres(1.f);
constexpr float kFastestCatchMetresPerSecond = 12.f;

constexpr float kJumpOffSlidePixels = 65.f;
constexpr float kLetGoReleaseSpeed = 190000.f;

constexpr float kSoundMetresPerSecond = 0.5f;
constexpr int kStepsWithoutSound = 50;

/// How high his centre can be on the ladder, in metres.
float HighestHold(const PlanconLadder& ladder) {
    // Half his height below the top of the ladder, so that his head does not rise above it.
    return ladder.GetRightToppestPoint().y - ToMetres(BoyRole::kHalfHeight);
}

}  // namespace

void BoyRole::AddingLadder(b2Fixture* fixture) {
    PlanconLadder* ladder = OwnerOf<PlanconLadder>(fixture->GetBody());
    if (!ladder) return;
    // One entry for each contact begun, so the same ladder can stand here more than once. The
    // front entry is the one he uses.
    ladders_.push_back(ladder);
    log::info("************BoyRole: adding ladder..,size: {}", ladders_.size());
}

void BoyRole::RemoveLadder() {
    // Leaving the last ladder clears its climber. Until then a ladder he jumped off stays closed
    // to him.
    if (ladders_.size() == 1) {
        ladders_.front()->SetClimber(nullptr);
        state_.SetCanGrabLadder(true);
    }
    if (ladders_.empty()) {
        log::warn("BoyRole::Remove Ladder Index Error..");
    } else {
        ladders_.pop_back();
    }
    log::info("**************BoyRole: remove ladder..,size: {}", ladders_.size());
}

PlanconLadder* BoyRole::GetPlanconLadder() const {
    return ladders_.empty() ? nullptr : ladders_.front();
}

bool BoyRole::GrabLadder_Version1() {
    // A running climb refuses the grab, unless his hands already count as on the ladder.
    if (!active_ || (state_.IsClimbRunning() && !state_.IsOnLadder())) return false;
    PlanconLadder* ladder = GetPlanconLadder();
    // Only a ladder at rest can be taken.
    if (!ladder || !IsAtRest(ladder->getB2Body())) return false;
    // After a jump off he is still named as climber, so he cannot catch the same ladder again
    // while he is flying past it.
    if (ladder->GetClimber() || !ladder->GetClimbAble()) return false;

    const float rise = getB2Body()->GetLinearVelocity().y;
    log::info("BoyRole::GrabLadder_Version1,velocity: {:f} fid: {:f}", rise,
              kFastestCatchMetresPerSecond);
    // Rise is negative in a fall: at -13 he is too fast to catch hold, at -11 he can.
    if (rise < -kFastestCatchMetresPerSecond || !state_.HasFreeHands()) return false;

    const float height = getB2Body()->GetPosition().y;
    if (state_.IsInAir()) {
        if (height > HighestHold(*ladder)) {
            ClimbingUp_Version1();
            return false;
        }
        TakeHoldOf(*ladder, 0.f);
        return true;
    }
    // From the ground he takes hold only below the middle of the ladder, so standing beside its
    // upper end does not pull him onto it.
    if (!state_.IsOnGround() || height >= ladder->GetCenterPoint().y) return false;
    TakeHoldOf(*ladder, kFirstLiftMetres);
    return true;
}

void BoyRole::TakeHoldOf(PlanconLadder& ladder, float liftMetres) {
    b2MouseJointDef joint;
    joint.bodyA = ladderPartner_;
    joint.bodyB = getB2Body();
    // Box2D fixes the gripped point of a mouse joint from the target it is created with. It must
    // be his centre here; the ladder's line comes only with SetTarget at the end.
    joint.target = joint.bodyB->GetPosition();
    joint.maxForce = joint.bodyB->GetMass() * kHoldForcePerKg;
    ladderJoint_ = getB2World()->CreateJoint(joint, kHold);

    if (ladder.GetFacing() != PlanconLadder::Facing::kUnchanged) {
        Face(ladder.GetFacing() == PlanconLadder::Facing::kRight ? Side::kRight : Side::kLeft);
    }
    state_.SetHandState(RoleHandState::kOnLadder);
    ladder.SetClimber(this);
    armature_->ToClimbState();
    state_.SetJumping(false);
    // Draws him sideways to the middle of the ladder. From the ground the small lift also starts
    // to take his feet off the road.
    ladderJoint_->SetTarget({ladder.GetCenterPoint().x, joint.target.y + liftMetres});
}

bool BoyRole::ClimbLadder_Version1(float step, bool up) {
    const PlanconLadder* ladder = GetPlanconLadder();
    // A climber without a joint is normal after a jump off, and then there is nothing to move.
    if (!ladder || !ladder->GetClimber() || !ladderJoint_) return false;

    b2Vec2 target = ladderJoint_->GetTarget();
    target.y += (up ? 2.f : -2.f) * step;
    MusicEffectClimbLadder();

    const bool feetOnGround = !state_.IsEmptyCurrentFixtureLands();
    // The target is tested before it is set, so the joint never pulls him past either end.
    if (up && target.y > HighestHold(*ladder)) {
        ReachLadderTop(*ladder);
        return false;
    }
    if (!up && target.y < ladder->GetLeftLowwestPoint().y) {
        // The climber stays set here, so having slid off the lower end he cannot take hold again
        // before he has left the ladder.
        FreeLadder_Version1(RoleHandState::kFree, false);
        return false;
    }
    // With ground underfoot the climber is cleared, and he may take the ladder again at once.
    if (!up && feetOnGround) {
        FreeLadder_Version1(RoleHandState::kFree, true);
        armature_->Standing();
        return false;
    }
    ladderJoint_->SetTarget(target);
    if (!feetOnGround) armature_->Climbing(true, up);
    return true;
}

void BoyRole::ReachLadderTop(const PlanconLadder& ladder) {
    // With no way off the top he stays on the joint at his last target, and only the movement
    // halts.
    if (!ladder.CanClimbOffTop()) {
        armature_->Climbing(false, true);
        return;
    }
    // In the air he may start a climb only while he counts as being on the ladder.
    FreeLadder_Version1(RoleHandState::kOnLadder, false);
    // The joint is already gone, so if no climb starts his hands must come free, or he would count
    // as on a ladder that no longer holds him.
    if (ClimbingUp_Version1() != ClimbAnswer::kStarted) state_.SetHandState(RoleHandState::kFree);
}

void BoyRole::FreeLadder_Version1(RoleHandState hand, bool clearClimber) {
    // Done before the joint is looked at, so a landing reopens the ladder even when the jump off
    // has already destroyed the joint.
    if (clearClimber && IsInsideLadder()) GetPlanconLadder()->SetClimber(nullptr);
    if (!ladderJoint_) return;
    DestroyJoint(ladderJoint_);
    state_.SetHandState(hand);
}

void BoyRole::DelayToNextFrameDeleteLadderJoint() {
    // Land raises the flag inside the physics step; it is taken down here, so one landing frees
    // the ladder once. Without a joint the state of his hands is left alone.
    if (std::exchange(landed_, false)) FreeLadder_Version1(RoleHandState::kFree, true);
}

// The gestures.

bool BoyRole::IsInFreeJump() const { return state_.IsJumping() && !state_.IsHanging(); }

bool BoyRole::IsStandingFree() const {
    return !state_.IsClimbRunning() && state_.HasFreeHands() && !state_.IsButtressBox() &&
           !state_.IsInAir();
}

bool BoyRole::RoleLSLadderUp() {
    if (IsInFreeJump()) return false;
    // The message that takes hold does not climb as well. With his hands now on the ladder it is
    // no free stand either, so false is returned.
    if (!GrabLadder_Version1() && ClimbLadder_Version1(kStepMetres, true)) {
        state_.SetLeftLadderAction(LadderAction::kUp);
        return true;
    }
    // Pointing up on open ground brings him to a stop and counts as handled, so
    // LeftScreenDirection does not walk.
    if (!IsStandingFree()) return false;
    StopMoving();
    StopAnimationAndStand();
    return true;
}

bool BoyRole::RoleLSLadderDown() {
    if (IsInFreeJump()) return false;
    if (IsStandingFree()) {
        StopMoving();
        ShowStand();
        return true;
    }
    if (!ClimbLadder_Version1(kStepMetres, false)) return false;
    state_.SetLeftLadderAction(LadderAction::kDown);
    return true;
}

bool BoyRole::RoleLSLadderJump(Side side, const _Message& message) {
    // Exactly 65 pixels is still too short.
    if (!state_.IsOnLadder() || message.slideLength <= kJumpOffSlidePixels) return false;
    // Leaves the climber set, which keeps the next messages from putting him back on this ladder
    // in mid jump.
    FreeLadder_Version1(RoleHandState::kFree, false);
    armature_->ToJumpState();
    JumpTo(side);
    return true;
}

void BoyRole::RoleRSLadderUp() {
    // The left thumb has the say: while it climbs down, this one cannot climb up.
    if (state_.GetLeftLadderAction() == LadderAction::kDown || IsInFreeJump()) return;
    if (!GrabLadder_Version1()) ClimbLadder_Version1(kStepMetres, true);
}

void BoyRole::RoleRSLadderDown() {
    if (state_.GetLeftLadderAction() == LadderAction::kUp || IsInFreeJump()) return;
    if (!IsStandingFree()) {
        ClimbLadder_Version1(kStepMetres, false);
    } else if (!IsCurrentOnSlop()) {
        StopMoving();
        ShowStand();
    }
}

void BoyRole::RoleRSReleaseLadder(const _Message& message) {
    // Only a quick downward flick lets go; an ordinary release leaves him hanging on the joint.
    if (state_.IsOnLadder() && message.releaseSpeed > kLetGoReleaseSpeed &&
        kDownwards.Contains(message.directionAngle)) {
        FreeLadder_Version1(RoleHandState::kFree, false);
    }
}

void BoyRole::MusicEffectClimbLadder() {
    if (std::abs(getB2Body()->GetLinearVelocity().y) <= kSoundMetresPerSecond) return;
    if (!IsClimbHeard()) return;
    // ClimbLadder_Version1, which calls this, has already made sure that there is a ladder.
    const PlanconLadder& ladder = *GetPlanconLadder();
    const std::string& sound = ladder.GetEffectName();
    if (sound.empty() || Audio3D::IsAudioPlaying(sound)) return;

    // Steps are counted only while he moves and no ladder sound is playing, so the sound comes on
    // the 51st such step after the last one ended.
    if (++stepsSinceLadderSound_ <= kStepsWithoutSound) return;
    stepsSinceLadderSound_ = 0;
    Audio3D::PlayAudio(sound, false, ladder.GetEffectValume());
}

}  // namespace umbrine
