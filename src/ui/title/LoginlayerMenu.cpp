/*
 * Shows, hides and leaves the game's menu. ShowMenu first reads the highest stage, which decides
 * whether the row of icons is shown and where the start or continue item stands, and then runs the
 * init steps. HideMenu keeps the widgets but makes them transparent and disabled, so that the next
 * ShowMenu can use them again. Starting goes by way of a chooser and continuing goes directly, but
 * both end in FadeIntoPlay, which replaces the scene.
 */
#include "app/Controller.h"
#include "app/LoadScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"
#include "foundation/save/AdditionalData.h"
#include "scene/controls/OperationChooseLayer.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

// Opening and leaving both find the chooser by this name, so no pointer to it has to be kept.
constexpr const char* kChooserName = "LoginlayerOperationChooseLayer_Child";
constexpr int kChooserZ = 100000;
constexpr int kShieldZ = 10;  // over the menu, under the dialogs

// The row of icons, from the places that divide the screen evenly.
constexpr Vec2 kIconOffset{50, -50};
constexpr Vec2 kIconCaptionOffset{50, 30};
constexpr float kIconRowHeight = 2.f / 3;

// Where the start or continue item stands, in fractions of the screen.
constexpr Vec2 kItemAlone{2.f / 3, 1.f / 2};
constexpr Vec2 kItemUnderIcons{2.f / 3, 1.f / 4};
constexpr float kItemDelaySeconds = 1.4f;
constexpr float kItemFadeSeconds = 2.f;

constexpr Vec2 kSettingsCorner{934, 31};
constexpr Vec2 kLanguageCorner{850, 31};
constexpr float kSmallDelaySeconds = 3.f;
constexpr float kSmallFadeSeconds = 0.5f;
constexpr float kLogOutFontSize = 22;

constexpr float kLeaveSeconds = 2.f;

/// Lets a small button take presses at once, however faint it is.
void Offer(Button& button, const char* name) {
    // The counterpart of HideMenu, which leaves the button disabled and invisible. A fade alone
    // would not bring it back.
    button.setName(name);
    button.setEnabled(true);
    button.setVisible(true);
    button.setPressedEffectEnabled(true);
}

}  // namespace

bool Loginlayer::ShowMenu(float delay) {
    // Has to be set before initItem, which reads it for the place of its item and for who starts
    // the fog. A player still on the first stage gets the item alone.
    isExtraMenuShown_ = GetAdditionalData(Additional::kHighestStage).asInt() > kFirstStage;
    // Only the item that starts or continues is needed to play on; the rest may be missing.
    const bool icons = !isExtraMenuShown_ || initButton(delay);
    // The one step whose failure fails the menu, since without this item nothing leads into play.
    if (!initItem(delay)) return false;
    if (!icons || !initSettingButton(delay) || !initLogOutButton(delay)) {
        log::error("Loginlayer::ShowMenu, the menu lacks some of its buttons");
    }
    return true;
}

bool Loginlayer::initButton(float delay) {
    const auto show = [&](Icon& icon, const char* name, const char* picture, const char* caption,
                          float across, float ownDelay, Handler onClick) {
        // The four icons stand at 2/6 to 5/6 of the width. On 960 by 640 the first place is (320,
        // 427), which puts the icon at (370, 377) and its caption 80 units above it.
        const Vec2 place = visibleSize_.at({across, kIconRowHeight});
        const IconLayout layout{
            name,     picture, caption, place + kIconOffset, place + kIconCaptionOffset,
            ownDelay, onClick};
        const auto onShown = [this, &icon] {
            icon.button->setEnabled(true);
            // The map icon has the longest delay of the row, so the fog starts to drift only when
            // the whole row is there: after 4 + 2.5 + 0.8 = 7.3 seconds on a new title.
            if (&icon == &map_) scheduleUpdate();
        };
        if (!ShowIcon(icon, layout, delay, onShown)) return false;
        icon.button->setPressedEffectEnabled(true);
        // Unlike the small buttons, an icon takes no press until its entrance is over and the
        // callback above enables it.
        icon.button->setEnabled(false);
        return true;
    };
    return show(book_, "Notes", "bookLogin.png", "noteName.png", 2.f / 6, 1.4f,
                &Loginlayer::bookButtonCallback) &&
           show(bag_, "Bag", "bagLogin.png", "bagName.png", 3.f / 6, 1.9f,
                &Loginlayer::bagButtonCallback) &&
           show(soul_, "Chapters", "souleLogin.png", "souleName.png", 4.f / 6, 2.3f,
                &Loginlayer::soulButtonCallback) &&
           show(map_, "Statistics", "mapLogin.png", "messageName.png", 5.f / 6, 2.5f,
                &Loginlayer::mapButtonCallback);
}

