/*
 * Runs what the sliding panels share: the soul bottle, the guide hand, the meaning of a tap and
 * the steps of closing. `FadeOut` starts the derived class's `PlayClosing` once; its animation
 * ends in `FinishClosing`, which tells the HUD, removes the panel if it closes by itself and
 * reports a `MoveOut`. `OnTap` uses the bottle without a test, so a panel may pass taps on only
 * after `initBottle` has returned true.
 */
#include "ui/hud/SidePanel.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "foundation/Maths.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/hud/Finds.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr Color kDimming{0, 0, 0, 150};
constexpr int kShadeZ = 1;
constexpr int kBottleZ = 2;
constexpr int kGuideZ = 4;
constexpr int kChapterSelectionZ = 5;

constexpr const char* kGuideTimer = "showNewGuide";
constexpr float kGuideIntervalSeconds = 7.f;
constexpr float kGuideInset = 80.f;

constexpr float kDropSeconds = 0.2f;
constexpr float kFrameSeconds = 0.1f;
constexpr float kBubblingPauseSeconds = 3.f;
/// What takes taps, from the middle of the bottle's left edge.
constexpr Rect kBottleTapArea{0.f, -20.f, 180.f, 200.f};

constexpr int kFewestBubblings = 3;
constexpr int kMostBubblings = 6;

/// The files `prefix`NN.png from `first` on.
struct Pictures {
    const char* prefix;
    int first;
    int count;
};

// Runs from stop/AIpzjz00050.png to stop/AIpzjz00065.png. The number is added without padding, so
// it needs two digits to fit the prefix.
constexpr Pictures kBubbling{.prefix = "stop/AIpzjz000", .first = 50, .count = 16};
constexpr Pictures kShaking{.prefix = "Shake/AIpzyh000", .first = 20, .count = 20};

Ref<Action> BottleAnimation(const Pictures& pictures, bool restore) {
    const auto [prefix, first, count] = pictures;
    std::vector<SpriteFrame*> frames;
    for (int number = first; number < first + count; ++number) {
        SpriteFrame* frame = SpriteFrame::fromFile(fmt::format("{}{}.png", prefix, number));
        // A missing file only shortens the animation.
        if (frame) frames.push_back(frame);
    }
    return act::animate(frames, kFrameSeconds, restore);
}

}  // namespace

SidePanel::SidePanel() : UIBaseLayer(kDimming) {}

GameLayer* SidePanel::Hud() const { return dynamic_cast<GameLayer*>(getParent()); }

bool SidePanel::initBottle(BottlePlace place) {
    // The bottle starts just above the panel and drops by its full height. In a panel 640 high its
    // centre goes from 780 to 500, and its top ends level with the panel's.
    const Vec2 above{place.x, getContentSize().height + kBottleSize.height / 2};
    bottle_ = AddPicture(*this, "stop/AIpzjz00065.png", {above, kBottleZ});
    if (!bottle_) return false;
    bottle_->setName("soulBottle");
    bottle_->runAction(
        act::sequence(act::delay(place.dropDelay),
                      act::easeBackInOut(act::moveBy(kDropSeconds, {0.f, -kBottleSize.height})),
                      act::call([this] { bottleLanded_ = true; })));
    playBubbleAction();
    playShakeAction(place.shadeOffset);
    return true;
}

void SidePanel::playBubbleAction() {
    const Ref<Action> bubbling = BottleAnimation(kBubbling, /*restore=*/true);
    // The random number is drawn once, so each round is alike: with 4 it bubbles for 4 × 1.6
    // seconds and then rests for 3.
    bottle_->runAction(act::repeatForever(
        act::sequence(act::repeat(bubbling, GetRandomNumber(kFewestBubblings, kMostBubblings)),
                      act::delay(kBubblingPauseSeconds))));
}

void SidePanel::playShakeAction(float shadeOffset) {
    const auto addShade = [this, shadeOffset] {
        if (closing_) return;
        // Read when the shaking ends, after 2 seconds with all 20 pictures, because the bottle is
        // still above the screen when this method is called.
        const Vec2 position = bottle_->getPosition() + Vec2(shadeOffset, 0.f);
        Sprite* shade = AddPicture(*this, "bottleShade.png", {position, kShadeZ});
        if (!shade) return;
        shade->setName(kBottleShadeName);
        shade->setOpacity(0);
        shade->runAction(act::fadeIn(1.f));
    };
    bottle_->runAction(
        act::sequence(BottleAnimation(kShaking, /*restore=*/false), act::call(addShade)));
}

void SidePanel::AddGuideIfUnseen() {
    if (GetAdditionalData(Additional::kBagAndNotesGuideSeen).asBool()) return;
    Armature* hand = CreateGuideHand();
    if (!hand) return;
    hand->setPosition(VisibleView::Right() - Vec2(kGuideInset, 0.f));
    addChild(hand, kGuideZ);
    // The timer is also the mark that the hand was shown: `FadeOut` looks for it before saving
    // that the guide has been seen.
    schedule(
        kGuideTimer, [hand](float) { hand->animation().play(kGuideMovement); },
        kGuideIntervalSeconds);
}

void SidePanel::OnTap(Vec2 location, const Rect& panel) {
    if (closing_) return;
    // For a bottle at (300, 500) the edge is at x = 210, and taps count from 210 to 390 across and
    // from 480 to 680 up. The bottle is tested before the panel, so a tap on it does not close
    // anything.
    const Vec2 leftEdge = bottle_->getPosition() - Vec2(kBottleSize.width / 2, 0.f);
    if (kBottleTapArea.contains(location - leftEdge)) {
        Bubblelayer* selection = Bubblelayer::Create({}, true);
        addChild(selection, kChapterSelectionZ);
        setCurNodeToUICamera(selection);
    } else if (!panel.contains(location)) {
        FadeOut();
    }
}

void SidePanel::FadeOut() {
    if (std::exchange(closing_, true)) return;
    if (isScheduled(kGuideTimer)) {
        unschedule(kGuideTimer);
        AlterAdditionalData(Additional::kBagAndNotesGuideSeen, true);
    }
    PlayClosing();
}

void SidePanel::MoveOut() {
    // Set before `FadeOut`, and useful even if the panel is already closing: `FinishClosing` still
    // finds it.
    movingOut_ = true;
    FadeOut();
}

void SidePanel::FinishClosing() {
    // Leaving the parent may drop the last reference, and `ReportMovedOut` still needs this
    // object.
    const Ref<Node> keepAlive = this;
    // `Hud` looks at the parent, so it must be asked before the panel is removed.
    if (GameLayer* hud = Hud()) hud->OnReturnToThisLayer();
    if (IsAutoClose()) removeFromParent();
    ReportMovedOut();
}

void SidePanel::ReportMovedOut() {
    if (std::exchange(movingOut_, false) && GameLayer::InstanceIsExit()) {
        GameLayer::getInstance()->ChialdActionDwonCloseAllUiAndTurnToHomeScene();
    }
}

}  // namespace umbrine
