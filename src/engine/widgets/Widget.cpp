/*
 * Follows one finger and turns it into touch events and clicks. The listener's handlers lead to
 * begin, which claims the finger, then to move and end, which ignore other fingers. pressed_
 * tracks whether the finger is over the widget and helps end choose between click and cancel;
 * report tells the derived class first, then the callback.
 */
#include "engine/widgets/Widget.h"

namespace umbrine {

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (listener_) listener_->cancel();
    listener_ = enabled ? addTouchListener(touchHandlers(), mode_) : nullptr;
    release();
}

void Widget::setSwallowTouches(bool swallows) {
    // The mode is remembered, so it also applies to a listener made later.
    mode_ = swallows ? TouchMode::kSwallow : TouchMode::kShare;
    if (listener_) listener_->setMode(mode_);
}

TouchHandlers Widget::touchHandlers() {
    const Weak<Widget> self = this;
    return {.began = [self](const Touch& touch) { return self && self->begin(touch); },
            .moved =
                [self](const Touch& touch) {
                    if (self) self->move(touch);
                },
            .ended =
                [self](const Touch& touch) {
                    if (self) self->end(touch, true);
                },
            .cancelled =
                [self](const Touch& touch) {
                    if (self) self->end(touch, false);
                }};
}

/// The newest finger takes the widget over, so one whose lifting went unheard cannot block it.
bool Widget::begin(const Touch& touch) {
    if (!enabled_ || !isShown() || !hitTest(touch.location)) return false;
    finger_ = touch.id;
    pressed_ = true;
    report(touch, TouchEventType::kBegan);
    return true;
}

void Widget::move(const Touch& touch) {
    if (finger_ != touch.id) return;
    pressed_ = hitTest(touch.location);
    report(touch, TouchEventType::kMoved);
}

void Widget::end(const Touch& touch, bool lifted) {
    if (finger_ != touch.id) return;
    // A callback may drop the last other reference to the widget, which is still needed below.
    const Ref<Widget> keepAlive(this);
    // Must be worked out before release clears pressed_; releasing before the report lets
    // callbacks see the widget as no longer pressed.
    const bool clicked = lifted && pressed_ && enabled_ && isShown();
    release();
    report(touch, clicked ? TouchEventType::kEnded : TouchEventType::kCancelled);
    // Copied after the report, so a click callback set during that report is the one called.
    if (const ClickCallback callback = onClick_; callback && clicked) callback(this);
}

void Widget::release() {
    finger_.reset();
    pressed_ = false;
}

void Widget::report(const Touch& touch, TouchEventType type) {
    const Ref<Widget> keepAlive(this);
    onTouch(touch, type);
    // A copy, because the callback may replace itself.
    if (const TouchCallback callback = onTouch_) callback(this, type);
}

}  // namespace umbrine
