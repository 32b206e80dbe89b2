#pragma once

#include "engine/scene/Layer.h"
#include "scene/controls/ScreenLogic.h"

namespace umbrine {

/// The touch-gesture scheme: gives each half of the screen one finger.
class ScreenInput : public Layer {
public:
    static ScreenInput* create() { return make<ScreenInput>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void SetHandler(ScreenHandler* handler);
    /// The layer turns its touches on when it enters the scene, and off when it leaves.
    void setTouchEnabled(bool enabled) { listener_->setEnabled(enabled); }
    bool isTouchEnabled() const { return listener_->isEnabled(); }
    /// Called after each physics sub-step.
    void Listening(float dt);

private:
    void OnTouchBegan(const Touch& touch);

    ScreenLogic left_{ScreenLogic::Half::kLeft};
    ScreenLogic right_{ScreenLogic::Half::kRight};
    TouchListener* listener_ = nullptr;
    Size visibleSize_;
};

}  // namespace umbrine