bool Loginlayer::initItem(float delay) {
    const bool continues = HasRunToContinue();
    // A reference to the member itself, so a newly made item is stored in the right one. Both can
    // exist, for example when a run has ended between two showings of the menu.
    MenuItem*& item = continues ? continueItem_ : startItem_;
    if (!item) {
        const char* picture = continues ? "continue_game.png" : "start_game.png";
        const Handler onClick =
            continues ? &Loginlayer::continueCallback : &Loginlayer::reStartCallback;
        item = MenuItem::createWithPictures(picture, picture,
                                            [this, onClick](MenuItem*) { (this->*onClick)(); });
        if (!item) return false;
        item->setName(continues ? "Continue" : "Start");
        AddInOwnMenu(*this, item, kWidgetZ);
    }
    // Set on every call and not just the first, since the icons may have come or gone with another
    // account's progress.
    item->setPosition(visibleSize_.at(isExtraMenuShown_ ? kItemUnderIcons : kItemAlone));
    // Enabled from the start of the fade; the callbacks turn away early taps with IsPressable.
    item->setEnabled(true);
    FadeIn(*item, delay + kItemDelaySeconds, kItemFadeSeconds, [this] {
        // With the icons shown this is left to the map icon, so the fog is started from one place
        // in either layout.
        if (!isExtraMenuShown_) scheduleUpdate();
    });
    return true;
}

bool Loginlayer::initSettingButton(float delay) {
    if (!setButton_) {
        setButton_ = AddButton(*this, "SetButton.png", CornerAt(kSettingsCorner, kWidgetZ),
                               [this] { SettingButtonCallBack(); });
        if (!setButton_) return false;
    }
    Offer(*setButton_, "Settings");
    // After a login the shift of -1 makes this 3 - 1 = 2 seconds, against 7 on a new title.
    FadeIn(*setButton_, delay + kSmallDelaySeconds, kSmallFadeSeconds);
    return true;
}

bool Loginlayer::initSwitchLanguageButton(float delay) {
    if (!languageButton_) {
        languageButton_ =
            AddButton(*this, "UIScene/Languageselection.png", CornerAt(kLanguageCorner, kWidgetZ),
                      [this] { SwitchLanguageButtonCallBack(); });
        if (!languageButton_) return false;
    }
    Offer(*languageButton_, "Language");
    FadeIn(*languageButton_, delay + kSmallDelaySeconds, kSmallFadeSeconds);
    return true;
}

bool Loginlayer::initLogOutButton(float delay) {
    if (!logOutButton_) {
        logOutButton_ = AddButton(*this, "UIScene/CheckBox.png", {.zOrder = kWidgetZ},
                                  [this] { LogOutButtonCallBack(); });
        if (!logOutButton_) return false;
        const Size size = logOutButton_->getContentSize();
        // Placed by its own size, one button width and one height in from the top right corner, so
        // another picture needs no new numbers.
        logOutButton_->setPosition(visibleSize_.width - size.width,
                                   visibleSize_.height - size.height);
        logOutLabel_ =
            AddCaption(*logOutButton_, GetUITextByKey("LoginLayer_LoginOut"), kLogOutFontSize);
    }
    Offer(*logOutButton_, "LogOut");
    FadeIn(*logOutButton_, delay + kSmallDelaySeconds, kSmallFadeSeconds);
    // The caption is a separate node and gets the same times as its button, so that the two appear
    // together.
    FadeIn(*logOutLabel_, delay + kSmallDelaySeconds, kSmallFadeSeconds);
    return true;
}

