/*
 * Runs a lever whose knob slides between two places when the boy taps its pedestal from nearby. A
 * tap tells the owner, plays the sound, disables the pedestal and slides the knob; the end of the
 * slide enables the pedestal again. A tap does nothing until CreateSwitch has made the knob.
 * state_ names the place the knob is in or heading for.
 */
#include "stages/stage5/S5UDBotton.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"

namespace umbrine {
namespace {

constexpr float kReachPixels = 100.f;
constexpr int kKnobZ = 10;

}  // namespace

void S5UDBotton::CreatePedestal(const MapObject& object, int /*textureType*/) {
    pedestal_ = Button::create(object.GetString("sprite_filename"));
    if (!pedestal_) pedestal_ = Button::create();
    pedestal_->setPosition(object.center());
    pedestal_->setClickCallback([this](Widget*) { onSwitchCallback(); });
    pedestal_->setSwallowTouches(false);
    addChild(pedestal_);
    if (object.Has("effect")) SetEffectName(object.GetString("effect"));
    if (object.Has("volume")) SetEffectValume(object.GetFloat("volume"));
}

void S5UDBotton::CreateSwitch(const MapObject& object, int initialState) {
    state_ = initialState_ = initialState;
    distance_ = object.GetFloat("distance");
    time_ = object.GetFloat("time");
    knob_ = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    addChild(knob_, kKnobZ);
    knob_->RecordStart();
    if (const std::string mark = object.GetString("type"); !mark.empty()) {
        if (ExtendSprite* sign = ExtendSprite::createWithSpriteFrameName(mark)) {
            sign->setPosition(knob_->getContentSize().center());
            knob_->addChild(sign);
        }
    }
}

void S5UDBotton::SetEnable(bool enabled) {
    if (!pedestal_) return;
    pedestal_->setEnabled(enabled);
    pedestal_->setTouchEnabled(enabled);
}

bool S5UDBotton::GetEnable() const { return pedestal_ && pedestal_->isEnabled(); }

void S5UDBotton::onSwitchCallback() {
    if (!knob_ || boy_->getPosition().distance(pedestal_->getPosition()) >= kReachPixels) return;
    // The owner is called before Slide flips state_, so it learns where the knob stood. Starting
    // at 1, the first tap reports true and leaves state_ at 0; the second reports false and brings
    // it back to 1.
    Activity(initialState_ == state_);
    PlayMusicEffect();
    SetEnable(false);
    Slide([this] { onDownCallback(); });
}

void S5UDBotton::Slide(std::function<void()> then) {
    // With a distance of 60, a knob at 1 moves by -60 and a knob at 0 by +60.
    const float way = state_ != 0 ? -distance_ : distance_;
    state_ = state_ != 0 ? 0 : 1;
    knob_->stopAllActions();
    knob_->runAction(act::sequence(act::moveBy(time_, {0.f, way}), act::call(std::move(then))));
}

void S5UDBotton::Activity(bool atInitialState) {
    if (!callback_) return;
    wasAtInitial_ = atInitialState;
    callback_(this);
}

void S5UDBotton::PlayMusicEffect() const {
    if (!GetEffectName().empty()) Audio3D::PlayAudio(GetEffectName(), false, GetEffectValume());
}

void S5UDBotton::Resetting(const ReviveArgs&) {
    solved_ = false;
    // Stopping the slide below also drops the call at its end that would enable the pedestal, so
    // that is done here.
    SetEnable(true);
    state_ = initialState_;
    if (!knob_) return;
    knob_->stopAllActions();
    knob_->Resetting();
}

void S5UDBotton::Breaking(const ReviveArgs&) {
    solved_ = true;
    SetEnable(false);
    if (!knob_) return;
    const float way = initialState_ == 1 ? -distance_ : distance_;
    state_ = initialState_ == 1 ? 0 : 1;
    // No call follows this slide, so the pedestal stays disabled.
    knob_->runAction(act::moveBy(time_, {0.f, way}));
}

}  // namespace umbrine
