/*
 * A tap on the pedestal flips the state at once and slides the handle after it, with the pedestal
 * disabled until the slide ends. `SwitchFrom` is shared by the tap and by `Breaking`, which moves
 * the handle without a slide.
 */
#include "mechanisms/OnOffButton.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"

namespace umbrine {
namespace {

constexpr float kReachPixels = 100.f;
constexpr int kHandleZ = 10;
constexpr int kSlideTag = 1;

}  // namespace

void OnOffButton::CreatePedestal(const MapObject& object) {
    button_ = Button::create(object.GetString("sprite_filename"));
    // Falls back to a button without a picture, because the lines below use `button_` unchecked.
    if (!button_) button_ = Button::create();
    button_->setPosition(object.center());
    button_->setClickCallback([this](Widget*) { onSwitchCallback(); });
    addChild(button_);
}

void OnOffButton::CreateSwitch(const MapObject& object, State initial) {
    state_ = initialState_ = initial;
    slidePixels_ = object.GetFloat("distance");
    slideSeconds_ = object.GetFloat("time");
    handle_ = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    addChild(handle_, kHandleZ);
}

void OnOffButton::SetEnable(bool enabled) {
    button_->setEnabled(enabled);
    button_->setTouchEnabled(enabled);
}

bool OnOffButton::GetEnable() const { return button_->isEnabled(); }

Vec2 OnOffButton::SwitchFrom(State state) {
    state_ = state == State::kOn ? State::kOff : State::kOn;
    // `IsOn` already reads the new state here: leaving `kOff` with a distance of 40 gives +40,
    // leaving `kOn` gives -40.
    return {IsOn() ? slidePixels_ : -slidePixels_, 0.f};
}

void OnOffButton::onSwitchCallback() {
    // The boy must be nearer than 100 pixels; a tap at exactly 100 does nothing.
    if (boy_->getPosition().distance(button_->getPosition()) >= kReachPixels) return;
    Audio3D::PlayAudio("sound/4Skg01");
    // Keeps a second tap from starting a slide halfway, which would leave the handle displaced, as
    // the slide is relative.
    SetEnable(false);
    handle_->stopAllActions();
    handle_->runAction(act::sequence(act::moveBy(slideSeconds_, SwitchFrom(state_)),
                                     act::call([this] { SetEnable(true); })),
                       kSlideTag);
}

void OnOffButton::Breaking(const ReviveArgs&) {
    // Starts from the initial state, not the current one, so the outcome is the opposite of the
    // starting state whatever `state_` was.
    handle_->setPosition(handle_->getPosition() + SwitchFrom(initialState_));
}

void OnOffButton::Resetting(const ReviveArgs&) {
    state_ = initialState_;
    // Only the end of the slide would have enabled it again.
    if (handle_->getActionByTag(kSlideTag)) SetEnable(true);
    // Must follow the lookup above, which finds no slide once the actions are gone.
    handle_->stopAllActions();
    handle_->Resetting();
}

}  // namespace umbrine
