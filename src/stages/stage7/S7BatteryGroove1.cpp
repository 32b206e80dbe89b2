/*
 * Runs a room of two doors through three phases: groove closed, groove open, battery inserted.
 * OpenBatteryGroove sets opened_ and starts the lamps blinking, and the battery's contact with the
 * groove trigger then leads to Insert. From there the boy's touch on either door trigger sends
 * both doors off in BeginContact, and Listening sends them back once both have arrived. While the
 * groove is open but empty, a touch only dips door 2, and EndContact moves it on again.
 */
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

// Door 1 is added at 0, so door 2 is drawn in front of it.
constexpr int kDoor2Z = 10;
constexpr const char* kInsertSound = "sound/Sdc02";

}  // namespace

void S7BatteryGroove1::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "btrig") {
            grooveTrigger_ = AddGrooveTrigger(object);
        } else if (name == "door1") {
            door1_ = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            door1_->SetEffectName(kDoorSound);
        } else if (name == "door2") {
            CreateDoor2(object);
        } else if (name == "d1trig" && door1_) {
            AddDoorTrigger(doors_, 1, object, *door1_);
        } else if (name == "d2trig" && door2_) {
            AddDoorTrigger(doors_, 2, object, *door2_);
            // The door leaves for its resting station only after the trigger is pinned and the
            // lamp placed, because the lamp's place on the door is worked out for a door at its
            // origin.
            door2_->ForceToPoint(kResting);
        } else if (name == "groove1" || name == "groove2") {
            auto* groove = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            Box2dWorld::FlipShapeX(groove->GetKinematic(), true);
            (name == "groove1" ? groove1_ : groove2_) = groove;
        } else if (name == "light1" || name == "light2") {
            (name == "light1" ? light1_ : light2_) = AddSceneLamp(object);
        } else if (name == "pillar1" && door1_) {
            doors_.pillars[0] = AddPillar(object, *door1_, {-1.f, -1.f});
        } else if (name == "pillar2" && door2_) {
            doors_.pillars[1] = AddPillar(object, *door2_);
        }
    }
}

void S7BatteryGroove1::CreateDoor2(const MapObject& object) {
    door2_ = AddDoor<KinematicStepIn>(object, Kind::kKinematic, this, kDoor2Z);
    // The order of the two matters: the door is later sent to its stations, and asked for them, by
    // the numbers in Station.
    door2_->PushBackPath(object.GetFloat("skewOne"));
    door2_->PushBackPath(object.GetFloat("skewTwo"));
    Box2dWorld::FlipShapeX(door2_->GetKinematic(), true);
}

void S7BatteryGroove1::OpenBatteryGroove(bool open) {
    if (!open || !groove1_ || groove1_->IsActivity()) return;
    // A groove that is already away from its origin is not started again; only opened_ is set.
    if (groove1_->IsReachedOriginal()) {
        groove1_->ForceForward();
        for (ExtendSprite* lamp : {light1_, doors_.lamps[0], doors_.lamps[1]}) {
            if (!lamp) continue;
            // Ends a blink that is already running, so that two do not overlap. The new one waits
            // 2 seconds and then blinks twice in 0.5, a cycle of 2.5 seconds.
            lamp->stopAllActions();
            LoadLightingFrame(lamp, kLampGreen);
            lamp->runAction(GetLampBlink());
        }
        doors_.SetPillars(true);
    }
    opened_ = true;
}

bool S7BatteryGroove1::IsBoyOnTrigger(b2Contact* contact) const {
    return doors_.IsBoyOnTrigger(contact, boy_->getB2Body());
}

bool S7BatteryGroove1::AreDoorsIdle() const {
    return door1_ && door2_ && !door1_->IsActivity() && !door2_->IsActivity();
}

void S7BatteryGroove1::Insert() {
    if (!inserted_) {
        inserted_ = true;
        for (ExtendSprite* lamp : {light1_, doors_.lamps[0], doors_.lamps[1]}) {
            if (!lamp) continue;
            lamp->stopAllActions();
            // The blink just stopped may have been in its hidden half.
            lamp->setVisible(true);
        }
        if (light1_ && light1_->getTag() != kLampGreen) LoadLightingFrame(light1_, kLampGreen);
        if (doors_.lamps[0] && doors_.lamps[0]->getTag() != kLampRed) doors_.SetLamps(kLampGreen);
    }
    Audio3D::play2d(kInsertSound);
}

void S7BatteryGroove1::BeginContact(b2Contact* contact) {
    const bool boyOnTrigger = IsBoyOnTrigger(contact);
    // Comes before the test of opened_, so that the triggers still answer, with the dead sound,
    // while the groove is closed.
    if (boyOnTrigger && AreDoorsIdle()) PlayTriggerSound(inserted_);
    if (!opened_ || !door1_ || !door2_) return;

    // Looked up by name at each contact, since this trap does not hold the battery itself and the
    // lookup may find none.
    const S7Battery* battery = GetBattery(S7BatteryPopup::kBatteryName);
    if (battery && grooveTrigger_ &&
        IsContainBody(contact, battery->getB2Body(), grooveTrigger_->GetBody())) {
        Insert();
    }
    if (!inserted_) {
        // The flag allows one dip per visit: the touch sends door 2 to station 0, and the boy's
        // leaving clears the flag and moves the door on to station 1.
        if (!stepPending_ && !door1_->IsActivity() && boyOnTrigger) {
            stepPending_ = true;
            door2_->ForceToBegin();
        }
    } else if (door1_->IsReachedOriginal() && boyOnTrigger) {
        door1_->ForceForward();
        door2_->ForceToEnd();
        if (doors_.lamps[0] && doors_.lamps[0]->getTag() != kLampGreen) {
            doors_.SetLamps(kLampGreen);
        }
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
    // The door that arrives first waits here for the other, so that both turn back together.
    if (door1_ && door2_ && door1_->IsReachedDestination() && door2_->GetPathindex() == kOpen &&
        AreDoorsIdle()) {
        door1_->ForceBackward();
        door2_->ForceToBegin();
    }
}

void S7BatteryGroove1::Resetting(const ReviveArgs& args) {
    if (door1_) door1_->Resetting(args);
    // The trigger is pinned to the door, so both ends of the pin have to go back together.
    if (doors_.triggers[0]) RestAtResetTransform(doors_.triggers[0]);
    if (door2_) {
        door2_->Resetting(args);
        if (doors_.triggers[1]) RestAtResetTransform(doors_.triggers[1]);
        // Follows the trigger's return, in the same order as Configure: first the saved place,
        // then the move to the resting station.
        door2_->ForceToPoint(kResting);
    }
    inserted_ = false;
    if (light1_) {
        light1_->stopAllActions();
        LoadLightingFrame(light1_, kLampRed);
        light1_->setVisible(true);
    }
    for (ExtendSprite* pillar : doors_.pillars) {
        if (!pillar) continue;
        LoadLightingPillar(pillar, false);
        pillar->setVisible(true);
    }
    for (KinematicPingPong* groove : {groove1_, groove2_}) {
        if (groove) groove->Resetting(args);
    }
    // Left set, the flag would block the next dip.
    stepPending_ = false;
}

void S7BatteryGroove1::Breaking(const ReviveArgs&) { OpenBatteryGroove(true); }

}  // namespace umbrine
