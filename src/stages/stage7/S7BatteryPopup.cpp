/*
 * Builds the chapter's battery inside its groove and registers it under kBatteryName, the name by
 * which S7BatteryLaser finds it. Listening moves the groove and its trigger each frame, while
 * BeginContact waits for a box on the trigger and then sends both off once. Resetting has two
 * independent parts, chosen by the keys in its arguments: one restores the trap, the other places
 * the battery for the checkpoint. The flag kBatteryPoppedUp follows the groove through both the
 * opening and the reset.
 */
#include "stages/stage7/S7BatteryPopup.h"

#include "app/Controller.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "scene/BaseScene.h"
#include "stages/stage7/ReviveBatteryStateInfo.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryLamp.h"

namespace umbrine {
namespace {

constexpr float kPushPowerOffset = -10.f;  // 110 pixels a second
constexpr float kCrushTolerance = 15.f;
constexpr const char* kChargeSound = "sound/7Sdccd01";
constexpr const char* kLandingSounds[] = {"sound/Sdcld01", "sound/Sdcld02"};

}  // namespace

void S7BatteryPopup::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "battery") {
            CreateBattery(object);
        } else if (name == "groove") {
            groove_ = CreateMover(object);
        } else if (name == "trigger") {
            trigger_ = CreateMover(object);
        } else if (name == "light0") {
            light0_ = AddSceneLamp(object);
        } else if (name == "light1") {
            light1_ = AddSceneLamp(object);
            light1_->runAction(GetLampBlink());
        }
    }
    dust_ = AddDustPlayer(group);
}

void S7BatteryPopup::CreateBattery(const MapObject& object) {
    battery_ = S7Battery::CreateOnBody(*scene_, object, CreateShapeBody(object, b2_dynamicBody));
    addChild(battery_, kBoxZ, kBatteryName);
    battery_->SetEffectName(object.GetString("effect"));
    battery_->SetEffectValume(object.GetFloat("volume"));
    // The same name serves as the node's name and as the key for GetBattery, so a change has to go
    // through kBatteryName to reach S7BatteryLaser too.
    PushBackBattery(kBatteryName, battery_);
    battery_->SetIsFilterKinetic(false);
    battery_->SetPushBoxPowerOffset(kPushPowerOffset);
    battery_->SetRaycastBlock(false);
    RecordOf(battery_->getB2Body()).crushTolerance = kCrushTolerance;
    for (const char* sound : kLandingSounds) battery_->AddDropEffect(sound);
    battery_->AddDropEffects(object);
    battery_->SetChargeEffect(kChargeSound);
}

KinematicPingPong* S7BatteryPopup::CreateMover(const MapObject& object) {
    return AddDoor<KinematicPingPong>(object, KinematicBase::Kind::kKinematic);
}

void S7BatteryPopup::Listening(float dt) {
    if (groove_) groove_->Listening(dt);
    if (trigger_) trigger_->Listening(dt);
}

// Needs both bodies in one contact: the trigger and "IDBox1" or "IDBox2". A box that isn't found
// is skipped, so one of them is enough.
bool S7BatteryPopup::IsBoxOnTrigger(b2Contact* contact) const {
    if (!trigger_ || !IsContainBody(contact, trigger_->GetBody())) return false;
    for (const char* name : {"IDBox1", "IDBox2"}) {
        const SquareBox* box = GetBox(name);
        if (box && IsContainBody(contact, box->getB2Body())) return true;
    }
    return false;
}

// The groove's starting position acts as the guard: once it has moved off, further contacts change
// nothing until it is back there.
void S7BatteryPopup::BeginContact(b2Contact* contact) {
    if (!groove_ || !groove_->IsReachedOriginal() || !IsBoxOnTrigger(contact)) return;
    groove_->ForceForward();
    trigger_->ForceForward();
    for (ExtendSprite* light : {light0_, light1_}) light->stopAllActions();
    LoadLightingFrame(light0_, kLampGreen);
    LoadLightingFrame(light1_, kLampRed);
    // Stopping the blink can leave this lamp hidden, so it is shown explicitly.
    light1_->setVisible(true);
    g_TrapVector[TrapFlag::kBatteryPoppedUp] = true;
    if (dust_) dust_->PlayingDust(true);
}

// When both keys are given, the order counts: the battery's own reset runs first, so the
// checkpoint's position and charge have the last word.
void S7BatteryPopup::Resetting(const ReviveArgs& args) {
    if (args.Has("group0")) {
        if (battery_) battery_->Resetting();
        if (groove_) groove_->Resetting(args);
        if (trigger_) trigger_->Resetting(args);
        if (light0_) ShowFirstFrame(light0_);
        if (light1_) {
            ShowFirstFrame(light1_);
            // The running blink is stopped before a new one starts; otherwise resets would pile up
            // blinks on one lamp.
            light1_->stopAllActions();
            light1_->setVisible(true);
            light1_->runAction(GetLampBlink());
        }
        g_TrapVector[TrapFlag::kBatteryPoppedUp] = false;
    }
    if (args.Has("battery")) RectifyBatteryPostion();
}

void S7BatteryPopup::RectifyBatteryPostion() {
    if (!battery_) return;
    // The record is filled with the battery's present position and top lamp beforehand, so
    // whatever the lookup leaves alone is written back as it was.
    ReviveBatteryStateInfo info{PixelPositionOf(battery_->getB2Body()),
                                battery_->GetPowerState(S7Battery::kTop)};
    GetBatteryStateInfo(info, Controller::GetGameReviveId());
    battery_->setPosition(info.position);
    // Values from kKeepLamps upwards are no lamp state but a request to leave the lamps as they
    // are.
    if (info.powerState < ReviveBatteryStateInfo::kKeepLamps)
        battery_->SetPowerState(info.powerState);
}

}  // namespace umbrine
