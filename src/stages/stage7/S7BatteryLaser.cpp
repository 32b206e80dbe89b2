/*
 * Runs the laser room on two inputs: the frame, through Listening, and physics contacts, through
 * BeginContact and EndContact. Configure builds the parts from the map group and has to come
 * first, because both inputs use the switch without a null test. The frame advances the beams,
 * tests them against the boy and charges the battery; contacts open the groove for a full battery
 * and start the doors. A contact also sets latched_ once the switch stands left, which keeps the
 * doors enabled until Resetting. The battery is created by S7BatteryPopup and looked up here by
 * name at each use.
 */
#include "stages/stage7/S7BatteryLaser.h"

#include <string>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7GrooveLamp.h"

namespace umbrine {
namespace {

using Side = BoxSwitch::State;
using Kind = KinematicBase::Kind;

constexpr int kDoorZ = 60;
constexpr float kSwitchPushPowerOffset = -20.f;  // 100 pixels a second
constexpr int kFullCharge = 4;
constexpr const char* kNotChargedSound = "sound/Sdc01";
constexpr const char* kChargedSound = "sound/Sdc02";
// Configure casts a name's index to S7LaserCycle::Laser, so the order here has to match that enum.
constexpr const char* kLaserNames[] = {"laser1u", "laser1d", "laser2u", "laser2d"};

/// The route lamps' sides that are green from the start, for "glight1" to "glight6".
constexpr std::initializer_list<int> kStartGreen[] = {{S7GrooveLamp::kRight},
                                                      {S7GrooveLamp::kLeft, S7GrooveLamp::kRight},
                                                      {S7GrooveLamp::kLeft, S7GrooveLamp::kRight},
                                                      {S7GrooveLamp::kLeft},
                                                      {},
                                                      {}};

}  // namespace

void S7BatteryLaser::Configure(const ObjectGroup& group) {
    switch_ = MakeMechanism<OnOffBattery>();
    switch_->SetOnState(Side::kBetween);
    // The callback holds a bare `this`, so the switch must not call it after this trap is gone.
    switch_->SetCollideCallback(
        [this](Side side) { OnOffBatteryCallBack(static_cast<int>(side)); });
    addChild(switch_);
    checker1_ = AddChecker(group, "bcheker1");
    checker2_ = AddChecker(group, "bcheker2");

    // The order of the map objects matters. A trigger or pillar is accepted when its door already
    // exists, so "door1" has to come before "d1trig" and "pillar1", and "door2" before "d2trig"
    // and "pillar2"; otherwise the object is passed over without a message.
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "groove") {
            groove_ = AddDoor<KinematicPingPong>(object, Kind::kKinematic);
            Box2dWorld::FlipShapeX(groove_->GetKinematic(), true);
        } else if (name == "btrig") {
            grooveTrigger_ = AddGrooveTrigger(object);
        } else if (name == "door1") {
            door1_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, scene_, kDoorZ);
            Box2dWorld::FlipShapeY(door1_->GetKinematic(), true);
            door1_->SetEffectName(kDoorSound);
        } else if (name == "door2") {
            door2_ = AddDoor<KinematicPingPong>(object, Kind::kStaticWhileIdle, scene_, kDoorZ);
            Box2dWorld::FlipShapeX(door2_->GetKinematic(), true);
        } else if (name == "d1trig" && door1_) {
            AddDoorTrigger(doors_, 1, object, *door1_);
        } else if (name == "d2trig" && door2_) {
            AddDoorTrigger(doors_, 2, object, *door2_);
        } else if (name == "oBatty") {
            switch_->CreatePushableBox(object);
        } else if (name == "oBLBlock") {
            switch_->CreateLeftBoxBlock(object);
        } else if (name == "oBRBlock") {
            switch_->CreateRightBoxBlock(object);
        } else if (name == "light1" || name == "light2") {
            (name == "light1" ? light1_ : light2_) = AddSceneLamp(object);
        } else if (name == "pillar1" && door1_) {
            doors_.pillars[0] = AddPillar(object, *door1_, {1.f, -1.f});
        } else if (name == "pillar2" && door2_) {
            doors_.pillars[1] = AddPillar(object, *door2_);
        } else if (const int lamp = RouteLampNumber(name, S7LaserCycle::kRouteLampCount)) {
            CreateGrooveLamp(object, lamp);
        }
        for (int laser = 0; laser < S7LaserCycle::kLaserCount; ++laser) {
            if (name == kLaserNames[laser])
                CreateLaser(object, static_cast<S7LaserCycle::Laser>(laser));
        }
    }
    // This waits for the end of the loop because the switch's battery comes from the "oBatty"
    // object, which may stand anywhere in the group.
    if (switch_->GetBattery()) switch_->GetBattery()->SetPushBoxPowerOffset(kSwitchPushPowerOffset);
    dust_ = AddDustPlayer(group);
}

