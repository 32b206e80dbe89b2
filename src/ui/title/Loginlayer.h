#pragma once

#include <functional>

#include "account/CurrentUserState.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class Button;
class CommonNoticeLayer;
class Label;
class MenuItem;

/// The title screen: the login buttons while nobody is logged in, and then the game's menu.
///
/// Each `init...` step makes its widgets on its first call, and starts their entrance afresh on
/// every call, `delay` seconds later than usual. It gives false when a picture is missing.
class Loginlayer : public UIBaseLayer {
public:
    static Loginlayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<Loginlayer>(std::move(onClose), autoClose);
    }

    /// Whether a stage is being played, so that the menus run over it.
    static bool getIsEnterGame() { return isEnterGame_; }
    static void updateGameState(bool playing) { isEnterGame_ = playing; }

    static void AddAtlases();
    static void RemoveAtlases();

    Loginlayer();
    ~Loginlayer() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    /// Drifts the fog.
    void update(float dt) override;

    /// Leaves the title screen for play.
    void ReleallyStartGame();
    void LogOutButtonCallBack();
    /// Shows the menu afresh after a data reset.
    void Reset();

private:
    using Handler = void (Loginlayer::*)();

    static constexpr int kWidgetZ = 2;
    /// Seconds by which the entrances are shifted on a new title, and on one that is showing.
    static constexpr float kOpeningDelay = 4.f;
    static constexpr float kPromptDelay = -1.f;

    /// A picture to tap, with its caption.
    struct Icon {
        Button* button = nullptr;
        Node* caption = nullptr;
    };

    /// What an icon is made of, where it comes to rest and when it sets out.
    struct IconLayout {
        const char* name;
        const char* picture;
        const char* captionPicture;
        Vec2 position;
        Vec2 captionPosition;
        float delay;
        Handler onClick;
    };

    /// A bank of fog that swings from side to side.
    struct Fog {
        Node* sprite = nullptr;
        bool movesLeft = false;

        void Drift(float screenWidth);
    };

    // Loginlayer.cpp: what the parts share.
    static bool IsLoggedIn();
    /// Whether a widget has faded in far enough to take a press.
    static bool IsPressable(const Node* widget);
    static void FadeIn(Node& widget, float delay, float seconds, std::function<void()> then = {});
    bool ShowIcon(Icon& icon, const IconLayout& layout, float delay, std::function<void()> then);
    void ListenToAgency();

    // LoginlayerBackdrop.cpp
    bool initbackground(float delay);
    bool initTitle(float delay);
    bool initFog(float delay);

    // LoginlayerAccount.cpp
    bool initThirdPartyLogin(float delay);
    void MurmelButtonCallBack();
    void TuloButtonCallBack();
    void GuestButtonCallBack();
    void PressLoginButton(LoginState platform);
    void OnLoginPanelShown();
    void OnCoverLifted();
    void ShowServerNotice();
    void ThirdPartyLoginSuccess();
    void ZolkLoginOvertimeCallback();
    void AsynchrAccountTwoAccountLoginFailCallback();
    void initNoticeLayer();
    void CloseNoticeLayer();

    // LoginlayerMenu.cpp
    bool ShowMenu(float delay);
    bool initButton(float delay);
    bool initItem(float delay);
    bool initSettingButton(float delay);
    bool initLogOutButton(float delay);
    bool initSwitchLanguageButton(float delay);
    void HideMenu(bool logged);
    void reStartCallback();
    void continueCallback();
    void FadeIntoPlay();

    // LoginlayerPanels.cpp
    void bookButtonCallback();
    void bagButtonCallback();
    void soulButtonCallback();
    void mapButtonCallback();
    void SettingButtonCallBack();
    void SwitchLanguageButtonCallBack();
    void ClosePanels();

    static inline bool isEnterGame_ = false;

    Size visibleSize_;
    Icon murmel_, tulo_, guest_;
    Icon book_, bag_, soul_, map_;
    MenuItem* startItem_ = nullptr;
    MenuItem* continueItem_ = nullptr;
    Button* setButton_ = nullptr;
    Button* logOutButton_ = nullptr;
    Button* languageButton_ = nullptr;
    Label* logOutLabel_ = nullptr;
    CommonNoticeLayer* firstLoginNotice_ = nullptr;
    Node* blackCover_ = nullptr;
    Fog fog_{.movesLeft = true};
    Fog fog2_{.movesLeft = false};
    bool fog2Started_ = false;
    bool isFirstLogin_ = false;
    bool isExtraMenuShown_ = false;
    MessageListeners messages_;
};

}  // namespace umbrine
