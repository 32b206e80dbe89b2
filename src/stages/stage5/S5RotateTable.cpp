/*
 * Runs a blade as a KinematicPingPong that slides while its body spins by angular velocity.
 * CreateTable must come first, as the spin, the particles and the frame update all use mover_.
 * Listening moves the blade on, and when it rests at an end, Wait sends it the other way, at once
 * or after a tagged delay. That delay runs on this node, so InverseRotate, which stops the actions
 * of the blade's sprite, leaves it alone.
 */
#include "stages/stage5/S5RotateTable.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

constexpr int kWaitTag = 520;
constexpr float kTurn = 360.f;  // degrees
constexpr int kGlowZ = 10;

}  // namespace

void S5RotateTable::CreateTable(const MapObject& object) {
    mover_ = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    b2Body* body = mover_->GetBody();
    LetPass(body, {Passer::kBox, Passer::kDog, Passer::kRoad, Passer::kTreadPlate, Passer::kBoy});
    BodyRecord& record = RecordOf(body);
    record.dogAligns = false;
    record.climbAllowed = false;
    record.reactsToWater = false;
    record.identify = UniquenessIdentify::kKillingSurface;
    record.deadType = RoleDeadType::kScraped;

    mover_->SetType(KinematicPingPong::Type{object.GetInt("type")});
    if (object.Has("table_skew")) mover_->SetSkewing(object.GetFloat("table_skew"));
    if (object.Has("table_speed")) mover_->SetSpeed(object.GetFloat("table_speed"));
    if (object.Has("table_rtime")) spinTime_ = object.GetFloat("table_rtime");
    if (object.Has("table_odelay")) originWait_ = object.GetFloat("table_odelay");
    if (object.Has("table_ddelay")) destinationWait_ = object.GetFloat("table_ddelay");
    // The first trip starts here without originWait_, which applies from the first return on.
    // InverseRotate comes after the settings because it divides by spinTime_.
    mover_->ForceForward();
    InverseRotate();
}

void S5RotateTable::InverseRotate() {
    spinDirection_ = !spinDirection_;
    const float degrees = spinDirection_ ? kTurn : -kTurn;
    // The body turns, not only its picture, so that the blade kills where it is seen.
    b2Body* body = mover_->GetBody();
    // Box2D counts angles anticlockwise, so 360 degrees with spinTime_ 2 gives about -3.14 radians
    // a second, half a turn clockwise. spinTime_ must not be 0.
    body->SetAngularVelocity(-toRadians(degrees) / spinTime_);
    mover_->GetKinematic()->stopAllActions();
}

void S5RotateTable::CreateParticles(const MapObject& object) {
    if (!object.Has("p_name")) return;
    NPhysicsSprite* blade = mover_->GetKinematic();
    particles_ = ParticleSystem::create(object.GetString("p_name"));
    if (!particles_) return;
    particles_->setPosition(blade->getContentSize().center());
    blade->addChild(particles_);
    if (auto* glow = make<Sprite>()) {
        glow->setSpriteFrame(object.GetString("sprite_filename"));
        // The glow takes the blade's middle here, before p_offsetX and p_offsetY move the sparks
        // alone.
        glow->setPosition(particles_->getPosition());
        blade->addChild(glow, kGlowZ);
    }
    particles_->setRotation(object.GetFloat("p_rotate"));
    if (object.Has("p_scaleX")) particles_->setScaleX(object.GetFloat("p_scaleX"));
    if (object.Has("p_scaleY")) particles_->setScaleY(object.GetFloat("p_scaleY"));
    if (object.Has("p_opacity")) {
        // The cast keeps the low eight bits, so p_opacity belongs in 0 to 255: 300 would come out
        // as 44.
        particles_->setOpacity(static_cast<std::uint8_t>(object.GetInt("p_opacity")));
    }
    const Vec2 shift{object.GetFloat("p_offsetX"), object.GetFloat("p_offsetY")};
    particles_->setPosition(particles_->getPosition() + shift);
}

bool S5RotateTable::IsRunningAction() const { return getActionByTag(kWaitTag) != nullptr; }

void S5RotateTable::Wait(float seconds, bool atOrigin) {
    const auto onward = [this, atOrigin] {
        if (atOrigin) {
            mover_->ForceForward();
        } else {
            mover_->ForceBackward();
        }
    };
    if (seconds <= 0) {
        onward();
        return;
    }
    stopAllActions();
    // The tag lets Listening see the wait. Without it, each frame at the end would start the delay
    // afresh and the blade would never leave.
    runAction(act::sequence(act::delay(seconds), act::call(onward)), kWaitTag);
}

void S5RotateTable::Listening(float dt) {
    // The blade turns as it goes: its origin takes its angle, so that no arrival turns it back.
    RecordOf(mover_->GetBody()).resetAngle = mover_->GetBody()->GetAngle();
    mover_->Listening(dt);
    if (mover_->IsActivity() || IsRunningAction()) return;
    if (mover_->IsReachedOriginal()) {
        Wait(originWait_, /*atOrigin=*/true);
    } else if (mover_->IsReachedDestination()) {
        Wait(destinationWait_, /*atOrigin=*/false);
    }
}

void S5RotateTable::Resetting(const ReviveArgs& args) {
    solved_ = false;
    // The mover's reset is not relied on to keep the spin, so it is read before and set again
    // after.
    const float spin = mover_->GetBody()->GetAngularVelocity();
    mover_->Resetting(args);
    mover_->GetBody()->SetAngularVelocity(spin);
    spinDirection_ = false;
}

}  // namespace umbrine