void S7BatteryLaser::CreateLaser(const MapObject& object, S7LaserCycle::Laser laser) {
    cycle_.lasers[laser] = AddJet(object);
}

// `number` counts from 1, so lamp 6 uses index 5, the last entry of kStartGreen. Configure filters
// out 0, which would index before the start of both arrays. A higher kRouteLampCount needs more
// entries in kStartGreen.
void S7BatteryLaser::CreateGrooveLamp(const MapObject& object, int number) {
    cycle_.lamps[number - 1] = AddRouteLamp(object, kStartGreen[number - 1]);
}

void S7BatteryLaser::Listening(float dt) {
    switch_->Listening(dt);
    for (KinematicPingPong* mover : {groove_, grooveTrigger_, door1_, door2_}) {
        if (mover) mover->Listening(dt);
    }
    // While the switch stands left, the doors shuttle: as soon as door 1 has arrived, both are
    // sent back, wherever door 2 is by then. If the switch has left that side and just latched_
    // enables the doors, nothing here closes them and they stay open.
    if (switch_->GetOnState() == Side::kLeft && door1_ && door1_->IsReachedDestination()) {
        door1_->ForceBackward();
        if (door2_) door2_->ForceBackward();
    }
    cycle_.Listening(dt);
    if (cycle_.HitsBoy()) boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
    cycle_.Tick();
    cycle_.Update();
    // Charging comes last so that it compares its target with the counter as the cycle's own calls
    // have left it in this frame.
    ChargingBattery();
}

// Works as a small state machine on the battery's top lamp. In a charging place, empty or red
// turns to charging and a target count is fetched; when the cycle's counter equals that target,
// charging turns to powered. Leaving both places while charging drops the target and empties the
// battery, so a later charge starts afresh. A powered battery is left alone wherever it stands,
// and a red one changes only in a charging place.
void S7BatteryLaser::ChargingBattery() {
    S7Battery* battery = GetBattery(S7BatteryPopup::kBatteryName);
    if (!battery) return;
    // Either checker will do, so a battery that one checker takes over from the other within a
    // frame goes on charging to the same target.
    const bool inPlace = checker1_->GetBattery() == battery || checker2_->GetBattery() == battery;
    const int state = battery->GetPowerState(S7Battery::kTop);
    if (!inPlace) {
        if (state == S7BatteryLamp::kCharging) {
            chargeTarget_ = S7LaserCycle::kNoCharge;
            battery->SetPowerState(S7BatteryLamp::kEmpty);
        }
    } else if (state == S7BatteryLamp::kEmpty || state == S7BatteryLamp::kRed) {
        chargeTarget_ = cycle_.NewChargeTarget();
        battery->SetPowerState(S7BatteryLamp::kCharging);
    } else if (state == S7BatteryLamp::kCharging && cycle_.counter == chargeTarget_) {
        chargeTarget_ = S7LaserCycle::kNoCharge;
        battery->SetPowerState(S7BatteryLamp::kPowered);
    }
}

bool S7BatteryLaser::AreDoorsEnabled() const {
    return switch_->GetOnState() == Side::kLeft || latched_;
}

// Called for every new contact; those that don't join the battery with the groove's trigger end at
// the first test. Without a battery or a trigger nothing happens.
void S7BatteryLaser::TryOpenGroove(b2Contact* contact) {
    const S7Battery* battery = GetBattery(S7BatteryPopup::kBatteryName);
    if (!battery || !grooveTrigger_ ||
        !IsContainBody(contact, battery->getB2Body(), grooveTrigger_->GetBody())) {
        return;
    }
    // A quantity of 3 gets the refusal sound and goes no further; 4 passes.
    if (battery->GetPowerQuantity() < kFullCharge) {
        Audio3D::play2d(kNotChargedSound);
        return;
    }
    // The groove and its lamps change just once, on leaving the starting position. Touching the
    // trigger again with a full battery repeats the sound below and nothing else.
    if (groove_ && groove_->IsReachedOriginal()) {
        groove_->ForceForward();
        LoadLightingFrame(light1_, kLampGreen);
        LoadLightingFrame(light2_, kLampGreen);
        // Old actions are stopped first so that two blinks don't run on the lamp together. This
        // blink lasts until ShowGrooveState finds the doors enabled, or until Resetting.
        light2_->stopAllActions();
        light2_->runAction(GetLampBlink());
        g_TrapVector[TrapFlag::kLaserGrooveShut] = false;
    }
    Audio3D::play2d(kChargedSound);
}

