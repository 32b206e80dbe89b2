// A death is asked for inside the physics step, carried out after it, and ended by the revive.

#include "foundation/Maths.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/dog/CallDogArea.h"
#include "scene/BaseScene.h"
#include "scene/revive/Reviver.h"

namespace umbrine {
namespace {

/// Dead, he lies on the road and falls through everything else.
constexpr Filter kCorpseFilter{.category = category::kAll, .mask = category::kDefault};

// For example, 20 gives Ssw03, 50 gives Ssw02 and 67 gives Ssw01.
const char* RandomDeathCry() {
    constexpr int kMiddleThird = 34;
    constexpr int kLastThird = 67;
    const int percent = GetRandomNumber(0, 100);
    if (percent >= kLastThird) return "sound/Ssw01";
    return percent < kMiddleThird ? "sound/Ssw03" : "sound/Ssw02";
}

}  // namespace

bool BoyRole::Dead(RoleDeadReason reason, bool force) {
    // Force overrides a running climb but not a death already counted, so one death cannot be
    // started twice.
    if (state_.IsCounted() || (!force && state_.IsClimbRunning())) return false;
    deadReason_ = reason;
    state_.SetCounted(true);
    return true;
}

void BoyRole::DieCrushed(RoleDeadReason reason) {
    // Dead must stay on the left, because it is what kills him. If nothing of the crushing type
    // touches him he still dies, but no type is recorded.
    if (Dead(reason, false) && IsAnyBodyTouched(getB2Body(), RoleDeadType::kCrushed)) {
        RecordDeadType(RoleDeadType::kCrushed);
    }
}

// A death area that he entered during a climb could not kill him then.
void BoyRole::TweenDownCheckingDead() {
    // BeginContact fires only on entry, so an area he is already inside has to be looked up.
    // TweenActionLogic calls this after the climb's action is cleared, as Dead would refuse while
    // a climb runs.
    if (IsAnyBodyTouched(getB2Body(), std::vector{UniquenessIdentify::kDeathArea})) {
        Dead(RoleDeadReason::kHazard, false);
    }
}

void BoyRole::RecordDeadType(RoleDeadType type) {
    // Without a reviver the type is still kept and announced.
    if (reviver_) reviver_->RecordDeadType(type);
    lastDeadType_ = type;
    SendMessage(message::kInformDeadType, type);
}

void BoyRole::DealDead() {
    // While a revive is under way, a further death is not carried out.
    if (reviver_ && reviver_->IsReviving()) return;

    active_ = false;
    Audio3D::StopHSAudios();
    // Done while heldBox_ is still set, before FreeSquareBox below lets go of the box whose name
    // is needed here.
    if (heldBox_) Audio3D::StopAudio(heldBox_->GetEffectName());
    Audio3D::PlayAudio(RandomDeathCry(), false, 1.f);

    FreeSquareBox();
    FreePrecipice(RoleHandState::kFree);
    while (IsInsideLadder()) RemoveLadder();
    state_.ClearCurrentFixtureLands();
    state_.SetActionState(RoleActionState::kNone);
    DeleteJoints();

    SetFilter(getB2Body(), kCorpseFilter);
    state_.ApplyInfo();
    armature_->PlayDeadAnimte();
    if (dog_) dog_->Dead();
    SendMessage(message::kAddDeadTimes, 1);
}

void BoyRole::ReviverStart() {
    if (reviver_) reviver_->Reviving();
}

void BoyRole::ReviverDown() {
    DeleteJoints();
    state_.ResettingState();
    Face(Side::kRight);
    deadReason_ = RoleDeadReason::kNone;
    if (callDogArea_) callDogArea_->ReEnableCrackCallDogRect();
    dealBoxState_ = DealBoxState::kNone;
    // Control comes back last, when the hands, joints, facing and box state of the former life
    // have been reset.
    scene_->RoleEnterControl();
}

}  // namespace umbrine
