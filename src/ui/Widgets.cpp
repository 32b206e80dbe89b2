/*
 * Makes pictures, buttons, labels and menus and hangs them in a parent, with Place as the common
 * last step that sets anchor, position, camera mask and z order. A null node passes through Place
 * as null, so a missing picture travels up to the caller, who has to test the result. The actions
 * at the end are only built here; the caller runs them on a node.
 */
#include "ui/Widgets.h"

#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"

namespace umbrine {
namespace {

constexpr Placement kBackButton = CornerAt({24, 501}, 1);
constexpr int kCaptionZ = 1;
constexpr Vec2 kSink{0, -10};
constexpr float kSinkSeconds = 0.5f;

template <class T>
T* Place(Node& parent, T* node, const Placement& at) {
    if (!node) return nullptr;
    node->setAnchorPoint(at.anchor);
    node->setPosition(at.position);
    node->setCameraMask(parent.getCameraMask());
    parent.addChild(node, at.zOrder);
    return node;
}

}  // namespace

Sprite* MakePicture(const std::string& picture) {
    return make<Sprite>(SpriteFrame::fromFrameOrFile(picture));
}

Sprite* AddPicture(Node& parent, const std::string& picture, const Placement& at) {
    return Place(parent, MakePicture(picture), at);
}

Button* AddButton(Node& parent, const std::string& picture, const Placement& at,
                  std::function<void()> onClick) {
    Button* button = Place(parent, Button::create(picture), at);
    if (button) button->setClickCallback([onClick = std::move(onClick)](Widget*) { onClick(); });
    return button;
}

Button* AddBackButton(Node& panel, std::function<void()> onClick) {
    Button* button = AddButton(panel, "backB.png", kBackButton, std::move(onClick));
    if (button) button->setName("Back");
    return button;
}

Label* AddLabel(Node& parent, const std::string& text, float fontSize, const Placement& at) {
    return Place(parent, Label::create(text, fontSize), at);
}

Label* AddCaption(Node& button, const std::string& text, float fontSize) {
    // The middle is measured in the button's own space: a button of 100 by 40 gets its caption at
    // (50, 20).
    return AddLabel(button, text, fontSize, {button.getContentSize().center(), kCaptionZ});
}

Menu* AddMenu(Node& parent, const std::vector<MenuItem*>& items, int zOrder) {
    return Place(parent, Menu::create(items), {.zOrder = zOrder});
}

Menu* AddInOwnMenu(Node& parent, MenuItem* item, int zOrder) {
    return AddMenu(parent, {item}, zOrder);
}

Ref<Action> FadingOutAndIn(float seconds) {
    // One round takes twice the given time, so 0.7 repeats every 1.4 seconds.
    return act::repeatForever(act::sequence(act::fadeOut(seconds), act::fadeIn(seconds)));
}

Ref<Action> SinkAway() {
    // Both run side by side, so the node is 10 lower and fully faded after the same half second.
    return act::spawn(act::moveBy(kSinkSeconds, kSink), act::fadeOut(kSinkSeconds));
}

void AddSearchPaths(std::initializer_list<const char*> folders) {
    for (const char* folder : folders) FileUtils::addSearchPath(folder);
}

}  // namespace umbrine
