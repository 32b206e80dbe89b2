/*
 * Turns contacts and messages into animations of one pointing hand. `Configure` lays triggers
 * whose identity tells `BeginContact` which lesson is meant; saved flags and the count of spike
 * deaths decide whether the hand appears. The hand's animation events show and hide the whole
 * node, so playing an animation is enough to make it appear. Contact hints place the hand in the
 * world and wait while an animation is playing, whereas a UI message puts it on the screen and
 * takes it over at once.
 */
#include "mechanisms/PlayCourse.h"

#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr uint16_t kTriggerCategory = 0x8000;
constexpr int kKilledBySpikes = 1;

// Pixels.
constexpr Vec2 kHandFromTreasureTrigger{98.f, -80.f};
constexpr Vec2 kHandFromBoyFacingRight{50.f, -50.f};
constexpr Vec2 kHandFromBoyFacingLeft{10.f, -50.f};
constexpr Vec2 kParticleFromHand{-40.f, 10.f};

constexpr float kParticleScaleX = 0.6f;
constexpr float kParticleLifeSeconds = 0.5f;

UniquenessIdentify TriggerKindOf(const std::string& name) {
    if (name == "dog") return kTutorialDog;
    if (name == "trs") return kTutorialTreasure;
    return name == "dogLearn" ? kTutorialDogCall : kNone;
}

bool IsLearnt(Additional lesson) { return GetAdditionalData(lesson).asBool(); }

}  // namespace

PlayCourse::PlayCourse() {
    messages_.Listen(message::kTutorialUi, [this](Message m) { MessageReceiverUI(m); });
    messages_.Listen(message::kTutorialSpikeDeath, [this](Message m) { MessageReceiverOther(m); });
    messages_.Listen(message::kTutorialStop, [this](Message) { MessageStopAction(); });
}

bool PlayCourse::init() {
    // Stays hidden until the hand's first animation reports its start.
    setVisible(false);
    return LoadResource() && CreateHandAnimate();
}

bool PlayCourse::LoadResource() {
    return ArmatureDataManager::addFile("course/shouzhidianji3.ExportJson");
}

bool PlayCourse::CreateHandAnimate() {
    hand_ = Armature::create("shouzhidianji3");
    if (!hand_) return false;
    hand_->setPosition(VisibleView::Center());
    addChild(hand_, 0, "armature");
    // Remembered so that `SetCameraMask(false)` can undo the switch to the UI camera.
    worldCamera_ = hand_->getCameraMask();
    hand_->animation().setMovementCallback([this](Armature*, MovementEventType type, const auto&) {
        if (type == MovementEventType::kStart) {
            setVisible(true);
        } else {
            // Every event other than a start ends up here, so the hand disappears when its
            // movement completes, and a looping one hides it at the end of its first round.
            Hide();
        }
    });
    return true;
}

void PlayCourse::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const UniquenessIdentify kind = TriggerKindOf(object.name());
        if (kind == kNone) continue;
        b2Body* trigger = scene_->CreateSBodyWithTMXBoxShape(object);
        SetFilter(trigger, {.category = kTriggerCategory, .mask = category::kRole});
        LetPass(trigger, {Passer::kBoy, Passer::kDog, Passer::kBox});
        // `BeginContact` and `EndContact` recognise a trigger by this value alone.
        RecordOf(trigger).identify = kind;
    }
}

void PlayCourse::BeginContact(b2Contact* contact) {
    if (IsContainBody(contact, kTutorialDog)) {
        // The dog hint needs at least one death on the spikes and is repeated at later contacts
        // until the dog call is marked as learnt.
        if (!IsLearnt(Additional::kDogCallLearnt) && !IsAnimationLocked() && spikeDeaths_ > 0) {
            PlayHandActionForDogPedal();
        }
    } else if (IsContainBody(contact, kTutorialTreasure)) {
        if (!IsLearnt(Additional::kTreasureHintShown) && !IsAnimationLocked()) {
            PlayHandActionForTreasure(GetFixture(contact, kTutorialTreasure)->GetBody());
        }
    } else if (IsContainBody(contact, kTutorialDogCall) && !IsLearnt(Additional::kDogCallLearnt)) {
        // Reaching this trigger marks the lesson as learnt, which silences the dog hint from then
        // on.
        AlterAdditionalData(Additional::kDogCallLearnt, true);
    }
}

