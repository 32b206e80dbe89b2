/*
 * Watches a wall button each frame and answers its changes by moving the door. Before the channels
 * are solved a press only brings up a hint. The first accepted opening frees the small stones and,
 * two seconds later, kicks the great one, which turns static once it meets its stop. The message
 * that the channels are solved resets the button, and a reset of the trap arms the stones again.
 */
#include "stages/stage4/S4DoorH.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "roles/SquareBox.h"

namespace umbrine {
namespace {

constexpr const char* kKickSchedule = "Del";
constexpr float kKickDelaySeconds = 2.f;
const b2Vec2 kKickImpulse{-200000.f, -10000.f};
constexpr float kKickSpin = -0.1f;

void PutBack(b2Body* stone, b2BodyType type) {
    RestoreResetTransform(stone);
    stone->SetAwake(false);
    SetBodyType(stone, type);
}

}  // namespace

bool S4DoorH::init() {
    messages_.Listen(message::kStage4ChannelsSolved, [this](Message) { ResettingOnOffButton(); });
    return true;
}

void S4DoorH::Configure(const ObjectGroup& group) {
    button_ = CreateButton(group, "first", OnOffButton::State::kOff);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "column") {
            CreateDoor(object);
        } else if (name == "stone_1") {
            CreateBigStone(object);
        } else if (name == "stone") {
            CreateSmallStone(object);
        } else if (name == "trigger") {
            stoneStop_ = CreateTrigger(object, UniquenessIdentify::kLeverDoorTrigger);
        }
    }
}

void S4DoorH::CreateBigStone(const MapObject& object) {
    SquareBox* stone = AddBox(object);
    stone->setName("stone");
    bigStone_ = stone->getB2Body();
    b2Fixture* fixture = bigStone_->GetFixtureList();
    if (!fixture) return;
    // Only the first fixture in the body's list is marked as a rolling stone and given this
    // friction.
    RecordOf(fixture).fixtureIdentify = FixtureIdentify::kRollingStone;
    fixture->SetFriction(1.f);
}

void S4DoorH::CreateSmallStone(const MapObject& object) {
    b2Body* stone = CreateShapeBody(object, b2_staticBody);
    // Sensors give no collision response in Box2D, so once the small stones become dynamic they
    // fall without pushing anything.
    for (b2Fixture* fixture : FixturesOf(stone)) fixture->SetSensor(true);
    AddBodySprite(stone, object.GetString("sprite_filename"));
    SaveResetTransform(stone);
    LetPass(stone, {Passer::kBoy, Passer::kDog, Passer::kBox});
    smallStones_.push_back(stone);
}

void S4DoorH::BeginContact(b2Contact* contact) {
    // Box2D does not allow a body's type to change during a contact callback, so this only leaves
    // a note for Listening.
    if (IsContainBody(contact, bigStone_, stoneStop_)) stoneMustStop_ = true;
}

void S4DoorH::Listening(float dt) {
    door_->Listening(dt);
    WatchButtonLock();

    const bool on = button_->IsOn();
    // Answers a change of the button only if it differs from the door's state. If a press was
    // refused with a hint, opened_ is still false, so switching off again matches it and is passed
    // over, while the next press is answered.
    if (on != buttonWasOn_ && on != opened_) AnswerButton(on);
    buttonWasOn_ = on;
    if (std::exchange(stoneMustStop_, false)) SetBodyType(bigStone_, b2_staticBody);
}

void S4DoorH::AnswerButton(bool on) {
    if (!g_TrapVector[TrapFlag::kChannelsSolved]) {
        SendMessage(message::kShowHint, HintId::kLeverDoorNeedsWater);
        return;
    }
    // Later openings move the door alone, since releasing the stones clears stonesArmed_.
    if (on && stonesArmed_) {
        ReleaseStones(/*audible=*/true);
        g_TrapVector[TrapFlag::kWaterPlatformRising] = true;
    }
    opened_ = on;
    MoveDoor(on ? Way::kOut : Way::kBack);
}

void S4DoorH::ReleaseStones(bool audible) {
    stonesArmed_ = false;
    for (b2Body* stone : smallStones_) SetBodyType(stone, b2_dynamicBody);
    const auto kick = [this, audible] {
        KickBigStone();
        if (audible) Audio3D::PlayAudio("sound/1Sysgl01");
    };
    scheduleOnce(kKickSchedule, kick, kKickDelaySeconds);
}

void S4DoorH::KickBigStone() {
    bigStone_->ApplyLinearImpulseToCenter(kKickImpulse, /*wake=*/true);
    bigStone_->ApplyAngularImpulse(kKickSpin, /*wake=*/true);
}

void S4DoorH::ResettingOnOffButton() {
    button_->Resetting({});
    // Brought into line with the button, so that the next frame does not take this reset for a
    // tap.
    buttonWasOn_ = false;
}

void S4DoorH::Resetting(const ReviveArgs& args) {
    S4LeverDoor::Resetting(args);
    opened_ = stoneMustStop_ = buttonWasOn_ = false;
    stonesArmed_ = true;
    // A kick may still be waiting out its two seconds; left scheduled, it would strike the great
    // stone after it was put back.
    unschedule(kKickSchedule);
    PutBack(bigStone_, b2_dynamicBody);
    for (b2Body* stone : smallStones_) PutBack(stone, b2_staticBody);
    g_TrapVector[TrapFlag::kWaterPlatformRising] = false;
}

void S4DoorH::Breaking(const ReviveArgs&) {
    if (opened_) return;
    // The stones are freed here as well, but without the sound; the kick still comes after its
    // delay.
    if (stonesArmed_) ReleaseStones(/*audible=*/false);
    opened_ = true;
    MoveDoor(Way::kOut);
    // This must follow MoveDoor, which marks the button as locked.
    FreeButton();
}

}  // namespace umbrine
