/*
 * Sets up the title screen and holds the steps its parts share. The constructor listens for the
 * agency's login messages before init shows either the menu or the login panel, depending on the
 * login state, and then adds the scenery. The entrances pass through Enter, which puts a new one
 * in place of the old, so a widget can be shown again at any moment. Reset swaps the panels in
 * place, without building a new layer.
 */
#include "ui/title/Loginlayer.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr const char* kFirstLoginKey = "FirstLogin";
constexpr const char* kWordsAtlas = "LoginLayerAtlasWords.plist";
constexpr const char* kPictureAtlas = "UIScene/Loginlayer/LoginLayerAtlas.plist";

constexpr int kPressableOpacity = 200;
constexpr Vec2 kSettle{0, -10};
constexpr float kSettleSeconds = 0.5f;
constexpr float kAppearSeconds = 0.8f;

/// Plays a transparent widget's entrance after the delay, in place of whatever it was doing.
void Enter(Node& widget, float delay, Ref<Action> entrance, std::function<void()> then) {
    // Two entrances at once would add up their moves and leave the widget off its place, and the
    // callback of the older one would still run.
    widget.stopAllActions();
    widget.setOpacity(0);
    // The shift for a showing title is negative, so short delays are clamped: 0.4 - 1 gives 0,
    // while 1.4 - 1 gives 0.4 seconds.
    std::vector<Ref<Action>> steps = {act::delay(std::max(delay, 0.f)), std::move(entrance)};
    if (then) steps.push_back(act::call(std::move(then)));
    widget.runAction(act::sequence(std::move(steps)));
}

/// Fades in while it settles down on its place.
void Appear(Node& widget, Vec2 place, float delay, std::function<void()> then = {}) {
    // Starts 10 units above the place, and the move by -10 ends on it. Setting the start on each
    // call keeps repeated entrances from creeping down.
    widget.setPosition(place - kSettle);
    // The two run side by side and the longer one counts, so the callback comes 0.8 seconds after
    // the delay, not 0.5.
    Enter(widget, delay,
          act::spawn(act::moveBy(kSettleSeconds, kSettle), act::fadeIn(kAppearSeconds)),
          std::move(then));
}

}  // namespace

void Loginlayer::AddAtlases() {
    SpriteFrameCache::getInstance()->addAtlas(Localised(kWordsAtlas));
    SpriteFrameCache::getInstance()->addAtlas(kPictureAtlas);
}

void Loginlayer::RemoveAtlases() {
    SpriteFrameCache::getInstance()->removeAtlas(Localised(kWordsAtlas));
    SpriteFrameCache::getInstance()->removeAtlas(kPictureAtlas);
}

Loginlayer::Loginlayer() {
    AddSearchPaths({"UIScene/Loginlayer", "UIScene/GameScene", "UIScene/CSB"});
    ListenToAgency();
}

// The agency only watches its root layer: it forgets this one by itself.
Loginlayer::~Loginlayer() {
    RemoveAtlases();
    Controller::SetCurrenStayState(CurrenStayState::kNone);
}

void Loginlayer::ListenToAgency() {
    const auto listen = [this](const char* name, Handler handler) {
        messages_.Listen(name, [this, handler](Message) { (this->*handler)(); });
    };
    listen(message::kLoginSucceeded, &Loginlayer::ThirdPartyLoginSuccess);
    listen(message::kLoginExpired, &Loginlayer::ZolkLoginOvertimeCallback);
    listen(message::kTwoAccountLoginFailed, &Loginlayer::AsynchrAccountTwoAccountLoginFailCallback);
}

