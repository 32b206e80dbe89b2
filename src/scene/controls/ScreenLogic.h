#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "scene/controls/ScreenHandler.h"

namespace umbrine {

/// Follows the one finger on a half of the screen and turns it into control messages.
class ScreenLogic {
public:
    enum class Half { kLeft, kRight };

    explicit ScreenLogic(Half half) : half_(half) {}

    void SetHandler(ScreenHandler* handler) { handler_ = handler; }
    /// The id of the finger being followed.
    std::optional<int> GetBasicalTouch() const { return baseTouch_; }
    bool IsPressed() const { return baseTouch_.has_value(); }
    bool IsReleased() const { return !IsPressed(); }

    void RecordBasicalTouch(const Touch& touch);
    void RefreshBasicalTouch(const Touch& touch);
    void ReleaseBasicalTouch(const Touch& touch);
    /// Repeats the message of a finger that has moved and is still down.
    void Listening(float dt);

private:
    void SlideCalculate(const Touch& touch);
    void SendingMessage();

    Half half_;
    ScreenHandler* handler_ = nullptr;
    std::optional<int> baseTouch_;
    ScreenHandler::_Message message_{.state = ScreenHandler::State::kReleased};
    Vec2 basePoint_;
    Vec2 offset_;
    bool moved_ = false;
};

}  // namespace umbrine
