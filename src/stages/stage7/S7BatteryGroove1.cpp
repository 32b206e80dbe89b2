#include "stages/stage7/S7BatteryGroove1.h"

#include <string>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryPopup.h"

namespace umbrine {
namespace {

using Kind = KinematicBase::Kind;

constexpr int kDoor2Z = 10;
constexpr const char* kDoorSound = "sound/7Szdm01";
constexpr const char* kTriggerLiveSound = "sound/7Szdm04";
constexpr const char* kTriggerDeadSound = "sound/7Szdm03";
constexpr const char* kInsertSound = "sound/Sdc02";

}  // namespace

void S7BatteryGroove1::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "btrig") {
            grooveTrigger_ = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            LetPass(grooveTrigger_->GetBody(), {Passer::kBox, Passer::kDog, Passer::kRoad});
            Box2dWorld::FlipShapeX(grooveTrigger_->GetKinematic(), true);
        } else if (name == "door1") {
            door1_ = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            door1_->SetEffectName(kDoorSound);
        } else if (name == "door2") {
            CreateDoor2(object);
        } else if (name == "d1trig" && door1_) {
            CreateDoorTrigger(object, 1);
        } else if (name == "d2trig" && door2_) {
            CreateDoorTrigger(object, 2);
            door2_->ForceToPoint(kResting);
        } else if (name == "groove1" || name == "groove2") {
            auto* groove = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            Box2dWorld::FlipShapeX(groove->GetKinematic(), true);
            (name == "groove1" ? groove1_ : groove2_) = groove;
        } else if (name == "light1" || name == "light2") {
            (name == "light1" ? light1_ : light2_) = AddSceneLamp(object);
        } else if (name == "pillar1" && door1_) {
            pillar1_ = AddPillar(object, *door1_, {-1.f, -1.f});
        } else if (name == "pillar2" && door2_) {
            pillar2_ = AddPillar(object, *door2_);
        }
    }
}

void S7BatteryGroove1::CreateDoor2(const MapObject& object) {
    door2_ = AddDoor<KinematicStepIn>(object, Kind::kKinematic, this, kDoor2Z);
    door2_->PushBackPath(object.GetFloat("skewOne"));
    door2_->PushBackPath(object.GetFloat("skewTwo"));
    Box2dWorld::FlipShapeX(door2_->GetKinematic(), true);
}

void S7BatteryGroove1::CreateDoorTrigger(const MapObject& object, int number) {
    const KinematicBase& door = number == 1 ? static_cast<const KinematicBase&>(*door1_) : *door2_;
    (number == 1 ? trigger1_ : trigger2_) = S7BaseTrap::CreateDoorTrigger(object, door);
    (number == 1 ? doorLamp1_ : doorLamp2_) = AddDoorLamp(object, door);
}

b2Body* S7BatteryGroove1::GetGrooveTrigger() const {
    return grooveTrigger_ ? grooveTrigger_->GetBody() : nullptr;
}

void S7BatteryGroove1::SetDoorLamps(int frame) const {
    for (ExtendSprite* lamp : {doorLamp1_, doorLamp2_}) {
        if (lamp) LoadLightingFrame(lamp, frame);
    }
}

void S7BatteryGroove1::OpenBatteryGroove(bool open) {
    if (!open || !groove1_ || groove1_->IsActivity()) return;
    if (groove1_->IsReachedOriginal()) {
        groove1_->ForceForward();
        for (ExtendSprite* lamp : {light1_, doorLamp1_, doorLamp2_}) {
            if (!lamp) continue;
            lamp->stopAllActions();
            LoadLightingFrame(lamp, kLampGreen);
            lamp->runAction(GetLampBlink());
        }
        for (ExtendSprite* pillar : {pillar1_, pillar2_}) {
            if (pillar) LoadLightingPillar(pillar, true);
        }
    }
    opened_ = true;
}

