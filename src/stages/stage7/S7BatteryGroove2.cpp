/*
 * Sends two doors off together when the boy touches a trigger, provided that the room's own
 * battery has touched the groove. BeginContact notes the battery through Insert and starts the
 * doors, and Listening sends them back once both have arrived. Only Resetting clears inserted_, so
 * the doors go on working after the battery is pulled out. A reset ends by checking whether the
 * battery still touches the groove, and inserts it again if so.
 */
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

// Keeps the doors behind the battery, which the same parent holds at kBoxZ, 58.
constexpr int kDoorZ = 1;
constexpr float kPushPowerOffset = -10.f;  // 110 pixels a second
constexpr const char* kInsertSound = "sound/Sdc02";

}  // namespace

void S7BatteryGroove2::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "btrig") {
            grooveTrigger_ = AddGrooveTrigger(object, /*mirrored=*/false);
        } else if (name == "door1") {
            door1_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, this, kDoorZ);
            Box2dWorld::FlipShapeY(door1_->GetKinematic(), true);
            door1_->SetEffectName(kDoorSound);
        } else if (name == "door2") {
            door2_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, this, kDoorZ);
            Box2dWorld::FlipShapeX(door2_->GetKinematic(), true);
        } else if (name == "d1trig" && door1_) {
            AddDoorTrigger(doors_, 1, object, *door1_);
        } else if (name == "d2trig" && door2_) {
            AddDoorTrigger(doors_, 2, object, *door2_);
        } else if (name == "light") {
            light_ = AddSceneLamp(object);
        } else if (name == "battery") {
            CreateBattery(object);
        } else if (name == "pillar1" && door1_) {
            doors_.pillars[0] = AddPillar(object, *door1_, {-1.f, -1.f});
        } else if (name == "pillar2" && door2_) {
            doors_.pillars[1] = AddPillar(object, *door2_);
        }
    }
}

void S7BatteryGroove2::CreateBattery(const MapObject& object) {
    battery_ = S7Battery::CreateOnBody(*scene_, object, CreateShapeBody(object, b2_dynamicBody));
    addChild(battery_, kBoxZ);
    battery_->SetEffectName(object.GetString("effect"));
    battery_->SetEffectValume(object.GetFloat("volume"));
    battery_->SetIsFilterKinetic(false);
    // Replaces the offset of 100 that the battery's constructor set.
    battery_->SetPushBoxPowerOffset(kPushPowerOffset);
    battery_->SetRaycastBlock(false);
}

void S7BatteryGroove2::BeginContact(b2Contact* contact) {
    if (!door1_ || !door2_) return;
    const b2Body* boy = boy_->getB2Body();
    // For the sound only the touched trigger's own door has to stand still, whereas starting the
    // doors below needs both at their origin.
    if (doors_.IsBoyOnIdleTrigger(contact, boy)) PlayTriggerSound(inserted_);
    if (battery_ && grooveTrigger_ &&
        IsContainBody(contact, battery_->getB2Body(), grooveTrigger_->GetBody())) {
        // Later touches of the groove repeat the sound but leave the lamps and pillars alone.
        if (!inserted_) Insert();
        Audio3D::play2d(kInsertSound);
    }
    // A touch while either door is away from its origin starts nothing and is not remembered: the
    // boy has to touch a trigger again once both are back.
    if (inserted_ && doors_.IsBoyOnTrigger(contact, boy) && door1_->IsReachedOriginal() &&
        door2_->IsReachedOriginal()) {
        door1_->ForceForward();
        door2_->ForceForward();
        doors_.SetLamps(kLampGreen);
    }
}

// Makes no sound itself, because Resetting also calls it for a battery that is already in place.
void S7BatteryGroove2::Insert() {
    inserted_ = true;
    if (light_) LoadLightingFrame(light_, kLampGreen);
    doors_.SetLamps(kLampGreen);
    doors_.SetPillars(true);
}

void S7BatteryGroove2::Listening(float dt) {
    if (!door1_ || !door2_) return;
    door1_->Listening(dt);
    door2_->Listening(dt);
    // If door 1 needs 2 seconds and door 2 needs 3, door 1 stands at its end for a second before
    // both turn back.
    if (door1_->IsReachedDestination() && door2_->IsReachedDestination()) {
        door1_->ForceBackward();
        door2_->ForceBackward();
    }
}

void S7BatteryGroove2::Resetting(const ReviveArgs& args) {
    for (KinematicPingPong* door : {door1_, door2_}) {
        if (door) door->Resetting(args);
    }
    // Each trigger is a body of its own, pinned to its door, so it goes back to its saved place
    // along with the door.
    for (b2Body* trigger : doors_.triggers) {
        if (trigger) RestAtResetTransform(trigger);
    }
    inserted_ = false;
    for (ExtendSprite* lamp : doors_.lamps) {
        if (lamp) ShowFirstFrame(lamp);
    }
    doors_.SetPillars(false);
    // Its contact with the groove began before the reset and does not begin again while it stays,
    // so without this the doors would be dead until the battery was pulled out and pushed back.
    if (battery_ && grooveTrigger_ &&
        IsAnyBodyTouched(battery_->getB2Body(), std::vector{grooveTrigger_->GetBody()})) {
        // Has to come after the steps above, which clear inserted_ and put out the lamps and
        // pillars that this sets again.
        Insert();
    }
}

}  // namespace umbrine
