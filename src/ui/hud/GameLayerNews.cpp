// How the HUD announces treasures, achievements, diary pages and the map.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/CameraView.h"
#include "ui/Widgets.h"
#include "ui/hud/Finds.h"
#include "ui/hud/GameLayer.h"
#include "ui/hud/ItemButton.h"
#include "ui/hud/NewItemCounts.h"

namespace umbrine {
namespace {

constexpr float kPopUpAcross = 0.9f;  // of the screen's width
constexpr float kPopUpMargin = 10.f;
constexpr int kLightZ = 1;
constexpr int kPopUpZ = 2;
constexpr float kTreasureScale = 0.3f;
constexpr float kFadeInSeconds = 1.f;
constexpr float kStaySeconds = 3.f;
constexpr float kFadeOutSeconds = 0.5f;
// A little longer than `ItemButton::kSlideSeconds` (0.21 s against 0.2 s), so the lock outlasts
// the slide that starts with it.
constexpr float kOneSlideLockSeconds = 0.21f;
constexpr float kFoldAfterNewsSeconds = 7.f;
constexpr float kMapGuideDelaySeconds = 0.6f;

// The same nodes serve one pop-up after another, so whatever is left of the last one's actions has
// to go before the node is made transparent and placed again.
void PlaceUnseen(Node& node, Vec2 position) {
    node.stopAllActions();
    node.setPosition(position);
    node.setOpacity(0);
    setCurNodeToUICamera(&node);
}

}  // namespace

void GameLayer::onEnter() {
    // The end of a stage stops all actions, and a pop-up that is cut short would hold up the rest.
    const auto isBusy = [](const Node* node) { return node && node->getNumberOfRunningActions(); };
    // A pop-up that still has actions running will finish by itself. It is stuck only when
    // `popUp_` names one and neither node has an action left.
    if (popUp_ == PopUp::kNone || isBusy(treasure_) || isBusy(achievement_)) return;
    for (Node* node : std::initializer_list<Node*>{light_, treasure_, achievement_}) {
        if (node) node->setOpacity(0);
    }
    if (achievement_) achievement_->setEnabled(false);
    // This has to come before `ShowNewItemFinish`, which does nothing while a pop-up is noted.
    popUp_ = PopUp::kNone;
    ShowNewItemFinish();
}

void GameLayer::showTreasure(const std::string& picture, int level) {
    ShowNewItem({picture, TheItemType::kTreasure, level});
}

void GameLayer::showAchievement(const std::string& name) {
    ShowNewItem({name, TheItemType::kAchievement});
}

// Shows the item at once if nothing is up, and otherwise queues it, also while the last one fades
// out. If achievement B comes while treasure A is up, B waits in `queue_` until the end of A's
// fade calls `ShowNewItemFinish`, which hands B back to this method.
void GameLayer::ShowNewItem(ItemStruct item) {
    if (popUp_ != PopUp::kNone) {
        queue_.push_back(std::move(item));
    } else if (item.kind == TheItemType::kTreasure) {
        showTreasureImmediately(item.name, item.level);
    } else {
        // The name is not used here: every achievement shows the same picture.
        showAchievementImmediately();
    }
}

// Takes one item only; the others wait until that one has faded out in turn.
void GameLayer::ShowNewItemFinish() {
    if (queue_.empty() || popUp_ != PopUp::kNone) return;
    ItemStruct next = std::move(queue_.front());
    queue_.pop_front();
    ShowNewItem(std::move(next));
}

void GameLayer::showTreasureImmediately(const std::string& picture, int level) {
    Audio3D::PlayAudio("sound/Sfsbz02");
    popUp_ = PopUp::kTreasure;
    // The light is made together with the treasure, so this test covers both.
    if (!treasure_) {
        addChild(light_ = make<Sprite>(), kLightZ);
        addChild(treasure_ = make<Sprite>(), kPopUpZ, "treasurePopUp");
    }
    light_->setSpriteFrame(TreasureLightFrame(level));
    treasure_->setSpriteFrame(picture);
    treasure_->setScale(kTreasureScale);

    // Measured down from the screen's top. A light 300 high puts both sprites 200 below it;
    // without a light frame the treasure's own height decides, with the margin added.
    const float drop = light_->getSpriteFrame()
                           ? light_->getContentSize().height * 2 / 3
                           : treasure_->getContentSize().height * 2 / 3 + kPopUpMargin;
    for (Sprite* sprite : {light_, treasure_}) {
        PlaceUnseen(*sprite, getContentSize().at({kPopUpAcross, 1.f}) - Vec2(0.f, drop));
        sprite->runAction(act::fadeIn(kFadeInSeconds));
    }
    // This runs beside the fade-in, not after it: of the 3 seconds the first is spent fading in.
    // The achievement waits in a sequence instead, and so stays 1 + 3 seconds.
    treasure_->runAction(act::after(kStaySeconds, [this] { hideTreaseure(); }));
}

void GameLayer::showAchievementImmediately() {
    Audio3D::PlayAudio("sound/Shdcj02");
    popUp_ = PopUp::kAchievement;
    if (!achievement_) {
        Sprite* picture = make<Sprite>();
        picture->setTexture("show_achieve.png");
        achievement_ =
            MenuItem::create(picture, nullptr, [this](MenuItem*) { achievementCallback(); });
        achievement_->setName("achievementPopUp");
        AddInOwnMenu(*this, achievement_, kPopUpZ);
    }
    const float drop = achievement_->getContentSize().height + kPopUpMargin;
    PlaceUnseen(*achievement_, getContentSize().at({kPopUpAcross, 1.f}) - Vec2(0.f, drop));
    // The end of the previous fade, or `DropPopUp`, has disabled the item.
    achievement_->setEnabled(true);
    achievement_->runAction(act::sequence(act::fadeIn(kFadeInSeconds),
                                          act::after(kStaySeconds, [this] { hideAchievement(); })));
}

// The treasure is a plain sprite without a callback, so its taps are found here. `popUp_` is
// tested first because `treasure_` is null until the first treasure has been shown.
void GameLayer::onTouchEnded(const Touch& touch) {
    if (popUp_ != PopUp::kTreasure || !treasure_->getBoundingBox().contains(touch.location)) return;
    // Removes the waiting timer too, which would otherwise call `hideTreaseure` again and count
    // the treasure twice.
    treasure_->stopAllActions();
    hideTreaseure();
}

// The item stays enabled while it fades, so a second tap can still arrive; by then `popUp_` is
// `kFadingOut` and the tap is ignored.
void GameLayer::achievementCallback() {
    if (popUp_ != PopUp::kAchievement) return;
    achievement_->stopAllActions();
    hideAchievement();
}

void GameLayer::hideTreaseure() {
    light_->stopAllActions();  // it may still be fading in
    light_->runAction(SinkAway());
    // Saved as the fade begins, so the count is kept even if the fade is cut short. The badge
    // shows it when the fade is over.
    NewItemCounts::AddOne(&NewItemCounts::treasures);
    FadePopUpOut(*treasure_);
}

void GameLayer::hideAchievement() {
    NewItemCounts::AddOne(&NewItemCounts::achievements);
    FadePopUpOut(*achievement_);
}

// The common end of both kinds of pop-up. `kFadingOut` keeps new items in the queue and taps
// without effect until the callback has run.
void GameLayer::FadePopUpOut(Node& popUp) {
    popUp_ = PopUp::kFadingOut;
    bag_->SetAvailable(true);
    popUp.runAction(act::sequence(SinkAway(), act::call([this] {
                                      popUp_ = PopUp::kNone;
                                      // Must stay ahead of `ShowNewItemFinish`: that may put up
                                      // the next achievement at once and enable this same item.
                                      if (achievement_) achievement_->setEnabled(false);
                                      displayBagNum(NewItemCounts::Read().InBag());
                                      ShowNewItemFinish();
                                  })));
}

// Takes a pop-up away early, without the counting and the bag's badge. One that is already fading
// out is left alone, since its own callback has to set `popUp_` back.
void GameLayer::DropPopUp() {
    if (popUp_ != PopUp::kTreasure && popUp_ != PopUp::kAchievement) return;
    popUp_ = PopUp::kNone;
    if (achievement_) achievement_->setEnabled(false);
    for (Node* node : std::initializer_list<Node*>{light_, treasure_, achievement_}) {
        if (!node) continue;
        node->stopAllActions();
        node->runAction(act::fadeOut(kFadeOutSeconds));
    }
}

void GameLayer::displayBagNum(int count) {
    bag_->ShowItemButton(0.f);
    TouchDisableForTime(kOneSlideLockSeconds);
    // The hand waits for the slide, as it points at the place where the button comes to rest.
    runAction(act::after(ItemButton::kSlideSeconds, [this] { bag_->ShowGuideOnce(*this); }));
    bag_->SetBadge(count);
    // Only after `SetBadge`, which makes the badge if there is none yet.
    bag_->PulseBadge(/*digitToo=*/true);
    WaitForHideItem(kFoldAfterNewsSeconds);
}

void GameLayer::showNotes() {
    const NewItemCounts counts = NewItemCounts::AddOne(&NewItemCounts::notes);
    changeNewNum(counts.InBag());
    // Marked before the loop below, which would otherwise hide the notes button as well.
    notes_->SetAvailable(true);
    ShowAvailableItems();
    for (ItemButton* item : Items()) {
        if (!item->IsAvailable()) item->HideAtOnce();
    }
    TouchDisableForTime(kOneSlideLockSeconds);
    Audio3D::PlayAudio("sound/Ssnew01");
    runAction(act::after(ItemButton::kSlideSeconds, [this] { notes_->ShowGuideOnce(*this); }));
    notes_->SetBadge(counts.notes);
    notes_->PulseBadge(/*digitToo=*/false);
    WaitForHideItem(kFoldAfterNewsSeconds);
}

void GameLayer::showMap() {
    map_->ShowItemButton(2 * kStaggerSeconds);
    TouchDisableForTime(kAllSlideLockSeconds);
    // Counted from now, not from the end of the slide; the button itself sets off only after two
    // staggers.
    runAction(act::after(kMapGuideDelaySeconds, [this] {
        map_->SetAvailable(true);
        map_->ShowGuideOnce(*this);
    }));
    WaitForHideItem(kFoldAfterNewsSeconds);
}

}  // namespace umbrine
