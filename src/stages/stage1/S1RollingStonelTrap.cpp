/*
 * Holds a static stone until its plate is pressed, then throws it and lets it roll as a heavy
 * body. BeginContact just raises startRolling_, and Listening performs the launch, because Box2D
 * forbids changing a body's type inside a contact callback. The enabled flag means that the trap
 * is still waiting for the plate; Breaking sets off the same launch without a press.
 */
#include "stages/stage1/S1RollingStonelTrap.h"

#include "engine/actions/Actions.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/TreadBoard.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "stages/stage1/S1ThirdTrap.h"

namespace umbrine {
namespace {

constexpr int kRampDogNode = 16;
const b2Vec2 kLaunchImpulse{-40.f, -50.f};
constexpr float kLaunchAngularImpulse = -0.1f;
constexpr float kRollingMassFactor = 48.f;
constexpr float kRumbleDelaySeconds = 0.8f;

/// Leaves the inertia as it is, so the body also picks up speed faster on a slope.
void MultiplyMass(b2Body* body, float factor) {
    // Starts from the mass that the fixtures give, so repeated launches do not multiply it again:
    // the factor stays 48 and does not become 48 times 48.
    body->ResetMassData();
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass *= factor;
    body->SetMassData(&mass);
}

}  // namespace

void S1RollingStonelTrap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "_step") {
            pedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoy);
        } else if (object.name() == "_stone") {
            CreateStone(object);
        }
    }
}

void S1RollingStonelTrap::CreateStone(const MapObject& object) {
    stone_ = CreateShapeBody(object, b2_staticBody);
    addChild(MakeBox(object, stone_, /*pushable=*/false), 0, "stone");
    RecordOf(stone_).deadType = RoleDeadType::kCrushed;
    if (b2Fixture* fixture = stone_->GetFixtureList()) {
        RecordOf(fixture).fixtureIdentify = FixtureIdentify::kRollingStone;
        fixture->SetFriction(1.f);
    }
}

void S1RollingStonelTrap::BeginContact(b2Contact* contact) {
    pedal_->BeginContact(contact, true);
    if (!pedal_->IsSatisfy(contact)) return;
    StoneBegainRolling();
    contact->SetEnabled(false);
    SetTrapEnable(false);
}

void S1RollingStonelTrap::EndContact(b2Contact* contact) { pedal_->EndContact(contact, true); }

void S1RollingStonelTrap::Listening(float dt) {
    pedal_->Listening(dt);
    if (std::exchange(startRolling_, false)) Launch();
}

void S1RollingStonelTrap::Launch() {
    if (dog_) dog_->EnablePath(kRampDogNode);
    if (puzzle_) puzzle_->Resetting({});

    // It is thrown while it is still light, and made heavy afterwards.
    SetBodyType(stone_, b2_dynamicBody);
    stone_->ApplyLinearImpulseToCenter(kLaunchImpulse, true);
    stone_->ApplyAngularImpulse(kLaunchAngularImpulse, true);
    // SetMassData leaves the velocity alone but is ignored for a body that is not dynamic. A stone
    // of mass 2 is thrown at (-20, -25) and keeps that speed at mass 96.
    MultiplyMass(stone_, kRollingMassFactor);
    runAction(act::after(kRumbleDelaySeconds, [] { Audio3D::PlayAudio("sound/1Sysgl01"); }));
}

void S1RollingStonelTrap::Breaking(const ReviveArgs& args) {
    StoneBegainRolling();
    pedal_->Breaking(args);
    SetTrapEnable(false);
}

void S1RollingStonelTrap::Resetting(const ReviveArgs& args) {
    pedal_->Resetting(args);
    RestAtResetTransform(stone_);
    SetBodyType(stone_, b2_staticBody);
    // Drops a launch that was asked for but not yet carried out.
    startRolling_ = false;
    SetTrapEnable(true);
}

}  // namespace umbrine
