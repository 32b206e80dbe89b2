/*
 * Builds items to tap and turns one finger's touch into presses on them. The touch handlers use
 * itemAt to find the item under the finger and select to move the pressed look to it; lifting
 * activates the item selected last. While a touch is followed tracking_ stays set, even when the
 * finger is off the items and selected_ is null.
 */
#include "engine/scene/Menu.h"

#include <ranges>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace umbrine {

namespace {
constexpr float kPressedTextScale = 1.15f;
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Callback callback) {
    return make<MenuItem>(normal, selected, std::move(callback));
}

MenuItem* MenuItem::createWithPictures(const std::string& normal, const std::string& selected,
                                       Callback callback) {
    const auto picture = [](const std::string& name) {
        // An empty name gives no picture: the item then has no separate pressed look, or, if it is
        // the normal one, init refuses it.
        return name.empty() ? nullptr : make<Sprite>(SpriteFrame::fromFrameOrFile(name));
    };
    return create(picture(normal), picture(selected), std::move(callback));
}

MenuItem* MenuItem::createWithText(const std::string& text, Callback callback, float fontSize) {
    MenuItem* item = create(Label::create(text, fontSize), nullptr, std::move(callback));
    item->swells_ = true;
    return item;
}

bool MenuItem::init(Node* normal, Node* selected, Callback callback) {
    if (!normal) return false;
    normal_ = normal;
    // One node given for both looks counts as the normal one alone, since it could not be added as
    // a child twice.
    selected_ = selected == normal ? nullptr : selected;
    callback_ = std::move(callback);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(normal->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (Node* image : {normal_, selected_}) {
        if (!image) continue;
        image->setAnchorPoint(kAnchorMiddle);
        image->setPosition(getContentSize().center());
        addChild(image);
    }
    // Hides the pressed picture, which would otherwise show over the normal one from the start.
    setSelected(false);
    return true;
}

void MenuItem::setSelected(bool selected) {
    isSelected_ = selected;
    if (swells_) normal_->setScale(selected ? kPressedTextScale : 1);
    if (!selected_) return;
    normal_->setVisible(!selected);
    selected_->setVisible(selected);
}

void MenuItem::activate() {
    // The callback may remove this item from its menu, so a reference holds it until the call
    // returns.
    const Ref<MenuItem> held = this;
    if (enabled_ && callback_) Callback{callback_}(this);  // a copy: it may replace itself
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    setPosition(getContentSize().center());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Later items get a higher z, so where two overlap the later one is drawn on top and is found
    // first by itemAt.
    int zOrder = 0;
    for (MenuItem* item : items) addChild(item, zOrder++);
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
    });
    return true;
}

void Menu::onExit() { stopTracking(); }

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isShown()) return false;
    select(itemAt(touch.location));
    // A touch that begins beside the items is declined, and sliding onto one later does not press
    // it.
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Sliding off releases the item but keeps tracking, so sliding back, or onto another item,
    // presses again.
    if (tracking_) select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Read before stopTracking clears it. Activation comes last, when the menu's own state is
    // settled, because the callback may change or remove the menu.
    MenuItem* item = selected_;
    stopTracking();
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { stopTracking(); }

MenuItem* Menu::itemAt(Vec2 screen) const {
    // Children are kept from back to front, so going backwards meets the topmost first.
    for (Node* child : getChildren() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(screen)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    tracking_ = false;
}

}  // namespace umbrine
