#pragma once

#include "engine/widgets/Viewport.h"

namespace umbrine {

/// A viewport that follows the finger freely, and glides on after a flick.
class ScrollView : public Viewport {
public:
    using Viewport::Viewport;

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;

protected:
    void onTouch(const Touch& touch, TouchEventType type) override;

private:
    bool held_ = false;
    float draggedThisFrame_ = 0.f;
    float speed_ = 0.f;  ///< pixels a second, upwards
};

}  // namespace umbrine
