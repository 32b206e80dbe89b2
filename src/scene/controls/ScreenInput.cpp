/*
 * Hands touches to two ScreenLogic objects, one for each half of the screen. Only the start of a
 * touch looks at the position; moves and ends go to both halves, and a half that does not own the
 * finger ignores them.
 */
#include "scene/controls/ScreenInput.h"

#include "engine/scene/Director.h"

namespace umbrine {

bool ScreenInput::init() {
    const auto began = [this](const Touch& touch) {
        OnTouchBegan(touch);
        return true;
    };
    const auto moved = [this](const Touch& touch) {
        left_.RefreshBasicalTouch(touch);
        right_.RefreshBasicalTouch(touch);
    };
    const auto ended = [this](const Touch& touch) {
        left_.ReleaseBasicalTouch(touch);
        right_.ReleaseBasicalTouch(touch);
    };
    listener_ = addTouchListener({began, moved, ended, ended}, TouchMode::kAllAtOnce);
    return true;
}

void ScreenInput::onEnter() {
    // Needed before touches come on, since OnTouchBegan() divides the screen by it.
    visibleSize_ = Director::getInstance()->getVisibleSize();
    setTouchEnabled(true);
}

void ScreenInput::onExit() { setTouchEnabled(false); }

void ScreenInput::SetHandler(ScreenHandler* handler) {
    left_.SetHandler(handler);
    right_.SetHandler(handler);
}

void ScreenInput::Listening(float dt) {
    left_.Listening(dt);
    right_.Listening(dt);
}

void ScreenInput::OnTouchBegan(const Touch& touch) {
    ScreenLogic& half = touch.location.x <= visibleSize_.width / 2 ? left_ : right_;
    // A second finger in a half that is in use is ignored.
    if (half.IsReleased()) half.RecordBasicalTouch(touch);
}

}  // namespace umbrine