// Door 1's position stands for the pair. At its start, the boy touching a trigger sends both doors
// off; elsewhere, a door 2 at rest turns the lamps red. BeginContact calls ShowGrooveState
// straight afterwards, which can turn them green again if the groove is fully open and door 1 is
// idle.
void S7BatteryLaser::WorkDoors(b2Contact* contact) {
    if (!AreDoorsEnabled() || !door1_ || !door2_) return;
    if (door1_->IsReachedOriginal()) {
        if (!doors_.IsBoyOnTrigger(contact, boy_->getB2Body())) return;
        door1_->ForceForward();
        door2_->ForceForward();
        doors_.SetLamps(kLampGreen);
    } else if (!door2_->IsActivity()) {
        doors_.SetLamps(kLampRed);
    }
}

// Does nothing until the groove has opened completely. From then on the lamps and pillars follow
// AreDoorsEnabled, but they wait for door 1 to be idle.
void S7BatteryLaser::ShowGrooveState() {
    if (!groove_ || !groove_->IsReachedDestination()) return;
    const bool doorIdle = door1_ && !door1_->IsActivity();
    if (AreDoorsEnabled()) {
        light2_->stopAllActions();
        // A blink can be stopped while the lamp is hidden, so it has to be shown again.
        light2_->setVisible(true);
        if (!doorIdle) return;
        doors_.SetLamps(kLampGreen);
        doors_.SetPillars(true);
    } else if (doorIdle) {
        doors_.SetLamps(kLampRed);
        doors_.SetPillars(false);
    }
}

void S7BatteryLaser::BeginContact(b2Contact* contact) {
    // The sound is chosen before the switch handles this contact, so it tells the state the doors
    // were in until now.
    if (doors_.IsBoyOnIdleTrigger(contact, boy_->getB2Body())) PlayTriggerSound(AreDoorsEnabled());
    switch_->BeginContact(contact);
    TryOpenGroove(contact);
    // Tested after the switch has taken the contact and before WorkDoors, so the contact that
    // throws the switch already finds the doors latched. The flag also limits the dust to one
    // burst until Resetting.
    if (!latched_ && switch_->GetOnState() == Side::kLeft) {
        latched_ = true;
        if (dust_) dust_->PlayingDust(true);
    }
    WorkDoors(contact);
    ShowGrooveState();
    checker1_->BeginContact(contact);
    checker2_->BeginContact(contact);
}

void S7BatteryLaser::EndContact(b2Contact* contact) {
    switch_->EndContact(contact);
    checker1_->EndContact(contact);
    checker2_->EndContact(contact);
}

void S7BatteryLaser::OnOffBatteryCallBack(int side) {
    if (side == static_cast<int>(Side::kLeft) && groove_ && groove_->IsReachedDestination()) {
        Audio3D::play2d(kChargedSound);
    }
}

// Clears the latch, so the doors depend on the switch again. The door triggers are put back to
// rest after their doors have been reset.
void S7BatteryLaser::Resetting(const ReviveArgs& args) {
    latched_ = false;
    switch_->Resetting(args);
    if (groove_) groove_->Resetting(args);
    if (door1_) door1_->Resetting(args);
    if (doors_.triggers[0]) RestAtResetTransform(doors_.triggers[0]);
    if (door2_) door2_->Resetting(args);
    if (doors_.triggers[1]) RestAtResetTransform(doors_.triggers[1]);
    if (light2_) {
        LoadLightingFrame(light2_, kLampRed);
        light2_->stopAllActions();
        light2_->setVisible(true);
    }
    checker1_->Resetting(args);
    checker2_->Resetting(args);
    doors_.SetLamps(kLampRed);
    g_TrapVector[TrapFlag::kLaserGrooveShut] = true;
}

// Setting latched_ here enables the doors without the switch, and as BeginContact starts the dust
// only while the latch is clear, no dust plays later either. A groove that has already left its
// start is not touched.
void S7BatteryLaser::Breaking(const ReviveArgs&) {
    latched_ = true;
    if (groove_ && groove_->IsReachedOriginal()) {
        groove_->ForceForward();
        if (light1_) LoadLightingFrame(light1_, kLampGreen);
        if (light2_) LoadLightingFrame(light2_, kLampGreen);
    }
}

}  // namespace umbrine
