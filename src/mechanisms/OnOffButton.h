#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;

/// A pedestal that the player taps while the boy stands near it, to slide its handle on or off.
class OnOffButton : public BaseTrap {
public:
    enum class State { kOff = 0, kOn = 1 };

    static OnOffButton* create() { return make<OnOffButton>(); }

    void CreatePedestal(const MapObject& object);
    /// The handle. It slides left to go off and right to go on.
    void CreateSwitch(const MapObject& object, State initial);

    /// Changes at the tap, before the handle has arrived.
    State GetState() const { return state_; }
    bool IsOn() const { return state_ == State::kOn; }
    void SetEnable(bool enabled);
    bool GetEnable() const;
    Button* GetPedestal() const { return button_; }
    ExtendSprite* GetHandle() const { return handle_; }

    /// Puts it into the state that it did not start in.
    void Breaking(const ReviveArgs& args) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void onSwitchCallback();
    /// Changes to the other state, and gives the way that the handle has to go.
    Vec2 SwitchFrom(State state);

    Button* button_ = nullptr;
    ExtendSprite* handle_ = nullptr;
    State state_ = State::kOff;
    State initialState_ = State::kOff;
    float slidePixels_ = 0.1f;
    float slideSeconds_ = 0.1f;
};

}  // namespace umbrine