void Loginlayer::HideMenu(bool logged) {
    // A widget without a name here is hidden but not logged. Those not made yet are null and are
    // passed over, so this can be called in any state of the menu.
    const std::pair<Node*, const char*> widgets[] = {
        {bag_.caption, "bagNameSprite"}, {book_.caption, "bookNameSprite"},
        {map_.caption, "mapNameSprite"}, {soul_.caption, "soulNameSprite"},
        {bag_.button, "bagButton"},      {book_.button, "bookButton"},
        {map_.button, "mapButton"},      {soul_.button, "soulButton"},
        {setButton_, "SetButton"},       {languageButton_, nullptr},
        {logOutButton_, "LogOutButton"}, {startItem_, "startItem"},
        {continueItem_, "continueItem"},
    };
    for (const auto& [widget, name] : widgets) {
        if (!widget) continue;
        if (logged && name) log::info("Loginlayer::LogOutButtonCallBack, {}", name);
        widget->stopAllActions();  // an entrance under way would bring it back
        widget->setOpacity(0);
        // The list holds plain nodes, so the casts find those that can be disabled; captions match
        // neither and are only made transparent.
        if (auto* button = dynamic_cast<Button*>(widget)) button->setEnabled(false);
        if (auto* item = dynamic_cast<MenuItem*>(widget)) item->setEnabled(false);
    }
    // The log-out caption is not in the list above and disappears with its button. Offer makes the
    // three visible again.
    for (Button* button : {setButton_, languageButton_, logOutButton_}) {
        if (button) button->setVisible(false);
    }
}

void Loginlayer::reStartCallback() {
    if (!IsPressable(startItem_)) return;
    // Takes away a chooser left from an earlier tap, so there is at most one; without one it finds
    // nothing to remove.
    removeChildByName(kChooserName);
    OperationChooseLayer* chooser = OperationChooseLayer::create();
    chooser->SetLoginlayer(this);
    addChild(chooser, kChooserZ, kChooserName);
}

void Loginlayer::continueCallback() {
    if (!IsPressable(continueItem_)) return;
    log::info("Loginlayer::continueCallback");
    FadeIntoPlay();
}

void Loginlayer::ReleallyStartGame() {
    // The chooser lies far above the shield, so it has to go before the fade, or it would still
    // take taps.
    removeChildByName(kChooserName);
    FadeIntoPlay();
}

void Loginlayer::FadeIntoPlay() {
    menu_sound::FadeHomeMusicOut();
    menu_sound::PlayTitleTap();
    unscheduleUpdate();
    // Stops what the layer itself runs, such as the wait for OnCoverLifted when there is no cover,
    // so that no login or notice starts while the title is leaving.
    stopAllActions();
    // The menu takes no more taps: after a log-out the run would be saved under no account.
    Node* shield = make<Node>();
    shield->addTouchListener({});
    addChild(shield, kShieldZ);
    // Captures nothing, so it does not depend on this layer. The playing state is set before the
    // next scene is made, so that scene already finds it true.
    const auto play = [] {
        Controller::PlayGame();
        updateGameState(true);
        Director::getInstance()->replaceScene(LoadScene::createScene());
    };
    // Without the cover nothing darkens, but the shield still carries the action, and play begins
    // after the same 2 seconds.
    Node* fader = blackCover_ ? blackCover_ : shield;
    fader->runAction(act::sequence(act::fadeIn(kLeaveSeconds), act::call(play)));
}

}  // namespace umbrine
