/*
 * Moves a HUD button between a place above the screen and one just below its top edge, and gives
 * it a badge and a pointing hand. `Slide` and `HideAtOnce` both go through `SetShowing`, so the
 * tag and the enabled state change as a slide begins, not when it ends. The badge is the button's
 * child and travels with it, while the hand belongs to the HUD and is held weakly.
 */
#include "ui/hud/ItemButton.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"
#include "ui/hud/Finds.h"

namespace umbrine {
namespace {

constexpr Vec2 kBadgePosition{-5.f, 80.f};
constexpr Vec2 kDigitPosition{11.5f, 13.f};
constexpr Vec2 kHandOffset{20.f, -20.f};
constexpr float kHiddenAboveTop = 50.f;
constexpr float kShownBelowTop = 80.f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;

// With the screen's top at 640 a button hides at 690 and rests at 560.
float HiddenY() { return VisibleView::Top().y + kHiddenAboveTop; }

Ref<Action> Pulse() {
    return act::sequence(act::scaleTo(kPulseSeconds, kPulseScale),
                         act::scaleTo(kPulseSeconds, 1.f));
}

}  // namespace

float ItemButton::ShownY() { return VisibleView::Top().y - kShownBelowTop; }

bool ItemButton::init(const std::string& picture, float x, Additional guideShown,
                      Callback callback) {
    // Without its picture the button is empty, and the stage can still be played.
    Sprite* sprite = MakePicture(picture);
    MenuItem::init(sprite ? sprite : make<Sprite>(), nullptr, std::move(callback));
    guideShown_ = guideShown;
    setPositionX(x);
    HideAtOnce();
    return true;
}

void ItemButton::SetShowing(bool showing) {
    // Stops a slide under way, which would otherwise pull against the new goal.
    stopAllActions();
    setTag(showing ? kShowingTag : kHiddenTag);
    setEnabled(showing);
}

void ItemButton::Slide(bool showing, float delay) {
    SetShowing(showing);
    const Vec2 goal{getPositionX(), showing ? ShownY() : HiddenY()};
    runAction(act::sequence(act::delay(delay), act::moveTo(kSlideSeconds, goal)));
}

void ItemButton::HideAtOnce() {
    SetShowing(false);
    setPositionY(HiddenY());
}

void ItemButton::SetBadge(int count) {
    if (count <= 0) {
        // The digit is the badge's child and goes with it.
        removeChild(std::exchange(badge_, nullptr));
        return;
    }
    if (!badge_) {
        badge_ = AddPicture(*this, "num_box.png", {kBadgePosition});
        // Without its picture there is no badge, and `PulseBadge` then does nothing.
        if (!badge_) return;
        badge_->setName("numBox");
        digit_ = make<Sprite>();
        digit_->setPosition(kDigitPosition);
        badge_->addChild(digit_, 0, "num");
        setCurNodeToUICamera(badge_);
    }
    digit_->setTexture(CountPicture(count));
}

void ItemButton::PulseBadge(bool digitToo) {
    if (!badge_) return;
    badge_->runAction(Pulse());
    if (digitToo) digit_->runAction(Pulse());
}

void ItemButton::ShowGuideOnce(Node& hud) {
    if (GetAdditionalData(guideShown_).asBool()) return;
    RemoveGuide();
    Armature* hand = CreateGuideHand();
    if (!hand) return;
    // Uses the resting height, not the present one, as the button may still be moving.
    hand->setPosition(Vec2(getPositionX(), ShownY()) + kHandOffset);
    hand->animation().play(kGuideMovement);
    hud.addChild(hand);
    setCurNodeToUICamera(hand);
    hand_ = hand;
    // Saved only once a hand has been added, so a failed attempt leaves the guide for another
    // time.
    AlterAdditionalData(guideShown_, true);
}

void ItemButton::RemoveGuide() {
    if (Node* hand = std::exchange(hand_, nullptr)) hand->removeFromParent();
}

}  // namespace umbrine
