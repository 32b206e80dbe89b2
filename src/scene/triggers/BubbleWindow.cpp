/*
 * Creates the hint's nodes once, hidden, and shows a hint by running timed actions on them.
 * showBubbleWindow sets busy_, and the last step of the icon's sequence clears it, which is why
 * the icon runs for every hint, even one without text.
 */
#include "scene/triggers/BubbleWindow.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

// Places, in fractions of the visible size.
constexpr Vec2 kBackgroundPlace{1.f, 0.87f};
constexpr Vec2 kLabelPlace{0.95f, 0.87f};
constexpr Vec2 kIconPlace{0.f, 0.11f};
constexpr Vec2 kIconRise{0.f, 0.01f};

constexpr float kFontSize = 21.f;
constexpr int kTrailingBlanks = 20;  // keep the text clear of the screen's edge
constexpr float kAppearSeconds = 1.f;
constexpr float kTextFadeInSeconds = 0.6f;
constexpr float kHoldSeconds = 6.f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kTextReturnSeconds = 0.1f;
constexpr float kIconReturnSeconds = 0.3f;

Sprite* SpriteOf(const std::string& file) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

void AddToScreen(Node& scene, Node* node, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    node->setCameraMask(CameraFlag::kUI);
    scene.addChild(node, stage_z::kHintWindow);
}

/// Its actions end too: they would show it again, and later fade the next hint before its time.
void PutAway(Node& node, Vec2 place) {
    node.stopAllActions();
    node.setOpacity(0);
    // The moves are relative, so a node stopped halfway has to be put back, or the next hint would
    // start from the wrong place.
    node.setPosition(g_VisibleSize.at(place));
}

Ref<Action> HoldAndFade() {
    return act::sequence(act::delay(kHoldSeconds), act::fadeOut(kFadeOutSeconds));
}

}  // namespace

BubbleWindow::BubbleWindow(BaseScene& scene)
    : background_(SpriteOf("UIScene/GameScene/wordBack.png")),
      label_(Label::create("", kFontSize)),
      icon_(SpriteOf("UIScene/Bubble/bubble_prompt_icon.png")) {
    AddToScreen(scene, background_, kAnchorMiddleRight);
    AddToScreen(scene, label_, kAnchorMiddleLeft);
    label_->setName(kLabelName);
    // As the boy's child the icon follows him, and kIconPlace is an offset from him, not a place
    // on the screen.
    scene.GetBoy()->addChild(icon_);
    hideBubbleWindow();
}

bool BubbleWindow::showBubbleWindow(const std::string& text) {
    if (busy_) return false;
    busy_ = true;
    if (!text.empty()) ShowText(text);
    ShowIcon();
    return true;
}

void BubbleWindow::hideBubbleWindow() {
    PutAway(*background_, kBackgroundPlace);
    PutAway(*label_, kLabelPlace);
    PutAway(*icon_, kIconPlace);
    // Stopping the icon's actions also drops the call that clears busy_; without this line every
    // later hint would be refused.
    stopBubbleRunAction();
}

void BubbleWindow::ShowText(const std::string& text) {
    label_->setString(text + std::string(kTrailingBlanks, ' '));
    // Measured after the text is set, blanks included. The label starts with its left edge at 0.95
    // of the width, and sliding by its own width brings its right edge there.
    const Vec2 slide{label_->getContentSize().width, 0.f};
    background_->runAction(act::sequence(act::fadeIn(kAppearSeconds), HoldAndFade()));
    label_->runAction(act::sequence(
        act::spawn(act::moveBy(kAppearSeconds, -slide), act::fadeIn(kTextFadeInSeconds)),
        HoldAndFade(), act::moveBy(kTextReturnSeconds, slide)));
    Audio3D::play2d("sound/Sqpts01");
}

void BubbleWindow::ShowIcon() {
    const Vec2 rise = g_VisibleSize.at(kIconRise);
    // This takes 1 + 6 + 0.3 + 0.3 = 7.6 seconds and the label's sequence 7.4, so the label is
    // back in place before busy_ clears.
    icon_->runAction(act::sequence(
        act::spawn(act::moveBy(kAppearSeconds, rise), act::fadeIn(kAppearSeconds)), HoldAndFade(),
        act::moveBy(kIconReturnSeconds, -rise), act::call([this] { stopBubbleRunAction(); })));
}

}  // namespace umbrine
