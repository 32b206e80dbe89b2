// The HUD's ring, its three buttons and what they open.

#include "ui/hud/GameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/CameraView.h"
#include "ui/Widgets.h"
#include "ui/bag/Baglayer.h"
#include "ui/dialogs/QuitConfirmLayer.h"
#include "ui/hud/Finds.h"
#include "ui/hud/ItemButton.h"
#include "ui/hud/NewItemCounts.h"
#include "ui/map/MapLayer.h"
#include "ui/notes/NotesLayer.h"

namespace umbrine {
namespace {

constexpr float kFoldAfterSeconds = 3.f;
constexpr float kRingStartScale = 2.f;
constexpr float kRingDelaySeconds = 0.5f;
constexpr float kRingShrinkSeconds = 0.5f;
constexpr int kChildZ = 2;
constexpr int kQuitDialogZ = 100;
constexpr float kMapLeftOfMiddle = 40.f;

// A strong reference, so the display outlives the stage that shows it and can be handed to the
// next.
Ref<GameLayer> instance;

}  // namespace

GameLayer* GameLayer::getInstance() {
    if (!instance) instance = make<GameLayer>();
    return instance;
}

void GameLayer::destroyInstance() {
    // A stage may still hold the layer after this, so its update is stopped here and not left to
    // the destructor.
    if (instance) instance->unscheduleUpdate();
    instance = nullptr;
}

bool GameLayer::InstanceIsExit() { return instance; }

void GameLayer::changeNewNum(int count) {
    // Reads the pointer and not getInstance, so that correcting a number never builds a HUD.
    if (instance && instance->bag_->HasBadge()) instance->bag_->SetBadge(count);
}

GameLayer::GameLayer() {
    // The last is for the badges' digits.
    AddSearchPaths({"UIScene/GameScene", "UIScene/Loginlayer", "UIScene/Bag", "UIScene"});
}

// initItem comes first because the steps after it use the ring and the buttons it makes.
bool GameLayer::init() {
    addTouchListener({.ended = [this](const Touch& touch) { onTouchEnded(touch); }},
                     TouchMode::kShare);
    addKeyListener([this](KeyCode key) { onKeyPressed(key); });
    initItem();
    judgeGet();
    const NewItemCounts counts = NewItemCounts::Read();
    bag_->SetBadge(counts.InBag());
    notes_->SetBadge(counts.notes);
    EnableUITouch();
    return true;
}

void GameLayer::initItem() {
    // With a width of 1200 the ring stands at x 100, the notes at 240, the bag at 400 and the map
    // at 560.
    const float width = getContentSize().width;
    Sprite* ring = make<Sprite>();
    ring->setTexture("circles.png");
    ring_ = MenuItem::create(ring, nullptr, [this](MenuItem*) { circleCallback(); });
    ring_->setPosition(width / 12, ItemButton::ShownY());
    ring_->setScale(kRingStartScale);
    ring_->runAction(
        act::sequence(act::delay(kRingDelaySeconds), act::scaleTo(kRingShrinkSeconds, 1.f)));

    notes_ = make<ItemButton>("bookLogin.png", width / 5, Additional::kNotesGuideShown,
                              [this](MenuItem*) { bookCallback(); });
    bag_ = make<ItemButton>("bagLogin.png", width / 3, Additional::kBagGuideShown,
                            [this](MenuItem*) { bagCallback(); });
    map_ = make<ItemButton>("mapLogin.png", width / 2 - kMapLeftOfMiddle,
                            Additional::kMapGuideShown, [this](MenuItem*) { mapCallback(); });
    ring_->setName("hudRing");
    notes_->setName("hudNotes");
    bag_->setName("hudBag");
    map_->setName("hudMap");
    AddMenu(*this, {ring_, notes_, bag_, map_});
}

void GameLayer::judgeGet() {
    bag_->SetAvailable(HasAnyTreasure() || HasAnyAchievement());
    map_->SetAvailable(MapLayer::getInstance()->smallMapIsCouldOpen());
    notes_->SetAvailable(HasAnyDiaryPage());
}

void GameLayer::EnableUITouch() {
    touchEnabled_ = true;
    ring_->setEnabled(true);
    scheduleUpdate();
}

// Runs two separate countdowns: one ends the touch lock, the other folds the buttons once it
// reaches zero.
void GameLayer::update(float dt) {
    if (!touchEnabled_) {
        touchLockSeconds_ -= dt;
        touchEnabled_ = touchLockSeconds_ <= 0.f;
    }
    if (hideCountdownRunning_) {
        hideCountdownSeconds_ -= dt;
        if (hideCountdownSeconds_ > 0.f) return;
        CancelHideItem();
        AutoHideItemButton();
    } else if (!openChild_ && unfolded_) {
        // Reached when buttons are out with no panel open and no countdown, for example after a
        // press whose panel could not be created. A new countdown keeps them from staying out for
        // good.
        log::info("[warning]GameLayer Item Button Stop!");
        WaitForHideItem(kFoldAfterSeconds);
    }
}

void GameLayer::TouchDisableForTime(float seconds) {
    touchEnabled_ = false;
    // The longer lock wins: 0.41 asked for while 1 second remains leaves 1. What an ended lock
    // left over is zero or less, so it adds nothing.
    touchLockSeconds_ = std::max(touchLockSeconds_, seconds);
}

void GameLayer::WaitForHideItem(float seconds) {
    hideCountdownRunning_ = true;
    hideCountdownSeconds_ = std::max(hideCountdownSeconds_, seconds);
}

void GameLayer::AutoHideItemButton() {
    unfolded_ = false;
    TouchDisableForTime(kAllSlideLockSeconds);
    const auto items = Items();
    // The buttons start to slide after 0, 0.1 and 0.2 seconds, all within the 0.41 seconds of the
    // touch lock.
    for (size_t i = 0; i < items.size(); ++i) items[i]->HideItemButton(kStaggerSeconds * i);
}

void GameLayer::ShowAvailableItems() {
    const auto items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->IsAvailable()) items[i]->ShowItemButton(kStaggerSeconds * i);
    }
}