bool S7BatteryGroove1::IsBoyOnTrigger(b2Contact* contact) const {
    const b2Body* boy = boy_->getB2Body();
    return (trigger1_ && IsContainBody(contact, boy, trigger1_)) ||
           (trigger2_ && IsContainBody(contact, boy, trigger2_));
}

bool S7BatteryGroove1::AreDoorsIdle() const {
    return door1_ && door2_ && !door1_->IsActivity() && !door2_->IsActivity();
}

void S7BatteryGroove1::Insert() {
    if (!inserted_) {
        inserted_ = true;
        for (ExtendSprite* lamp : {light1_, doorLamp1_, doorLamp2_}) {
            if (!lamp) continue;
            lamp->stopAllActions();
            lamp->setVisible(true);
        }
        if (light1_ && light1_->getTag() != kLampGreen) LoadLightingFrame(light1_, kLampGreen);
        if (doorLamp1_ && doorLamp1_->getTag() != kLampRed) SetDoorLamps(kLampGreen);
    }
    Audio3D::play2d(kInsertSound);
}

void S7BatteryGroove1::BeginContact(b2Contact* contact) {
    const bool boyOnTrigger = IsBoyOnTrigger(contact);
    if (boyOnTrigger && AreDoorsIdle()) {
        if (inserted_) {
            Audio3D::play2d(kTriggerLiveSound);
        } else {
            Audio3D::PlayAudio(kTriggerDeadSound);
        }
    }
    if (!opened_ || !door1_ || !door2_) return;

    const S7Battery* battery = GetBattery(S7BatteryPopup::kBatteryName);
    if (battery && grooveTrigger_ &&
        IsContainBody(contact, battery->getB2Body(), grooveTrigger_->GetBody())) {
        Insert();
    }
    if (!inserted_) {
        if (!stepPending_ && !door1_->IsActivity() && boyOnTrigger) {
            stepPending_ = true;
            door2_->ForceToBegin();
        }
    } else if (door1_->IsReachedOriginal() && boyOnTrigger) {
        door1_->ForceForward();
        door2_->ForceToEnd();
        if (doorLamp1_ && doorLamp1_->getTag() != kLampGreen) SetDoorLamps(kLampGreen);
    }
}

void S7BatteryGroove1::EndContact(b2Contact* contact) {
    if (!opened_ || inserted_ || !stepPending_ || !door1_ || door1_->IsActivity()) return;
    if (!IsBoyOnTrigger(contact)) return;
    stepPending_ = false;
    door2_->ForceForwarkToNext();
}

void S7BatteryGroove1::Listening(float dt) {
    for (KinematicBase* mover :
         std::initializer_list<KinematicBase*>{door1_, door2_, groove1_, groove2_}) {
        if (mover) mover->Listening(dt);
    }
    if (door1_ && door2_ && door1_->IsReachedDestination() && door2_->GetPathindex() == kOpen &&
        AreDoorsIdle()) {
        door1_->ForceBackward();
        door2_->ForceToBegin();
    }
}

void S7BatteryGroove1::Resetting(const ReviveArgs& args) {
    if (door1_) door1_->Resetting(args);
    if (trigger1_) RestAtResetTransform(trigger1_);
    if (door2_) {
        door2_->Resetting(args);
        if (trigger2_) RestAtResetTransform(trigger2_);
        door2_->ForceToPoint(kResting);
    }
    inserted_ = false;
    if (light1_) {
        light1_->stopAllActions();
        LoadLightingFrame(light1_, kLampRed);
        light1_->setVisible(true);
    }
    for (ExtendSprite* pillar : {pillar1_, pillar2_}) {
        if (!pillar) continue;
        LoadLightingPillar(pillar, false);
        pillar->setVisible(true);
    }
    for (KinematicPingPong* groove : {groove1_, groove2_}) {
        if (groove) groove->Resetting(args);
    }
    stepPending_ = false;
}

void S7BatteryGroove1::Breaking(const ReviveArgs&) { OpenBatteryGroove(true); }

}  // namespace umbrine
