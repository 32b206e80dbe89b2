/*
 * Holds a pad key's callbacks and states and, for a KeySprite, picks the image that shows.
 * Enabling and selection choose the image, while being pressed down only changes the opacity. The
 * activate methods call the callbacks and change no state themselves.
 */
#include "scene/controls/KeyItem.h"

namespace umbrine::toskel {

namespace {
constexpr int kReleasedOpacity = 20;
}

bool KeyItem::initWithCallback(Callback press, Callback release) {
    setAnchorPoint(kAnchorMiddle);
    setAllCallback(std::move(press), std::move(release));
    return true;
}

void KeyItem::setAllCallback(Callback press, Callback release) {
    press_ = std::move(press);
    release_ = std::move(release);
}

void KeyItem::activatePress() {
    // KeySprite::init() leaves both callbacks empty, and calling an empty std::function would
    // throw.
    if (enabled_ && press_) press_(this);
}

void KeyItem::activateRelease() {
    if (enabled_ && release_) release_(this);
}

void KeyItem::SetPressDown(bool pressDown) {
    pressDown_ = pressDown;
    setOpacity(pressDown ? kOpaque : kReleasedOpacity);
}

bool KeySprite::init(Node* normal, Node* selected, Node* disabled) {
    initWithCallback({}, {});
    for (auto [image, tag] :
         {std::pair(normal, kNormal), {selected, kSelected}, {disabled, kDisabled}}) {
        if (image) image->setAnchorPoint(kAnchorBottomLeft);
        addChild(image, 0, tag);
    }
    if (normal) setContentSize(normal->getContentSize());
    updateImagesVisibility();
    setCascadeColorEnabled(true);
    // Lets the opacity that is set on the key reach its images, which are children.
    setCascadeOpacityEnabled(true);
    setOpacity(kReleasedOpacity);
    return true;
}

void KeySprite::selected() {
    KeyItem::selected();
    ShowOnly(kSelected);
}

void KeySprite::unselected() {
    KeyItem::unselected();
    ShowOnly(kNormal);
}

void KeySprite::setEnabled(bool enabled) {
    KeyItem::setEnabled(enabled);
    updateImagesVisibility();
}

void KeySprite::updateImagesVisibility() { ShowOnly(isEnabled() ? kNormal : kDisabled); }

void KeySprite::ShowOnly(Image image) {
    // A key without a selected image, for example, goes on showing the normal one after
    // selected().
    const int shown = getChildByTag(image) ? image : kNormal;
    for (Node* child : getChildren()) child->setVisible(child->getTag() == shown);
}

}  // namespace umbrine::toskel
