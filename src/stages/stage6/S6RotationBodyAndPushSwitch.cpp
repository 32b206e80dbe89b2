/*
 * Runs a switch that is pushed against a stop, travels back at a fixed speed and turns a stone by
 * one step for each hit. The work is split because Box2D forbids changing body types and
 * transforms inside a contact callback: HitStop only takes notes there, and Listening acts on them
 * in the next frame through SpringBack and later CatchSwitch. The switch body is dynamic while it
 * can be pushed and kinematic on its way back, and the methods use that type as state. The helpers
 * are shared with a derived form of the puzzle.
 */
#include "stages/stage6/S6RotationBodyAndPushSwitch.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "stages/stage6/S6Lamps.h"

namespace umbrine {
namespace {

using Trap = S6RotationBodyAndPushSwitch;

constexpr float kSwitchDensity = 2.f;
constexpr float kBlockDensity = 1.f;
constexpr float kSwitchFriction = 0.1f;
constexpr float kSwitchPushOffset = -60.f;
/// The switch settles on the floor before its rest is taken.
constexpr float kSettleSeconds = 0.5f;
constexpr int kRotationZ = 10;
constexpr const char* kTurnSound = "sound/6Sdmzd01";
enum BlockKind { kStop = 1, kFrontBlock = 2 };

}  // namespace

void Trap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        // The shared objects are tried first; of the remaining names only the lamp's is used, and
        // the others are ignored.
        if (ConfigureCommon(object) || object.name() != "green_left") continue;
        lamp_ = CreateGreenLight(object);
        scene_->addChild(lamp_, s6lamp::kLampZ);
        s6lamp::ShowRed(lamp_);
    }
}

bool Trap::ConfigureCommon(const MapObject& object) {
    const std::string name = object.name();
    if (name == "_pushSwich") {
        CreatePushSwitch(object);
    } else if (name == "_blockSwichPush") {
        CreateBlockSwitchBody(object, kStop);
    } else if (name == "_blockSwichPush_front") {
        CreateBlockSwitchBody(object, kFrontBlock);
    } else if (name == "_rotationL" || name == "_rotationOne") {
        CreateRotationL(object);
    } else {
        return false;
    }
    return true;
}

void Trap::CreatePushSwitch(const MapObject& object) {
    switchBody_ = scene_->CreateBoxBody(object.rect(), {.type = b2_dynamicBody,
                                                        .friction = kSwitchFriction,
                                                        .density = kSwitchDensity,
                                                        .fixedRotation = true});
    backTime_ = object.GetFloat("backTime");
    switch_ = MakeBox(object, switchBody_, /*pushable=*/true);
    switch_->ConfigurePushSound(object);
    switch_->setAnchorPoint(layout_.switchAnchor);
    switch_->setFlippedX(layout_.switchFlipped);
    switch_->SetPushBoxPowerOffset(kSwitchPushOffset);
    addChild(switch_, 0);
    switch_->setName("box");
    b2Body* body = switchBody_;
    // PushedOut, CatchSwitch and ResetSwitch all work from the transform saved here. The callback
    // holds the body alone, not the trap.
    scene_->runAction(act::after(kSettleSeconds, [body] { SaveResetTransform(body); }));
}

void Trap::CreateBlockSwitchBody(const MapObject& object, int kind) {
    b2Body* block = scene_->CreateBoxBody(
        object.rect(),
        {.friction = kSwitchFriction, .density = kBlockDensity, .fixedRotation = true});
    SaveResetTransform(block);
    if (kind == kStop) {
        stop_ = block;
    } else if (kind == kFrontBlock) {
        // The boy and the dog walk through the front block, while the stop gets no such exception.
        LetPass(block, {Passer::kBoy, Passer::kDog});
        frontBlock_ = block;
    }
}