bool Loginlayer::init() {
    SdkAgency::GetInstance()->SetAsycRootLayer(this);
    Controller::SetCurrenStayState(CurrenStayState::kTitle);
    visibleSize_ = Director::getInstance()->getVisibleSize();
    isFirstLogin_ = UserDefault::getBool(kFirstLoginKey, true);
    // Stored as false at once, so the next title finds it used up. The member keeps the answer for
    // this layer until the notice is closed.
    if (isFirstLogin_) UserDefault::setBool(kFirstLoginKey, false);
    AddAtlases();
    updateGameState(false);

    const bool panelShown =
        IsLoggedIn() ? ShowMenu(kOpeningDelay) &&
                           (!IsOpenSwitchFunc() || initSwitchLanguageButton(kPromptDelay))
                     : initThirdPartyLogin(kOpeningDelay);
    // Without login buttons or a start item there is no way on, so this fails the layer, while
    // missing scenery below is only logged.
    if (!panelShown) return false;
    // Its looks are no way to play: without one of them the title is plainer, and still leads on.
    const bool titled = initTitle(0);
    const bool foggy = initFog(kOpeningDelay);
    // initbackground has to stand first: after a true operand it would be skipped, and with it the
    // call to OnCoverLifted that it schedules.
    if (!initbackground(kOpeningDelay) || !titled || !foggy) {
        log::error("Loginlayer::init, the title lacks some of its pictures");
    }
    return true;
}

void Loginlayer::onEnter() { SdkAgency::GetInstance()->SetAsycRootLayer(this); }

void Loginlayer::onEnterTransitionDidFinish() {
    Controller::SetCurrenStayState(CurrenStayState::kTitle);
}

void Loginlayer::Reset() {
    // Comes first, because the branches below show only the widgets they need. A start item from
    // before, for instance, stays hidden when the continue item takes its turn.
    HideMenu(/*logged=*/false);
    AddAtlases();
    updateGameState(false);
    if (IsLoggedIn()) {
        ShowMenu(kPromptDelay);
    } else {
        initThirdPartyLogin(kPromptDelay);
    }
}

bool Loginlayer::IsLoggedIn() {
    return SdkAgency::GetInstance()->GetCurrentUserState()->GetLoginState() != LoginState::kNone;
}

bool Loginlayer::IsPressable(const Node* widget) {
    // A widget that was never made counts as not pressable, so the callbacks need no null check of
    // their own.
    return widget && widget->getOpacity() >= kPressableOpacity;
}

void Loginlayer::FadeIn(Node& widget, float delay, float seconds, std::function<void()> then) {
    Enter(widget, delay, act::fadeIn(seconds), std::move(then));
}

bool Loginlayer::ShowIcon(Icon& icon, const IconLayout& layout, float delay,
                          std::function<void()> then) {
    if (!icon.button) {
        icon.button = AddButton(*this, layout.picture, {.zOrder = kWidgetZ},
                                std::bind_front(layout.onClick, this));
    }
    // Holds only while neither part exists. The empty node then stands in as the caption, so code
    // that fades or stops both parts needs no special case.
    if (!icon.button && !icon.caption) {
        // Without its picture the caption is the button, so that the title still leads on.
        log::error("Loginlayer::ShowIcon, {} has no picture and shows only its caption",
                   layout.name);
        icon.button = AddButton(*this, layout.captionPicture, {.zOrder = kWidgetZ},
                                std::bind_front(layout.onClick, this));
        icon.caption = make<Node>();
        addChild(icon.caption, kWidgetZ);
    }
    if (!icon.caption) {
        icon.caption = AddPicture(*this, layout.captionPicture, {.zOrder = kWidgetZ});
    }
    if (!icon.button || !icon.caption) return false;

    icon.button->setName(layout.name);
    icon.caption->setName(std::string(layout.name) + "Caption");
    // The callback goes with the button alone, so it runs once per entrance. On a new title the
    // guest icon sets out after 4 + 1.4 = 5.4 seconds.
    Appear(*icon.button, layout.position, delay + layout.delay, std::move(then));
    Appear(*icon.caption, layout.captionPosition, delay + layout.delay);
    return true;
}

}  // namespace umbrine
