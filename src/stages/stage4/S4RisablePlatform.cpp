/*
 * Runs a lift through three states: waiting, rising and arrived. Contacts feed the pedals and the
 * pool, and one that finds both pumps running and both pedals pressed starts the rise. Listening
 * then waits for the platform to stop and ends the rise. Breaking goes straight to the arrived
 * state, and a reset returns to waiting. SetRefrence and SetS4TopTrap must be called beforehand,
 * since contacts read the pumps and a reset reads the channels too.
 */
#include "stages/stage4/S4RisablePlatform.h"

#include "engine/actions/Actions.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/Pool.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "stages/stage4/S4TopTrap.h"
#include "stages/stage4/S4WaterPump.h"

namespace umbrine {
namespace {

constexpr int kPlatformZ = 10;
constexpr const char* kWithoutWater = "group1";
constexpr float kTurnDegrees = 360.f;

}  // namespace

void S4RisablePlatform::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "leftPedal") {
            leftPedal_ = CreatePedal(object);
        } else if (name == "rightPedal") {
            rightPedal_ = CreatePedal(object);
        } else if (name == "gearA") {
            gearA_ = CreateGear(object);
        } else if (name == "gearB") {
            gearB_ = CreateGear(object);
        } else if (name == "gearBig") {
            bigGear_ = CreateGear(object);
        } else if (name == "platform") {
            CreatePlatform(object);
        } else if (name == "water") {
            water_ = AddMechanism<Pool>(object);
        } else if (name == "dead") {
            CreateDeathZone(object);
        }
    }
}

TreadBoard* S4RisablePlatform::CreatePedal(const MapObject& object) {
    return AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
}

S4RisablePlatform::Gear S4RisablePlatform::CreateGear(const MapObject& object) {
    auto* sprite = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    // The gear is added to the stage scene, behind the trap's own drawing, so resets reach it
    // through the sprite kept in Gear.
    scene_->addChild(sprite, stage_z::kBackDecoration);
    return {sprite, object.GetFloat("time")};
}

void S4RisablePlatform::CreatePlatform(const MapObject& object) {
    platform_ = AddMechanism<KinematicStepIn>(object, /*useEditorShape=*/true);
    platform_->setLocalZOrder(kPlatformZ);
    platform_->Register("RiseUpPlatform");
    LetPass(platform_->GetBody(), {Passer::kBox, Passer::kRoad, Passer::kDog});
    platform_->ConfigureMotion(object);
    platform_->PushBackPath(object.GetFloat("skewOne"));
    SetEffectName(object.GetString("effect"));
}

void S4RisablePlatform::CreateDeathZone(const MapObject& object) {
    b2Body* zone = scene_->CreateDeadArea(object);
    // Objects are handled in the group's order, so "water" has to stand before "dead" for the zone
    // to be carried by the water and the water to start hidden.
    if (!water_) return;
    water_->Carry(zone);
    water_->setVisible(false);
}

void S4RisablePlatform::SetRefrence(S4WaterPump* firstPump, S4WaterPump* secondPump) {
    firstPump_ = firstPump;
    secondPump_ = secondPump;
}

void S4RisablePlatform::SetCallEnable(int id, bool enable) { boy_->SetCallEnable(id, enable); }

void S4RisablePlatform::WaterDownToLowwer() { water_->GetWaterMover()->ForceToBegin(); }

// Turns without end until stopAllActions is called. With secondsPerTurn at 4, the gear covers 90
// degrees a second.
void S4RisablePlatform::Gear::Turn(bool clockwise) const {
    sprite->runAction(act::repeatForever(
        act::rotateBy(secondsPerTurn, clockwise ? kTurnDegrees : -kTurnDegrees)));
}

