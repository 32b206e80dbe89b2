/*
 * Turns a rune by an eighth of a round each time its box is pushed against the wanted block. When
 * the turn has ended, a message goes out, and whoever hears it can ask GetTrapOpen whether the
 * angle is right. NotifyBoxDown then makes the box sink, and Listening stops it at its floor. The
 * rune's own rotation is the only record of the dial's position, so whatever turns the sprite
 * changes the answer.
 */
#include "stages/stage3/S3TurntableTrap.h"

#include "engine/actions/Actions.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Messages.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr int kBoxZ = 30;

// The rune lies as deep as the middle background, or without one as the near background.
constexpr float kDeepRuneDepth = -70.f;
constexpr float kNearRuneDepth = -30.f;
constexpr Vec2 kInnerOffset{2.f, 0.f};

constexpr float kTurnDegrees = 45.f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kFullRoundDegrees = 360.f;
constexpr float kOpenBelowDegrees = 300.f;
constexpr int kOpenToleranceDegrees = 10;

}  // namespace

void S3TurntableTrap::CreatePushableBox(const MapObject& object) {
    box_ = CreateShapeBox(object);
    addChild(box_, kBoxZ, "box");
    // The map gives the depth as a positive number: a box at 12 metres with a type of 1.5 stops at
    // 10.5. The speed is positive too, and is negated to point down.
    sinkFloor_ = box_->getB2Body()->GetPosition().y - object.GetFloat("type");
    sinkVelocity_ = -object.GetFloat("down_speed");
}

void S3TurntableTrap::CreateLeftBoxBlock(const MapObject& object) {
    leftBlock_ = scene_->CreateBoxBlock(object);
}

void S3TurntableTrap::CreateRightBoxBlock(const MapObject& object) {
    rightBlock_ = scene_->CreateBoxBlock(object);
}

void S3TurntableTrap::CreateRune(const MapObject& object) {
    const bool deep = scene_->GetComponent("component_background_2") != nullptr;
    const auto addRing = [&](std::string_view frameKey) {
        Node* ring = ExtendSprite::createAt(object.center(), object.GetString(frameKey));
        ring->setPositionZ(deep ? kDeepRuneDepth : kNearRuneDepth);
        scene_->addChild(ring, stage_z::kBackDecoration);
        return ring;
    };
    // The outer ring is not kept and stays still. The inner picture becomes a child of the middle
    // ring and so turns with it.
    addRing("outer_filename");
    rune_ = addRing("mid_filename");
    rune_->addChild(ExtendSprite::createAt(rune_->getContentSize().center() + kInnerOffset,
                                           object.GetString("inner_filename")));
    // At least 1, because GetTrapOpen divides by it.
    openStepDegrees_ = std::max(object.GetInt("type"), 1);
}

void S3TurntableTrap::BeginContact(b2Contact* contact) {
    const bool wantsRight = pushSide_ == DefaultState::kRight;
    // Only the block on the wanted side counts, and the side is swapped after it. The box must
    // therefore travel to the other block before the rune turns again.
    if (!IsContainBody(contact, box_->getB2Body(), wantsRight ? rightBlock_ : leftBlock_)) return;
    SetOnState(wantsRight ? DefaultState::kLeft : DefaultState::kRight);
    RotateAngle45();
}

void S3TurntableTrap::RotateAngle45() {
    // The message waits for the end of the turn, since GetTrapOpen reads the sprite's angle and
    // would meet a value in between while it moves.
    rune_->runAction(act::sequence(act::rotateBy(kTurnSeconds, kTurnDegrees),
                                   act::call([this] { RotateDown(); })));
    Audio3D::play2d("sound/3Szpzd01");
}

void S3TurntableTrap::RotateDown() {
    SendMessage(message::kStage3DialTurned);
    // Eight turns make 360 degrees, which starts again at 0. GetTrapOpen answers no to both
    // angles, so the wrap does not change what a listener learns.
    if (rune_->getRotation() >= kFullRoundDegrees) rune_->setRotation(0.f);
}

bool S3TurntableTrap::GetTrapOpen() const {
    const float degrees = rune_->getRotation();
    // With a step of 90, the angles 90, 180 and 270 are open, while 45 leaves a remainder of 45
    // and is closed. At 315 the upper limit closes it, and the starting angle of 0 is never open.
    return degrees > 0.f && degrees < kOpenBelowDegrees &&
           static_cast<int>(degrees) % openStepDegrees_ <= kOpenToleranceDegrees;
}

void S3TurntableTrap::NotifyBoxDown() {
    sinking_ = true;
    boy_->ReleaseCurrentBox();
    // The changes to the body are handed to the scene as a function, because Box2D does not let a
    // body's type change while the world is stepping.
    scene_->CacheFunction([this] {
        box_->SetPushable(false);
        b2Body* body = box_->getB2Body();
        // A kinematic body ignores gravity and forces, so the box sinks at an even speed until
        // Listening stops it.
        SetBodyType(body, b2_kinematicBody);
        LetPass(body, {Passer::kRoad});
        body->SetLinearVelocity({0.f, sinkVelocity_});
    });
}

void S3TurntableTrap::Listening(float) {
    b2Body* body = box_->getB2Body();
    // The box stops in the first call that finds it below the floor, so it may come to rest
    // slightly lower than sinkFloor_.
    if (!sinking_ || body->GetPosition().y >= sinkFloor_) return;
    sinking_ = false;
    body->SetLinearVelocity({0.f, 0.f});
}

void S3TurntableTrap::Resetting(const ReviveArgs&) {
    sinking_ = false;
    rune_->setRotation(0.f);
    b2Body* body = box_->getB2Body();
    RestoreResetTransform(body);
    // The road pass, the body type and the pushing that NotifyBoxDown changed are put back one by
    // one, so a change added there needs its opposite here.
    RecordOf(body).roadPasses = false;
    SetBodyType(body, b2_dynamicBody);
    box_->SetPushable(true);
}

}  // namespace umbrine
