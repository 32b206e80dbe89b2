#pragma once

#include <functional>

#include "engine/core/Events.h"
#include "engine/core/Geometry.h"

namespace umbrine {

/// One finger. Places are in design coordinates, from the bottom left of the screen.
struct Touch {
    int id = 0;  // unique among the fingers that are down
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// What a node does with fingers; any handler may be empty.
struct TouchHandlers {
    /// True claims the finger, and only a claimed finger reaches the other handlers. Empty: true.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

enum class TouchMode {
    kSwallow,    // a claimed finger reaches nobody else
    kShare,      // a claimed finger goes on to the listeners behind
    kAllAtOnce,  // hears, after all others, every event of every finger that nobody swallowed
};

/// A node's place in the order of touches. `cancel` removes it.
class TouchListener : public Registration {
public:
    TouchListener(TouchHandlers handlers, TouchMode mode)
        : handlers_(std::move(handlers)), mode_(mode) {}

    const TouchHandlers& handlers() const { return handlers_; }
    TouchMode mode() const { return mode_; }
    void setMode(TouchMode mode) { mode_ = mode; }
    bool isEnabled() const { return enabled_ && !isCancelled(); }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    TouchHandlers handlers_;
    TouchMode mode_;
    bool enabled_ = true;
};

/// The device's keys that a game can hear.
enum class KeyCode { kBack };

/// A node's ear for keys; either handler may be empty. `cancel` removes it.
struct KeyListener : Registration {
    std::function<void(KeyCode)> pressed;
    std::function<void(KeyCode)> released;
};

}  // namespace umbrine
