#pragma once

namespace umbrine {

/// What both control schemes talk to: the left half of the screen moves, the right half acts.
class ScreenHandler {
public:
    enum class State { kPressed = 0, kHeld = 1, kReleased = 2 };
    enum class Heading { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kNone = 4 };

    /// Angles are degrees counter-clockwise from +x, lengths are pixels.
    struct _Message {
        bool slid = false;         // the last movement was a flick
        float slideLength = 0;     // |dx| + |dy| of the last movement
        float slideAngle = 0;      // of the last movement, when slid
        float directionAngle = 0;  // from the base point to the finger
        State state = State::kPressed;
        float releaseSpeed = 0;     // 1000 times the release distance
        float releaseDistance = 0;  // from where the finger came down to where it left
        Heading verticalState = Heading::kUp;
        Heading horizontalState = Heading::kUp;
    };

    virtual ~ScreenHandler() = default;
    virtual void LeftScreen(const _Message&) {}
    virtual void RightScreen(const _Message&) {}
};

}  // namespace umbrine
