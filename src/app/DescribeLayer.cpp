/*
 * Schedules all lines of a text when the layer is built, each with its own chain of actions, and
 * ends through ActionDown. That call comes from the last line's chain, from the skip button, or
 * from the shorter chain that the first touch puts in place of the others.
 */
#include "app/DescribeLayer.h"

#include <fmt/format.h>

#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "foundation/Localisation.h"
#include "foundation/ui/SkipButton.h"

namespace umbrine {
namespace {

constexpr float kLineSpacingPixels = 40.f;
constexpr float kLineIntervalSeconds = 1.8f;
constexpr float kFadeSeconds = 2.f;
constexpr float kHoldSeconds = 1.f;
constexpr int kLineZ = 10;

Ref<Action> HoldAndFade() {
    return act::sequence(act::delay(kHoldSeconds), act::fadeOut(kFadeSeconds));
}

}  // namespace

Node* AddDescribeLine(Node& parent, int content, int index, int count) {
    // Index 0 of content 2 gives "2Dgs001.png".
    const std::string frame = fmt::format("{}Dgs{:03}.png", content, index + 1);
    if (!SpriteFrameCache::getInstance()->get(frame)) return nullptr;

    Sprite* line = AddCentredPicture(parent, frame, kLineZ);
    // The division drops the remainder: five lines get offsets of 80, 40, 0, -40 and -80 pixels,
    // while four get 80, 40, 0 and -40, half a step off centre.
    line->setPositionY(line->getPositionY() + (count / 2 - index) * kLineSpacingPixels);
    line->setOpacity(0);
    return line;
}

bool DescribeLayer::init() {
    skipButton_ = CreateSkipButton([this] { ActionDown(); });
    addChild(skipButton_);
    // GetContent is pure virtual, so this has to run from init and not from a constructor, where
    // the derived class does not exist yet.
    CreateDescribes();
    touchListener_ = addTouchListener({.began = [this](const Touch&) { return onTouchBegan(); }});
    // Touches stay off until the scene transition has finished, so one made during it cannot hurry
    // the lines.
    touchListener_->setEnabled(false);
    return true;
}

void DescribeLayer::onEnterTransitionDidFinish() { touchListener_->setEnabled(true); }

void DescribeLayer::onExit() { touchListener_->setEnabled(false); }

void DescribeLayer::CreateDescribes() {
    const int count = GetContentCountFromConfig(GetContent());
    std::vector<Node*> lines;
    for (int i = 0; i < count; ++i) {
        // A line keeps its place i even if an earlier picture is missing, but its timing follows
        // its rank among the lines found.
        if (Node* line = AddDescribeLine(*this, GetContent(), i, count)) lines.push_back(line);
    }
    // The last line that there is ends the layer, so that a missing picture or count cannot leave
    // the player before a black screen; with no line at all the layer ends as it enters.
    if (lines.empty()) runAction(act::call([this] { ActionDown(); }));
    for (int placed = 0; placed < std::ssize(lines); ++placed) {
        // The two delays add up to count * 1.8 seconds for every line, so lines appear in turn but
        // leave together. With three lines, all are held from 7.4 seconds and gone at 10.4.
        std::vector<Ref<Action>> steps = {
            act::delay(placed * kLineIntervalSeconds), act::fadeIn(kFadeSeconds),
            act::delay((count - placed) * kLineIntervalSeconds), HoldAndFade()};
        if (placed == std::ssize(lines) - 1) steps.push_back(act::call([this] { ActionDown(); }));
        lines[placed]->runAction(act::sequence(std::move(steps)));
    }
}

bool DescribeLayer::onTouchBegan() {
    // Only the first touch acts; a later one would restart the hold and delay the end.
    if (std::exchange(hurried_, true)) return true;
    if (skipButton_) skipButton_->setVisible(true);
    // Stopping the actions also drops the last line's call to ActionDown, so the layer runs its
    // own below. The skip button is a child too and fades with the lines.
    for (Node* child : getChildren()) {
        child->stopAllActions();
        child->setOpacity(kOpaque);
        child->runAction(HoldAndFade());
    }
    runAction(act::sequence(HoldAndFade(), act::call([this] { ActionDown(); })));
    return true;
}

void DescribeLayer::ActionDown() {
    // Must come before the removal, which may destroy this layer.
    OnLinesDown();
    removeFromParent();  // which also ends the actions of the layer and its lines
}

}  // namespace umbrine
