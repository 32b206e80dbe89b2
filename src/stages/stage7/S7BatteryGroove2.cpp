#include "stages/stage7/S7BatteryGroove2.h"

#include <string>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage7/S7Battery.h"

namespace umbrine {
namespace {

using Kind = KinematicBase::Kind;

constexpr int kDoorZ = 1;
constexpr float kPushPowerOffset = -10.f;  // 110 pixels a second
constexpr const char* kDoorSound = "sound/7Szdm01";
constexpr const char* kTriggerLiveSound = "sound/7Szdm04";
constexpr const char* kTriggerDeadSound = "sound/7Szdm03";
constexpr const char* kInsertSound = "sound/Sdc02";

}  // namespace

void S7BatteryGroove2::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "btrig") {
            grooveTrigger_ = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            LetPass(grooveTrigger_->GetBody(), {Passer::kBox, Passer::kDog, Passer::kRoad});
        } else if (name == "door1") {
            door1_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, this, kDoorZ);
            Box2dWorld::FlipShapeY(door1_->GetKinematic(), true);
            door1_->SetEffectName(kDoorSound);
        } else if (name == "door2") {
            door2_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, this, kDoorZ);
            Box2dWorld::FlipShapeX(door2_->GetKinematic(), true);
        } else if (name == "d1trig" && door1_) {
            CreateDoorTrigger(object, 1);
        } else if (name == "d2trig" && door2_) {
            CreateDoorTrigger(object, 2);
        } else if (name == "light") {
            light_ = AddSceneLamp(object);
        } else if (name == "battery") {
            CreateBattery(object);
        } else if (name == "pillar1" && door1_) {
            pillar1_ = AddPillar(object, *door1_, {-1.f, -1.f});
        } else if (name == "pillar2" && door2_) {
            pillar2_ = AddPillar(object, *door2_);
        }
    }
}

void S7BatteryGroove2::CreateBattery(const MapObject& object) {
    battery_ = S7Battery::CreateOnBody(*scene_, object, CreateShapeBody(object, b2_dynamicBody));
    addChild(battery_, kBoxZ);
    battery_->SetEffectName(object.GetString("effect"));
    battery_->SetEffectValume(object.GetFloat("volume"));
    battery_->SetIsFilterKinetic(false);
    battery_->SetPushBoxPowerOffset(kPushPowerOffset);
    battery_->SetRaycastBlock(false);
}

void S7BatteryGroove2::CreateDoorTrigger(const MapObject& object, int number) {
    const KinematicPingPong& door = *GetDoor(number);
    (number == 1 ? trigger1_ : trigger2_) = S7BaseTrap::CreateDoorTrigger(object, door);
    (number == 1 ? doorLamp1_ : doorLamp2_) = AddDoorLamp(object, door);
}

b2Body* S7BatteryGroove2::GetGrooveTrigger() const {
    return grooveTrigger_ ? grooveTrigger_->GetBody() : nullptr;
}

void S7BatteryGroove2::SetDoorLamps(int frame) const {
    for (ExtendSprite* lamp : {doorLamp1_, doorLamp2_}) {
        if (lamp) LoadLightingFrame(lamp, frame);
    }
}

void S7BatteryGroove2::PlayTriggerSound(b2Contact* contact) const {
    const b2Body* boy = boy_->getB2Body();
    const bool idleTrigger =
        (trigger1_ && IsContainBody(contact, boy, trigger1_) && !door1_->IsActivity()) ||
        (trigger2_ && IsContainBody(contact, boy, trigger2_) && !door2_->IsActivity());
    if (!idleTrigger) return;
    if (inserted_) {
        Audio3D::play2d(kTriggerLiveSound);
    } else {
        Audio3D::PlayAudio(kTriggerDeadSound);
    }
}

void S7BatteryGroove2::BeginContact(b2Contact* contact) {
    if (!door1_ || !door2_) return;
    PlayTriggerSound(contact);
    if (battery_ && grooveTrigger_ &&
        IsContainBody(contact, battery_->getB2Body(), grooveTrigger_->GetBody())) {
        if (!inserted_) Insert();
        Audio3D::play2d(kInsertSound);
    }
    const b2Body* boy = boy_->getB2Body();
    const bool boyOnTrigger = (trigger1_ && IsContainBody(contact, boy, trigger1_)) ||
                              (trigger2_ && IsContainBody(contact, boy, trigger2_));
    if (inserted_ && boyOnTrigger && door1_->IsReachedOriginal() && door2_->IsReachedOriginal()) {
        door1_->ForceForward();
        door2_->ForceForward();
        SetDoorLamps(kLampGreen);
    }
}

void S7BatteryGroove2::Insert() {
    inserted_ = true;
    if (light_) LoadLightingFrame(light_, kLampGreen);
    SetDoorLamps(kLampGreen);
    for (ExtendSprite* pillar : {pillar1_, pillar2_}) {
        if (pillar) LoadLightingPillar(pillar, true);
    }
}

void S7BatteryGroove2::Listening(float dt) {
    if (!door1_ || !door2_) return;
    door1_->Listening(dt);
    door2_->Listening(dt);
    if (door1_->IsReachedDestination() && door2_->IsReachedDestination()) {
        door1_->ForceBackward();
        door2_->ForceBackward();
    }
}

void S7BatteryGroove2::Resetting(const ReviveArgs& args) {
    for (KinematicPingPong* door : {door1_, door2_}) {
        if (door) door->Resetting(args);
    }
    for (b2Body* trigger : {trigger1_, trigger2_}) {
        if (trigger) RestAtResetTransform(trigger);
    }
    inserted_ = false;
    for (ExtendSprite* lamp : {doorLamp1_, doorLamp2_}) {
        if (lamp) ShowFirstFrame(lamp);
    }
    for (ExtendSprite* pillar : {pillar1_, pillar2_}) {
        if (pillar) LoadLightingPillar(pillar, false);
    }
    // Its contact with the groove began before the reset and does not begin again while it stays,
    // so without this the doors would be dead until the battery was pulled out and pushed back.
    if (battery_ && grooveTrigger_ &&
        IsAnyBodyTouched(battery_->getB2Body(), std::vector{grooveTrigger_->GetBody()})) {
        Insert();
    }
}

}  // namespace umbrine
