/*
 * Builds a cover out of map objects and opens it on a tap. The pedestal must come first, as the
 * halves and the button are its children and CreateHalf returns null without it. A tap within
 * reach tells the owner, disables the button, slides the halves and toggles state_, in that order.
 * IsOpened compares state_ with initialState_, so whatever moves the halves must keep state_ in
 * step with them.
 */
#include "stages/stage5/S5OpenBotton.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

constexpr float kReachPixels = 50.f;
constexpr int kPedestalZ = 10;
constexpr int kHalfZ = 10;
constexpr int kTreasureZ = 20;
constexpr int kButtonZ = 30;

}  // namespace

void S5OpenBotton::CreatePedestal(const MapObject& object) {
    if (object.Has("effect")) SetEffectName(object.GetString("effect"));
    if (object.Has("volume")) SetEffectValume(object.GetFloat("volume"));
    pedestal_ = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    pedestal_->setName(object.GetString("type"));
    addChild(pedestal_, kPedestalZ);
    pedestal_->RecordStart();
    if (object.Has("flip_axisY")) pedestal_->SetFlipOffset({0.f, object.GetFloat("flip_axisY")});
}

// Both halves write the same state_, distance_ and time_, so the values of the half made last hold
// for the pair.
ExtendSprite* S5OpenBotton::CreateHalf(const MapObject& object, int initialState) {
    if (!pedestal_) return nullptr;
    state_ = initialState_ = initialState;
    distance_ = object.GetFloat("distance");
    time_ = object.GetFloat("time");
    const Size size = pedestal_->getContentSize();
    // A child's position counts from its parent's lower left corner, so that corner is taken off
    // the map position. With an 80 by 40 pedestal at (200, 100) the corner is (160, 80), and a
    // half at (180, 100) gets (20, 20).
    const Vec2 corner = pedestal_->getPosition() - Vec2(size.width / 2, size.height / 2);
    ExtendSprite* half =
        ExtendSprite::createAt(object.center() - corner, object.GetString("sprite_filename"));
    pedestal_->addChild(half, kHalfZ);
    half->RecordStart();
    return half;
}

void S5OpenBotton::CreateLeftSwitch(const MapObject& object, int initialState) {
    left_ = CreateHalf(object, initialState);
    CreateButton(1);
}

void S5OpenBotton::CreateRightSwitch(const MapObject& object, int initialState) {
    right_ = CreateHalf(object, initialState);
    CreateButton(1);
}

void S5OpenBotton::CreateButton(int /*textureType*/) {
    // Called after either half, so their order is free; the test on button_ keeps a later call
    // from making a second button.
    if (button_ || !pedestal_ || !left_ || !right_) return;
    const std::string& frame = pedestal_->getName();
    const Vec2 middle = (left_->getPosition() + right_->getPosition()) / 2;
    button_ = Button::create(frame);
    if (!button_) button_ = Button::create();
    button_->setPosition(middle);
    button_->setClickCallback([this](Widget*) { onSwitchCallback(); });
    pedestal_->addChild(button_, kButtonZ);
    treasure_ = ExtendSprite::createAt(middle, frame);
    pedestal_->addChild(treasure_, kTreasureZ);
    // Twice the button's height above the pedestal's middle, which is the way to its mirror image.
    // With a pedestal 100 high and middle.y 70 it is 40: turned over, the button goes to 30, and
    // back to 70 at the next turn.
    flipVector_ = {0.f, 2 * (middle.y - pedestal_->getContentSize().height / 2)};
}

void S5OpenBotton::SetEnable(bool enabled) {
    if (!button_) return;
    button_->setEnabled(enabled);
    button_->setTouchEnabled(enabled);
}

bool S5OpenBotton::GetEnable() const { return button_ && button_->isEnabled(); }

void S5OpenBotton::onSwitchCallback() {
    // The world position, as the cover may ride on a platform that turns.
    const Vec2 place = button_->getParent()->convertToWorldSpace(button_->getPosition());
    if (boy_->getPosition().distance(place) >= kReachPixels) return;
    // The owner is called before state_ changes, so IsOpened() is still false while it handles the
    // first tap.
    Activity(initialState_ == state_);
    PlayMusicEffect();
    SetEnable(false);
    MoveHalves(state_ != 0, /*stopFirst=*/true);
    state_ = state_ != 0 ? 0 : 1;
}

void S5OpenBotton::MoveHalves(bool apart, bool stopFirst) {
    const float way = apart ? distance_ : -distance_;
    for (auto [half, by] : {std::pair{left_, -way}, {right_, way}}) {
        if (stopFirst) half->stopAllActions();
        half->runAction(act::moveBy(time_, {by, 0.f}));
    }
}

void S5OpenBotton::Activity(bool atInitialState) {
    if (!callback_) return;
    wasAtInitial_ = atInitialState;
    callback_(this);
}

void S5OpenBotton::PlayMusicEffect() const {
    if (!GetEffectName().empty()) Audio3D::PlayAudio(GetEffectName(), false, GetEffectValume());
}

void S5OpenBotton::ShiftChildren(Vec2 by) {
    for (Node* child : std::initializer_list<Node*>{button_, treasure_, left_, right_}) {
        if (child) child->setPosition(child->getPosition() + by);
    }
}

void S5OpenBotton::FlipPedestal() {
    Box2dWorld::FlipSpriteY(pedestal_);
    for (ExtendSprite* half : {left_, right_}) {
        if (half) half->setFlippedY(!half->isFlippedY());
    }
}

void S5OpenBotton::FlipyButtonY() {
    if (!pedestal_) return;
    FlipPedestal();
    // isFlippedY is read after the turn: true means that the children now go to the mirrored side.
    ShiftChildren(pedestal_->isFlippedY() ? -flipVector_ : flipVector_);
}

void S5OpenBotton::Resetting(const ReviveArgs&) {
    solved_ = false;
    SetEnable(true);
    state_ = initialState_;
    for (ExtendSprite* half : {left_, right_}) {
        if (!half) continue;
        // A slide still running would carry the half off its saved place again.
        half->stopAllActions();
        half->Resetting();
    }
    if (!pedestal_ || !pedestal_->isFlippedY()) return;
    FlipPedestal();
    // The halves are back at their saved places already.
    for (Node* child : std::initializer_list<Node*>{button_, treasure_}) {
        if (child) child->setPosition(child->getPosition() + flipVector_);
    }
}

void S5OpenBotton::Breaking(const ReviveArgs&) {
    solved_ = true;
    SetEnable(false);
    if (!left_ || !right_) return;
    MoveHalves(initialState_ == 1, /*stopFirst=*/false);
    // Either way state_ ends up unlike initialState_, so IsOpened() holds at once, before the
    // slide is over.
    state_ = initialState_ == 1 ? 0 : 1;
}

}  // namespace umbrine
