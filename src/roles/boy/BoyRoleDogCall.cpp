// Tapping the boy makes him whistle; in a call area the dog then comes and stays with him.

#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/Maths.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/boy/BoyRoleInteraction.h"
#include "roles/dog/CallDogArea.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

struct Whistle {
    const char* sound;
    // How long the dog waits before it howls in answer.
    float seconds;
};

constexpr Whistle kWhistles[] = {
    {"sound/Sks01", 1.2f}, {"sound/Sks02", 1.f}, {"sound/Sks03", 0.8f}, {"sound/Sks04", 0.6f}};

constexpr Vec2 kLips{12.f, 27.f};                    // from the centre of his body, facing right
constexpr int kWhistleWavesZ = 2;                    // over his armature and his tap button
constexpr const char* kWhistleMovement = "whistle";  // of the shared effects

/// Here a second tap sends the dog away again.
constexpr GameStageId kStageWithDismissal = 3;
constexpr int kDogDiaryPage = 3;

}  // namespace

void BoyRole::CreateInteraction() {
    tapButton_ = make<BoyRoleInteraction>(this);
    addChild(tapButton_);
}

void BoyRole::SetTouchListner(Node* node) {
    if (tapButton_) tapButton_->RegisterListener(node, TouchMode::kShare);
}

void BoyRole::ConfigureDogCall(const ObjectGroup& group) {
    callDogArea_ = std::make_unique<CallDogArea>(this, dog_);
    callDogArea_->Configure(group);
}

void BoyRole::SetCallEnable(int id, bool enable) {
    if (callDogArea_) callDogArea_->SetCallEnable(id, enable);
}

bool BoyRole::IsDogArrivedCallRectRegoin() const {
    // callRect_ is the area found by the latest CallDog that met one, so before such a call this
    // says nothing about any particular area.
    return dog_ && dog_->getRect().intersects(callRect_);
}

void BoyRole::onInteractionClicked() {
    if (!dog_ || scene_->GetTouchIsProceesed()) return;
    // The call comes before the whistle and does not depend on it: the dog is summoned even if the
    // last whistle is still sounding.
    const bool called = callDogArea_ && CallDog();
    const std::optional<float> whistleSeconds = MusicEffectWhistle();
    // The howl is the answer to a whistle that did not summon him. A tap during a whistle returns
    // no length, so howls do not pile up.
    if (called || !whistleSeconds) return;
    runAction(act::sequence(act::delay(*whistleSeconds),
                            act::call([this] { dog_->StartHowlAnimation(); })));
}

bool BoyRole::CallDog() {
    // A dog that already follows is not called again. This returns false in either case, so the
    // tap is answered with a howl, also when the dog is dismissed.
    if (dog_->IsLockFollow()) {
        if (scene_->GetStage() == kStageWithDismissal) {
            dog_->SetLockFollow(false);
            dog_->StopRushing();
            dog_->RefreshMaster(this, true);
        }
        return false;
    }

    const CallDogRect* area = callDogArea_->IsIntersectsCallRect(getRect());
    if (!area) return false;
    // Stored before the enabled test, so IsDogArrivedCallRectRegoin judges by this area even when
    // the call is refused.
    callRect_ = area->rect;
    if (!area->enabled) return false;

    dog_->StopRushing();
    dog_->RefreshMaster(this, true);
    dog_->SetLockFollow(true);
    // FinishDogTutorial sets this flag, so the tutorial message and the diary page come only with
    // the first successful call.
    if (!GetAdditionalData(Additional::kDogCallLearnt).asBool()) FinishDogTutorial();
    return true;
}

void BoyRole::FinishDogTutorial() {
    AlterAdditionalData(Additional::kDogCallLearnt, true);
    SendMessage(message::kTutorialStop, message::kTutorialStopPayload);
    scene_->CollectDiaryPage(kDogDiaryPage);
}

std::optional<float> BoyRole::MusicEffectWhistle() {
    // The name is empty until his first whistle, when there is nothing to ask about.
    if (!lastWhistle_.empty() && Audio3D::IsAudioPlaying(lastWhistle_)) return std::nullopt;
    const Whistle& whistle = RandomElement(kWhistles);
    lastWhistle_ = whistle.sound;
    Audio3D::PlayAudio(lastWhistle_, false, 1.f);
    ShowWhistle();
    return whistle.seconds;
}

void BoyRole::ShowWhistle() {
    // Made at the first whistle and then reused. If creation fails, the pointer stays null and the
    // next whistle tries again.
    if (!whistleWaves_) {
        whistleWaves_ = Armature::create("effect1");
        if (!whistleWaves_) return;
        whistleWaves_->setPosition(kLips);
        addChild(whistleWaves_, kWhistleWavesZ);
    }
    whistleWaves_->animation().play(kWhistleMovement);
}

}  // namespace umbrine
