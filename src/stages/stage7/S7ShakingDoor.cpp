/*
 * Opens a door when the boy touches its trigger, and from then on fades the masks by his distance.
 * Configure() builds the parts, BeginContact() starts Open(), and Listening() moves the door and,
 * once solved_ is set, the masks. Resetting() and Breaking() put the same parts into the closed
 * and the opened state.
 */
#include "stages/stage7/S7ShakingDoor.h"

#include <cstdint>

#include "engine/actions/Actions.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"

namespace umbrine {
namespace {

constexpr const char* kOpenSound = "sound/7Szdm04";
constexpr const char* kGrindSound = "sound/7Szdm02";
constexpr const char* kAlreadyOpenSound = "sound/7Szdm03";

}  // namespace

void S7ShakingDoor::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        // The door's object has to come before the trigger and the pillar in the group, since both
        // are built from door_ and are passed over while it is null.
        if (name == "door") {
            CreateDoor(object);
        } else if (name == "trigger" && door_) {
            CreateDoorTrigger(object);
        } else if (name == "mask") {
            CreateBleckSprite(object);
        } else if (name == "pillar" && door_) {
            CreateLampPillar(object);
        }
    }
    CreateDustPlayer(group);
}

void S7ShakingDoor::CreateDoor(const MapObject& object) {
    door_ = AddDoor<KinematicPingPong>(object, KinematicBase::Kind::kStaticWhileIdle);
}

// Sets trigger and lamp together, so wherever trigger_ is set, lamp_ is too; Open() counts on
// that.
void S7ShakingDoor::CreateDoorTrigger(const MapObject& object) {
    trigger_ = S7BaseTrap::CreateDoorTrigger(object, *door_);
    lamp_ = AddDoorLamp(object, *door_);
    lamp_->runAction(GetLampBlink());
}

void S7ShakingDoor::CreateBleckSprite(const MapObject& object) {
    ExtendSprite* sprite = ExtendSprite::createAt(object.center(), object.GetString("type"));
    sprite->setScale(object.GetFloat("scaleX"), object.GetFloat("scaleY"));
    sprite->setOpacity(static_cast<std::uint8_t>(object.GetInt("opacity")));
    scene_->addChild(sprite, kLampZ);
    masks_.push_back({sprite, static_cast<float>(sprite->getOpacity()), object.GetFloat("maxO"),
                      object.GetFloat("minO")});
}

void S7ShakingDoor::CreateLampPillar(const MapObject& object) {
    pillar_ = AddPillar(object, *door_);
}

void S7ShakingDoor::CreateDustPlayer(const ObjectGroup& group) { dust_ = AddDustPlayer(group); }

// The distance in pixels serves directly as the opacity, so a mask clears as the boy comes nearer.
// With limits of 50 and 250, a distance of 180.6 gives opacity 180; at 40 or 300 the mask keeps
// its last value.
void S7ShakingDoor::Listening(float dt) {
    if (door_) door_->Listening(dt);
    if (!solved_) return;
    for (Mask& mask : masks_) {
        const float distance = boy_->getPosition().distance(mask.sprite->getPosition());
        mask.value = distance;
        if (distance < mask.maximum && distance > mask.minimum &&
            distance != static_cast<float>(mask.sprite->getOpacity())) {
            mask.sprite->setOpacity(static_cast<std::uint8_t>(static_cast<unsigned>(distance)));
        }
    }
}

void S7ShakingDoor::BeginContact(b2Contact* contact) {
    if (!door_) return;
    if (trigger_ && IsContainBody(contact, boy_->getB2Body(), trigger_)) {
        // Only a door at its starting place opens; otherwise the touch just plays a sound.
        if (door_->IsReachedOriginal()) {
            Open();
        } else {
            Audio3D::play2d(kAlreadyOpenSound);
        }
    }
    // The first touch of a box on the door raises the dust, once until the next reset.
    if (!dusted_ && IsContainBody(contact, UniquenessIdentify::kBox) &&
        IsContainBody(contact, door_->GetBody())) {
        dusted_ = true;
        if (dust_) dust_->PlayingDust(true);
    }
}

void S7ShakingDoor::Open() {
    door_->ForceForward();
    g_TrapVector[TrapFlag::kShakingDoorOpen] = true;
    if (MainCamera* camera = scene_->GetMainCamera()) camera->CameraShake();
    // The lamp turns red after a delay. The action runs on this node, so that Resetting() can
    // cancel it with stopAllActions().
    runAction(act::after(kLampDelaySeconds, [this] {
        lamp_->stopAllActions();
        LoadLightingFrame(lamp_, kLampRed);
        lamp_->setVisible(true);
        if (pillar_) LoadLightingPillar(pillar_, false);
    }));
    solved_ = true;
    Audio3D::play2d(kOpenSound);
    Audio3D::play2d(kGrindSound);
}

void S7ShakingDoor::Resetting(const ReviveArgs& args) {
    dusted_ = false;
    solved_ = false;
    stopAllActions();  // a lamp that is about to turn red stays as it is reset
    if (!door_) return;
    door_->Resetting(args);
    if (trigger_) RestAtResetTransform(trigger_);
    g_TrapVector[TrapFlag::kShakingDoorOpen] = false;
    if (lamp_) {
        ShowFirstFrame(lamp_);
        // The old blink ends before a new one starts, so that two never run on the lamp at once.
        lamp_->stopAllActions();
        lamp_->setVisible(true);
        lamp_->runAction(GetLampBlink());
    }
    if (pillar_) LoadLightingPillar(pillar_, true);
}

// Goes to the opened state without the sounds, the camera shake or the lamp's delay. solved_ lets
// the masks follow the boy from the next Listening() on.
void S7ShakingDoor::Breaking(const ReviveArgs&) {
    solved_ = true;
    if (!door_) return;
    door_->ForceForward();
    if (lamp_) LoadLightingFrame(lamp_, kLampRed);
    if (pillar_) LoadLightingPillar(pillar_, false);
}

}  // namespace umbrine