void PlayCourse::EndContact(b2Contact* contact) {
    // Leaving the dog trigger cuts the hint short, sparkle included; the treasure hint has no such
    // exit and plays to its end.
    if (!IsContainBody(contact, kTutorialDog) || !IsAnimationLocked()) return;
    hand_->animation().stop();
    Hide();
}

bool PlayCourse::IsAnimationLocked() const { return hand_->animation().isPlaying(); }

void PlayCourse::SetCameraMask(bool ui) {
    if (ui) {
        setCurNodeToUICamera(hand_);
    } else {
        hand_->setCameraMask(worldCamera_);
    }
}

void PlayCourse::PointAt(Vec2 position) {
    // An earlier UI message may have left the hand on the UI camera, where a world position would
    // be wrong.
    SetCameraMask(false);
    hand_->setPosition(position);
    hand_->animation().play("treas");
}

void PlayCourse::PlayHandActionForTreasure(const b2Body* trigger) {
    // A trigger at (500, 300) puts the hand at (598, 220).
    PointAt(PixelPositionOf(trigger) + kHandFromTreasureTrigger);
    // Saved as soon as the hint starts, so it is not given again even if it is interrupted.
    AlterAdditionalData(Additional::kTreasureHintShown, true);
}

void PlayCourse::PlayHandActionForDogPedal() {
    // The sign of the horizontal scale tells which way the boy faces.
    const bool facesRight = boy_->getScaleX() > 0.f;
    PointAt(boy_->getPosition() + (facesRight ? kHandFromBoyFacingRight : kHandFromBoyFacingLeft));
    ParticleForDogPedal(true, hand_->getPosition());
}

void PlayCourse::ParticleForDogPedal(bool show, Vec2 hand) {
    // The old sparkle goes first in either case, so there is at most one. The pointer is weak
    // because the scene holds the node and may drop it earlier.
    if (pedalParticle_) {
        pedalParticle_->setVisible(false);
        pedalParticle_->removeFromParent();
    }
    pedalParticle_ = nullptr;
    if (!show) return;

    ParticleSystem* particle = ParticleSystem::create("config/tanban.plist");
    if (!particle) return;
    particle->setPosition(hand + kParticleFromHand);
    particle->setName("child_01");
    particle->setScaleX(kParticleScaleX);
    particle->settings().life.value = kParticleLifeSeconds;
    // Being a child of the scene, the sparkle is not hidden along with this node, which is why
    // `Hide` removes it separately.
    scene_->addChild(particle);
    pedalParticle_ = particle;
}

void PlayCourse::Hide() {
    setVisible(false);
    ParticleForDogPedal(false);
}

void PlayCourse::MessageReceiverUI(Message payload) {
    // Without this check the dereference below would have no position to read. The value is copied
    // during the call, so the sender's `Vec2` need not outlive it.
    if (payload.empty()) return;
    SetCameraMask(true);
    hand_->setPosition(*static_cast<const Vec2*>(payload.pointer()));
    hand_->animation().play("hand");
}

void PlayCourse::MessageReceiverOther(Message payload) {
    // Other causes of death are ignored. The count just grows, and `BeginContact` merely asks
    // whether it is above zero.
    if (payload.number() == kKilledBySpikes) ++spikeDeaths_;
}

void PlayCourse::MessageStopAction() {
    if (!isVisible()) return;
    hand_->animation().stop();
    Hide();
}

}  // namespace umbrine