void S4RisablePlatform::BeginContact(b2Contact* contact) {
    water_->BeginContact(contact);
    leftPedal_->BeginContact(contact, true);
    rightPedal_->BeginContact(contact, true);

    // The pedals have taken in this contact by now, so the press that completes the pair counts at
    // once. Pumps that start while both pedals are held take effect at the next beginning contact.
    const bool powered = firstPump_->IsRunning() && secondPump_->IsRunning();
    const bool pressed = leftPedal_->IsPressed() && rightPedal_->IsPressed();
    // The state test keeps further contacts during or after the rise from stepping the platform
    // again.
    if (state_ == State::kWaiting && powered && pressed) StartRise();
}

void S4RisablePlatform::EndContact(b2Contact* contact) {
    leftPedal_->EndContact(contact, true);
    rightPedal_->EndContact(contact, true);
    water_->EndContact(contact);
}

void S4RisablePlatform::StartRise() {
    state_ = State::kRising;
    gearA_.Turn(/*clockwise=*/true);
    gearB_.Turn(/*clockwise=*/false);
    PlatformRiseUp(/*withWater=*/true);
    bigGear_.Turn(/*clockwise=*/true);
    g_TrapVector[TrapFlag::kWaterPlatformRising] = true;
    SendMessage(message::kShowHint, HintId::kWaterPlatformRising);
    if (!GetEffectName().empty()) Audio3D::play2d(GetEffectName());
}

void S4RisablePlatform::PlatformRiseUp(bool withWater) {
    // Each call sends the platform one step along its path, and the water as well if asked, so the
    // two keep level only when both are stepped.
    platform_->ForceForwarkToNext();
    g_TrapVector[TrapFlag::kWaterPlatformDown] = false;
    if (withWater) water_->GetWaterMover()->ForceForwarkToNext();
}

void S4RisablePlatform::Listening(float dt) {
    leftPedal_->Listening(dt);
    rightPedal_->Listening(dt);
    platform_->Listening(dt);
    water_->Listening(dt);
    // The platform has been updated just above, so its stop is noticed in the same frame. Moving
    // on to kArrived makes the ending run once.
    if (state_ == State::kRising && !platform_->IsActivity()) {
        state_ = State::kArrived;
        PlatformRiseUpDown();
    }
}

// Ends a rise, whether played or skipped by Breaking: the gears stop, the dog is free to follow
// again, and neither pedal can call it any more.
void S4RisablePlatform::PlatformRiseUpDown() {
    for (const Gear& gear : {gearA_, gearB_, bigGear_}) gear.sprite->stopAllActions();
    dog_->SetLockFollow(false);
    SetCallEnable(kLeftPedalCall, false);
    SetCallEnable(kRightPedalCall, false);
}

void S4RisablePlatform::Resetting(const ReviveArgs& args) {
    // With the channels trap broken, the lift stays where it is through a reset.
    if (channels_->IsThisTrapBreaked()) return;
    solved_ = false;
    leftPedal_->Resetting(args);
    rightPedal_->Resetting(args);
    water_->Resetting(args);
    platform_->Resetting(args);
    // The list holds copies of the gears, but these point to the same sprites.
    for (const Gear& gear : {gearA_, gearB_, bigGear_}) {
        gear.sprite->stopAllActions();
        gear.sprite->Resetting();
    }
    state_ = State::kWaiting;
    // Each call place comes back only if its own pump runs: the left with the first pump, the
    // right with the second.
    SetCallEnable(kLeftPedalCall, firstPump_->IsRunning());
    SetCallEnable(kRightPedalCall, secondPump_->IsRunning());
    g_TrapVector[TrapFlag::kWaterPlatformDown] = true;
}

void S4RisablePlatform::Breaking(const ReviveArgs& args) {
    solved_ = true;
    // The pedals stay down from here on, which must not start another rise.
    state_ = State::kArrived;
    // The words "group1 group2" step the platform twice and the water once. With no words, nothing
    // is stepped.
    for (const std::string& argument : args.words()) PlatformRiseUp(argument != kWithoutWater);
    // Called directly, because Listening ends a rise only from kRising.
    PlatformRiseUpDown();
    leftPedal_->Breaking(args);
    rightPedal_->Breaking(args);
}

}  // namespace umbrine
