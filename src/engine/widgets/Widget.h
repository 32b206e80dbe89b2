#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace umbrine {

enum class TouchEventType { kBegan, kMoved, kEnded, kCancelled };

/// A node that can be pressed with one finger at a time. It takes taps at any opacity; hidden or
/// disabled, it lets them through.
class Widget : public Node {
public:
    using ClickCallback = std::function<void(Widget* sender)>;
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    /// Called when the finger lifts on the widget.
    void setClickCallback(ClickCallback callback) { onClick_ = std::move(callback); }

    /// Called at every step of a press. Lifting the finger outside the widget cancels it.
    void setTouchCallback(TouchCallback callback) { onTouch_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Whether the widget has a touch listener of its own.
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setTouchEnabled(bool enabled);

    /// On unless switched off.
    void setSwallowTouches(bool swallows);

    /// Handlers that press this widget, for a listener on another node. They are safe to call
    /// after the widget is gone.
    TouchHandlers touchHandlers();

    /// Whether a finger holds it and is over it.
    bool isPressed() const { return pressed_; }

    void onExit() override { release(); }

protected:
    /// What a derived widget does with a press, before the callbacks hear of it.
    virtual void onTouch(const Touch&, TouchEventType) {}

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch, bool lifted);
    void release();
    void report(const Touch& touch, TouchEventType type);

    ClickCallback onClick_;
    TouchCallback onTouch_;
    Ref<TouchListener> listener_;
    TouchMode mode_ = TouchMode::kSwallow;
    bool enabled_ = true;
    bool pressed_ = false;
    std::optional<int> finger_;
};

}  // namespace umbrine
