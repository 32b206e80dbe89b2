/*
 * Builds a pushable box with a block and a detector on each side, and works out the switch's state
 * from what the box touches. Each contact of the box refreshes the state before the hit callback
 * runs, so the callback can already read the new one. The box must exist before the switch is
 * enabled or reset.
 */
#include "mechanisms/BoxSwitch.h"

#include <cmath>
#include <utility>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kDefaultReachPixels = 10.f;
constexpr float kDetectorHeightShare = 0.9f;

float DetectorReach(const MapObject& block) {
    // The sign is ignored and sizes up to 1 mean the default: -25 reaches 25 pixels, 0 or 1
    // reaches 10.
    const float reach = std::abs(block.GetFloat("type"));
    return reach > 1.f ? reach : kDefaultReachPixels;
}

}  // namespace

void BoxSwitch::CreatePushableBox(const MapObject& object) {
    box_ = CreateSwitchBox(object);
    addChild(box_, 0, "box");

    sinkFloor_ = GetBoxBody()->GetPosition().y - object.GetFloat("type");
    sinkVelocity_ = -object.GetFloat("down_speed");
}

void BoxSwitch::CreateLeftBoxBlock(const MapObject& object) {
    // Only the width grows, so the detector sticks out to the right of the block, towards the
    // middle.
    left_ = CreateSide(object, object.With("width", object.width() + DetectorReach(object)));
}

void BoxSwitch::CreateRightBoxBlock(const MapObject& object) {
    // The width stays the same, so the shift makes the detector stick out to the left, towards the
    // middle.
    right_ = CreateSide(object, object.With("x", object.origin().x - DetectorReach(object)));
}

BoxSwitch::Side BoxSwitch::CreateSide(const MapObject& block, const MapObject& detector) {
    Side side{.sound = block.GetString("effect"), .volume = block.GetFloat("volume", 1.f)};
    side.block = AddBodySprite(scene_->CreateBoxBlock(block), block.GetString("sprite_filename"));
    side.detector =
        scene_->CreateRoad(detector.With("height", detector.height() * kDetectorHeightShare));
    // A solid detector would stop the box before it reached the block.
    side.detector->GetFixtureList()->SetSensor(true);
    LetPass(side.detector, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
    RecordOf(side.detector).identify = detectorKind_;
    return side;
}

void BoxSwitch::EnableSwitch(bool enabled) { box_->SetPushable(enabled); }

bool BoxSwitch::GetSwitchEnable() const { return box_->GetPushable(); }

b2Body* BoxSwitch::GetBoxBody() const { return box_ ? box_->getB2Body() : nullptr; }

bool BoxSwitch::Touches(const Side& side) const {
    return side.block &&
           IsAnyBodyTouched(GetBoxBody(), std::vector{side.block->getB2Body(), side.detector});
}

BoxSwitch::State BoxSwitch::TouchedSide() const {
    // Left is tested first and wins if the box touches both sides.
    if (Touches(left_)) return State::kLeft;
    return Touches(right_) ? State::kRight : State::kBetween;
}

void BoxSwitch::BeginContact(b2Contact* contact) {
    if (!IsContainBody(contact, GetBoxBody())) return;
    RefreshSwitchState();
    for (const auto& [side, hit] : {std::pair{&left_, State::kLeft}, {&right_, State::kRight}}) {
        // Touching a detector changes the state silently; only the block itself brings the sound
        // and the callback.
        if (!side->block || !IsContainBody(contact, side->block->getB2Body())) continue;
        if (!side->sound.empty()) Audio3D::PlayAudio(side->sound, false, side->volume);
        if (onBlockHit_) onBlockHit_(hit);
        return;
    }
}

void BoxSwitch::Resetting(const ReviveArgs&) {
    box_->setPosition(box_->getStartPosition());
    // Restores the state last given to SetOnState, without asking the contacts where the box now
    // is.
    state_ = resetState_;
}

}  // namespace umbrine