void Trap::CreateRotationL(const MapObject& object) {
    rotation_ = MakeMechanism<KinematicStepIn>();
    addChild(rotation_, kRotationZ);
    rotation_->Register("m_pRotationL");
    rotation_->Configure(object, /*useEditorShape=*/true);
    if (rotation_->GetKinematic())
        rotation_->GetKinematic()->setAnchorPoint(layout_.rotationAnchor);
    LetPass(rotation_->GetBody(), {Passer::kBox, Passer::kRoad});
    rotation_->SetType(static_cast<KinematicStepIn::Type>(object.GetInt("type")));
    // The map gives speed and angles in degrees, and the mechanism is fed radians: 90 becomes
    // about 1.57.
    rotation_->SetSpeed(toRadians(object.GetFloat("speed")));
    rotation_->SetComponentKind(KinematicStepIn::Kind::kStaticWhileIdle);
    rotation_->PushBackPath(toRadians(object.GetFloat("skewOne")));
    rotation_->PushBackPath(toRadians(object.GetFloat("skewTwo")));
}

// Positive while the switch is off its rest, whichever way it is pushed. Pushed left from x = 5 to
// x = 3 it gives -1 * (3 - 5) = 2; zero or less means that it is back or has gone past.
float Trap::PushedOut() const {
    return layout_.pushedWay *
           (switchBody_->GetPosition().x - RecordOf(switchBody_).resetPosition.x);
}

void Trap::HitStop(b2Contact* contact) {
    // A returning switch is kinematic, so contacts with the stop during the return do not count as
    // new hits.
    if (!switchBody_ || !stop_ || switchBody_->GetType() != b2_dynamicBody) return;
    if (!IsContainBody(contact, stop_, switchBody_)) return;
    if (!speedComputed_) {
        speedComputed_ = true;
        // Worked out once and kept through revives: 1.5 m out with a backTime of 3 s gives 0.5
        // m/s. A backTime of zero or less gives 0 instead of a division by zero.
        returnSpeed_ = backTime_ > 0.f ? PushedOut() / backTime_ : 0.f;
    }
    switchHit_ = true;
    boy_->ReleaseCurrentBox();
    // Besides keeping the boy off, this marks the switch as returning; CatchSwitch reads it.
    switch_->SetPushable(false);
}

bool Trap::SpringBack() {
    if (!switchHit_) return false;
    // Clearing the flag makes the callers react once per hit, not in every frame of the return.
    switchHit_ = false;
    // Gravity, friction and collisions do not change a kinematic body's velocity, so the return
    // keeps its set speed.
    SetBodyType(switchBody_, b2_kinematicBody);
    switchBody_->SetLinearVelocity({-layout_.pushedWay * returnSpeed_, 0.f});
    return true;
}

bool Trap::CatchSwitch() {
    // Pushable means that no return is under way, so a switch resting at home is left alone.
    if (switch_->GetPushable() || PushedOut() > 0.f) return false;
    switch_->SetPushable(true);
    // The last step may carry the switch past its rest, so it is put exactly there. It is stopped
    // before it turns dynamic, or it would slide on with the return speed.
    switchBody_->SetTransform(RecordOf(switchBody_).resetPosition,
                              RecordOf(switchBody_).resetAngle);
    StopBody(switchBody_);
    SetBodyType(switchBody_, b2_dynamicBody);
    return true;
}

void Trap::BeginContact(b2Contact* contact) { HitStop(contact); }

void Trap::Listening(float dt) {
    rotation_->Listening(dt);
    if (SpringBack()) {
        rotation_->ForceForwarkToNext();
        s6lamp::ShowGreen(lamp_);
        Audio3D::play2d(kTurnSound);
    }
    if (CatchSwitch()) s6lamp::ShowRed(lamp_);
}

void Trap::ResetSwitch(const ReviveArgs& args) {
    switch_->Resetting();
    // A hit noted just before the revive must not send the restored switch off again.
    switchHit_ = false;
    RestoreResetTransform(switchBody_);
    switchBody_->SetAwake(true);
    // The revive may come in the middle of a return, when the body is still kinematic and not
    // pushable.
    SetBodyType(switchBody_, b2_dynamicBody);
    switch_->SetPushable(true);
    rotation_->Resetting(args);
}

void Trap::Resetting(const ReviveArgs& args) {
    ResetSwitch(args);
    s6lamp::ShowRed(lamp_);
}

void Trap::Breaking(const ReviveArgs&) { rotation_->ForceToPoint(2); }

}  // namespace umbrine