void GameLayer::circleCallback() {
    if (!touchEnabled_) return;
    TouchDisableForTime(kAllSlideLockSeconds);
    Audio3D::PlayAudio("sound/Scdan01");
    // One available button that is not out is enough to unfold; the ring folds when none is
    // missing. A find made while the others are out is therefore shown by the next press.
    const auto isMissing = [](const ItemButton* item) {
        return item->IsAvailable() && !item->ItemIsShowing();
    };
    if (std::ranges::none_of(Items(), isMissing)) return AutoHideItemButton();

    unfolded_ = true;
    ShowAvailableItems();
    WaitForHideItem(kFoldAfterSeconds);
}

// Common start of the three button handlers. It stops the countdown so that the buttons do not
// fold while a panel is open; OnReturnToThisLayer starts it again.
bool GameLayer::TakePress(ItemButton& button) {
    if (!touchEnabled_) return false;
    CancelHideItem();
    button.RemoveGuide();
    return true;
}

void GameLayer::bookCallback() {
    if (!TakePress(*notes_)) return;
    OpenPanel(NotesLayer::Create([this] { OnReturnToThisLayer(); }, true),
              "NotesLayer_In_GameLayer");
    if (!notes_->HasBadge()) return;
    notes_->SetBadge(0);
    // The saved count is cleared along with the badge, or init would read it and bring the badge
    // back on the next HUD.
    NewItemCounts::Clear(&NewItemCounts::notes);
}

void GameLayer::bagCallback() {
    if (!TakePress(*bag_)) return;
    OpenPanel(Baglayer::Create([this] { OnReturnToThisLayer(); }, true), "Baglayer_In_GameLayer");
}

void GameLayer::OpenPanel(SidePanel* panel, const char* name) {
    if (!panel) return;
    panel->PlaySE();
    addChild(panel, kChildZ, name);
    setCurNodeToUICamera(panel);
    // Held weakly, so a panel that is destroyed without reporting back reads as null here.
    openChild_ = panel;
}

void GameLayer::mapCallback() {
    if (!TakePress(*map_)) return;
    Audio3D::PlayAudio("sound/Smap01");
    MapLayer* map = MapLayer::getInstance();
    // The map is a shared instance that may still be attached from an earlier press, and it must
    // not be added twice.
    if (!map->getParent()) addChild(map, kChildZ);
    openChild_ = map;
    map->showSmallMap();
}

void GameLayer::OnReturnToThisLayer() {
    openChild_ = nullptr;
    WaitForHideItem(kFoldAfterSeconds);
}

void GameLayer::onKeyPressed(KeyCode key) {
    // Asking Showing first keeps a repeated back key from stacking a second dialog.
    if (key != KeyCode::kBack || QuitConfirmLayer::Showing()) return;
    QuitConfirmLayer* dialog = QuitConfirmLayer::Create({}, true);
    if (!dialog) return;
    addChild(dialog, kQuitDialogZ);
    dialog->setGlobalZOrderIncluedChildren(kQuitDialogZ);
    setCurNodeToUICamera(dialog);
}

void GameLayer::HideAll() {
    DropPopUp();
    for (ItemButton* item : Items()) item->HideItemButton(0.f);
}

void GameLayer::DisableUI() {
    touchEnabled_ = false;
    ring_->setEnabled(false);
    for (ItemButton* item : Items()) item->setEnabled(false);
    // Without this, update would find the lock run down and set touchEnabled_ back to true.
    unscheduleUpdate();
    if (auto* map = dynamic_cast<MapLayer*>(openChild_.get())) map->hideSmallMap();
}

void GameLayer::CloseAllLayerAndDisableUI() {
    DisableUI();
    if (auto* panel = dynamic_cast<SidePanel*>(openChild_.get())) {
        panel->FadeOut();
        // Forgets the panel at once. The countdown this starts stands still until EnableUITouch
        // schedules update again.
        OnReturnToThisLayer();
    }
}

void GameLayer::CloseAllUiAndTurnToHomeScene(std::function<void()> onClosed) {
    // Stored before anything closes, so it is in place whenever the report comes. An open panel
    // moves out first; otherwise the call is made at once.
    onAllClosed_ = std::move(onClosed);
    DisableUI();
    if (auto* panel = dynamic_cast<SidePanel*>(openChild_.get())) {
        panel->MoveOut();
    } else {
        ChialdActionDwonCloseAllUiAndTurnToHomeScene();
    }
}

void GameLayer::ChialdActionDwonCloseAllUiAndTurnToHomeScene() {
    // The member is emptied before the call, so a second report does nothing and the callback may
    // itself store a new one.
    if (const auto onClosed = std::exchange(onAllClosed_, nullptr)) onClosed();
}

}  // namespace umbrine
