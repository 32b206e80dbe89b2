/*
 * Turns one finger's touches into press and release events on a group of keys. Each touch is
 * resolved to a key, and MoveTo compares it with the tracked one to decide what to release and
 * what to press. While one finger is tracked, further touches are refused.
 */
#include "scene/controls/VirtualKey.h"

#include <ranges>

namespace umbrine::toskel {

bool VirtualKey::init(const std::vector<KeyItem*>& items) {
    int zOrder = 0;
    for (KeyItem* item : items) addChild(item, zOrder++);
    addTouchListener({
        .began = [this](const Touch& touch) { return OnTouchBegan(touch); },
        .moved = [this](const Touch& touch) { MoveTo(getItemForTouch(touch)); },
        .ended = [this](const Touch&) { OnTouchEnded(); },
        // Without its release, a cancelled key would lock the others out.
        .cancelled = [this](const Touch&) { OnTouchEnded(); },
    });
    return true;
}

void VirtualKey::onExit() {
    if (tracked_) tracked_->unselected();
    tracked_ = nullptr;
    tracking_ = false;
}

void VirtualKey::removeChild(Node* child, bool cleanup) {
    // `tracking_` stays set, so the finger can still slide to another key.
    if (child == tracked_) tracked_ = nullptr;
    Layer::removeChild(child, cleanup);
}

KeyItem* VirtualKey::getItemForTouch(const Touch& touch) const {
    // Goes from the last child to the first, so where keys overlap the later one wins.
    for (Node* child : getChildren() | std::views::reverse) {
        auto* key = dynamic_cast<KeyItem*>(child);
        if (key && key->isVisible() && key->isEnabled() && key->hitTest(touch.location)) return key;
    }
    return nullptr;
}

bool VirtualKey::OnTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isShown() || !getCamera()) return false;
    MoveTo(getItemForTouch(touch));
    // A touch that lands on no key is not claimed, so a finger must start on one. It may slide off
    // later and stay tracked.
    tracking_ = tracked_ != nullptr;
    return tracking_;
}

void VirtualKey::OnTouchEnded() {
    MoveTo(nullptr);
    tracking_ = false;
}

void VirtualKey::MoveTo(KeyItem* item) {
    // `tracked_` is already up to date when the callbacks run, and the old key is released before
    // the new one is pressed.
    KeyItem* previous = std::exchange(tracked_, item);
    if (previous == item) return;
    if (previous) {
        previous->SetPressDown(false);
        previous->unselected();
        previous->activateRelease();
    }
    if (item) {
        item->SetPressDown(true);
        item->selected();
        item->activatePress();
    }
}

}  // namespace umbrine::toskel
