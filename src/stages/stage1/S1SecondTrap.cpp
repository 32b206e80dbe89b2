/*
 * Lowers a row of spikes while their plate is held, and has the boy die if he touches their zone
 * while it is not. The plate decides, not the picture: the sensor body stays put while MoveSpikes
 * slides the drawn spikes, with state_ recording where they are heading. Impale and Breaking shoot
 * them up and disable the trap; Resetting arms it again.
 */
#include "stages/stage1/S1SecondTrap.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

// Shares of the visible height.
constexpr float kRestLift = 0.03f;
constexpr float kUnevenness = 0.01f;
constexpr float kStroke = 0.1f;

constexpr float kSpikeDepthPixels = 70.f;
constexpr float kShootSeconds = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kDogCallId = 0;
constexpr int kOneDeath = 1;

}  // namespace

void S1SecondTrap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "_step") {
            CreatePedal(object);
        } else if (object.name() == "_stab") {
            CreateSpikes(object);
        }
    }
}

void S1SecondTrap::CreatePedal(const MapObject& object) {
    pedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
}

void S1SecondTrap::CreateSpikes(const MapObject& object) {
    const int count = object.GetCount("type");
    // Without spikes neither the node nor the sensor body exists, and the trap is reduced to its
    // plate.
    if (count < 1) return;
    // The spikes lie a quarter of the object's size below and to the left of it.
    const Vec2 quarter(object.width() / 4, object.height() / 4);
    // For an object at (400, 200) sized 80 by 40, the quarter is (20, 10): the zone is laid around
    // (420, 210), and at a visible height of 640 the spikes rest at (380, 209.2).
    CreateSpikeBody(Rect::around(object.origin() + quarter, object.size()));

    restPosition_ = object.origin() - quarter + Vec2(0.f, kRestLift * g_VisibleSize.height);
    spikes_ = make<Node>();
    spikes_->setPosition(restPosition_);
    scene_->addChild(spikes_, stage_z::kTrap);

    for (int i = 0; i < count; ++i) {
        auto* spike = make<Sprite>();
        spike->setSpriteFrame(object.GetString("sprite_filename"));
        spike->setAnchorPoint(kAnchorMiddleBottom);
        const float lift = random::unit() * kUnevenness * g_VisibleSize.height;
        // The feet sit 70 pixels under the node, less a random lift of up to 1% of the visible
        // height that keeps the row uneven.
        spike->setPosition(i * object.width() / count, lift - kSpikeDepthPixels);
        spikes_->addChild(spike);
    }
}

void S1SecondTrap::CreateSpikeBody(const Rect& zone) {
    spikeBody_ =
        scene_->CreateBoxBody(zone, {.sensor = true, .fixedRotation = true, .gravityScale = 0.f});
    RecordOf(spikeBody_).identify = UniquenessIdentify::kSpike;
    SaveResetTransform(spikeBody_);
}

void S1SecondTrap::Listening(float dt) { pedal_->Listening(dt); }

void S1SecondTrap::BeginContact(b2Contact* contact) {
    pedal_->BeginContact(contact, true);
    if (pedal_->IsPressed()) {
        // Checking the state keeps later contacts during the same press from restarting the slide.
        if (state_ == SpikeState::kAtRest) HideShoot();
    } else if (IsContainBody(contact, UniquenessIdentify::kBoy, UniquenessIdentify::kSpike)) {
        Impale();
    }
}

void S1SecondTrap::EndContact(b2Contact* contact) {
    pedal_->EndContact(contact, true);
    // Spikes that have shot up are left alone when the plate is let go.
    if (!pedal_->IsPressed() && state_ == SpikeState::kLowered) ShootRevert();
}

void S1SecondTrap::Impale() {
    ShootArrow();
    boy_->Dead(RoleDeadReason::kPierced, /*force=*/false);
    SetTrapEnable(false);
    SendMessageToCourse();
    Audio3D::PlayAudio("sound/1Sdc01");
}

void S1SecondTrap::ShootArrow() { MoveSpikes(SpikeState::kShotUp, kStroke, kShootSeconds); }

void S1SecondTrap::ShootRevert() { MoveSpikes(SpikeState::kAtRest, 0.f, kSlideSeconds); }

void S1SecondTrap::HideShoot() { MoveSpikes(SpikeState::kLowered, -kStroke, kSlideSeconds); }

void S1SecondTrap::MoveSpikes(SpikeState state, float rise, float seconds) {
    state_ = state;
    if (!spikes_) return;
    spikes_->stopAllActions();
    // The target is counted from the rest position, so a move that cuts another short adds no
    // drift; at a height of 640 the stroke is 64 pixels.
    spikes_->runAction(
        act::moveTo(seconds, restPosition_ + Vec2(0.f, rise * g_VisibleSize.height)));
}

void S1SecondTrap::SendMessageToCourse() { SendMessage(message::kTutorialSpikeDeath, kOneDeath); }

void S1SecondTrap::PlayMusicEffect() { Audio3D::PlayAudio("sound/1Sjgcj02"); }

void S1SecondTrap::Breaking(const ReviveArgs&) {
    ShootArrow();
    SetTrapEnable(false);
    PlayMusicEffect();
}

void S1SecondTrap::Resetting(const ReviveArgs& args) {
    // Node and body are made together, so one check covers both.
    if (spikes_) {
        RestAtResetTransform(spikeBody_);
        spikes_->setPosition(restPosition_);
    }
    boy_->SetCallEnable(kDogCallId, true);
    SetTrapEnable(true);
    state_ = SpikeState::kAtRest;
    pedal_->Resetting(args);
}

}  // namespace umbrine
