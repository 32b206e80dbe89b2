#pragma once

#include <functional>

#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class Widget;

/// The up/down lever of a turning room: a pedestal that the boy taps from nearby, and a knob that
/// slides down or up by its distance at each tap. Every tap that it takes calls its owner.
class S5UDBotton : public BaseTrap {
public:
    using Callback = std::function<void(Node* sender)>;

    static S5UDBotton* create() { return make<S5UDBotton>(); }

    /// Rooms pass `textureType` 1: the pictures are sprite frames.
    void CreatePedestal(const MapObject& object, int textureType);
    void CreateSwitch(const MapObject& object, int initialState);
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

    void SetEnable(bool enabled);
    bool GetEnable() const;
    int GetState() const { return state_; }
    /// Whether the knob stood in its first place at the last tap: what the owner is told.
    bool WasAtInitialState() const { return wasAtInitial_; }
    Button* GetPedestal() const { return pedestal_; }

    void Resetting(const ReviveArgs& args) override;
    /// Moves the knob to its other place without telling the owner, and keeps it there.
    void Breaking(const ReviveArgs& args) override;

private:
    void onSwitchCallback();
    void onDownCallback() { SetEnable(true); }
    void Activity(bool atInitialState);
    void PlayMusicEffect() const;
    /// The knob's slide to the other place, after which `then` runs.
    void Slide(std::function<void()> then);

    Button* pedestal_ = nullptr;
    ExtendSprite* knob_ = nullptr;
    Callback callback_;
    int state_ = 1;
    int initialState_ = 1;
    float distance_ = 0.1f;  // pixels
    float time_ = 0.1f;      // seconds
    bool wasAtInitial_ = false;
};

}  // namespace umbrine
