/*
 * Takes the player from the login buttons to the menu and back. A tap goes to the agency, and its
 * success message later sinks the buttons away and shows the menu; logging out hides the menu and
 * brings the buttons back. A login can also start without a tap, from a remembered platform or a
 * task to log in again. That is looked up at two moments, when the guest button has appeared and
 * when the cover has lifted, and both go through the same button callbacks.
 */
#include "account/ConformTurnReLoginLayer.h"
#include "account/SdkAgency.h"
#include "account/UiNoticeLayer.h"
#include "account/UserManager.h"
#include "app/Controller.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/Localisation.h"
#include "foundation/save/SaveData.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/dialogs/CommonNoticeLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

constexpr int kFirstLoginNoticeZ = 500;
constexpr int kServerNoticeZ = 1000;

void SetTakesTouches(Button& button, bool takes) {
    button.setPressedEffectEnabled(takes);
    button.setTouchEnabled(takes);
}

}  // namespace

bool Loginlayer::initThirdPartyLogin(float delay) {
    const auto show = [&](Icon& icon, const IconLayout& layout) {
        // The callback outlives this method, but its reference is to a member such as guest_, so
        // it stays good as long as the layer does.
        const auto onShown = [this, &icon] {
            SetTakesTouches(*icon.button, true);
            // The guest icon has the longest delay of the three, so its arrival means that the
            // whole panel is there.
            if (&icon == &guest_) OnLoginPanelShown();
        };
        if (!ShowIcon(icon, layout, delay, onShown)) return false;
        // Set before the entrance has run, and undone by its callback: the button takes touches
        // only once it has fully faded in.
        SetTakesTouches(*icon.button, false);
        // Needed after a log-out, since the earlier login ended by hiding the button.
        icon.button->setVisible(true);
        return true;
    };
    const float top = visibleSize_.height;
    // clang-format off
    if (!show(murmel_, {"Murmel", "Login_MurmelImage.png", "Login_MurmelText.png",
                        {528.5f, top - 273}, {528.5f, top - 365}, 0.4f,
                        &Loginlayer::MurmelButtonCallBack}) ||
        !show(tulo_,   {"Tulo", "Login_TuloImage.png", "Login_TuloText.png",
                        {672.5f, top - 268}, {672.5f, top - 362.5f}, 0.9f,
                        &Loginlayer::TuloButtonCallBack})) {
        return false;
    }
    log::info("Loginlayer::initThirdPartyLogin, TuloTextSprite created..");
    return show(guest_, {"Guest", "Login_GuestImage.png", "Login_GuestText.png",
                         {817.5f, top - 268}, {817.5f, top - 362.5f}, 1.4f,
                         &Loginlayer::GuestButtonCallBack});
    // clang-format on
}

void Loginlayer::MurmelButtonCallBack() {
    // PressLoginButton comes here without a touch, so switching touches off is not enough: the
    // opacity has to be checked as well.
    if (!IsPressable(murmel_.button)) return;
    menu_sound::PlayTitleTap();
    SdkAgency::GetInstance()->LoginWithMurmel();
}

void Loginlayer::TuloButtonCallBack() {
    if (!IsPressable(tulo_.button)) return;
    menu_sound::PlayTitleTap();
    SdkAgency::GetInstance()->LoginWithTulo();
}

void Loginlayer::GuestButtonCallBack() {
    log::info("Guest Login");
    if (!IsPressable(guest_.button)) return;
    menu_sound::PlayTitleTap();
    SdkAgency::GetInstance()->LoginWithTourist();
}

// A platform without a button here, such as none, does nothing.
void Loginlayer::PressLoginButton(LoginState platform) {
    if (platform == LoginState::kMurmel) MurmelButtonCallBack();
    if (platform == LoginState::kTulo) TuloButtonCallBack();
    if (platform == LoginState::kGuest) GuestButtonCallBack();
}

void Loginlayer::OnLoginPanelShown() {
    const LoginState remembered{Controller::GetAsyAccountPlatform()};
    // A remembered guest is not logged in by itself. Only a task to log in again presses the guest
    // button, through the last line.
    if (remembered != LoginState::kGuest) PressLoginButton(remembered);
    // Cleared after one use, or each later showing of the panel would press the same button again.
    Controller::SetAsyAccountPlatform(0);
    PressLoginButton(UserManager::GetInstance()->GetTask(UserTask::kLogInAgain));
}

void Loginlayer::OnCoverLifted() {
    ShowServerNotice();
    UserManager* users = UserManager::GetInstance();
    const LoginState platform = users->GetTask(UserTask::kLogInAgain);
    // On a new title the cover has lifted after 4 + 2 = 6 seconds, but the guest button is
    // complete only after 4 + 1.4 + 0.8 = 6.2, so this case is the usual one for a guest task.
    if (platform == LoginState::kGuest && !IsLoggedIn() && !IsPressable(guest_.button)) {
        // That button is still fading in, and looks for the task itself when it has appeared.
        users->AddTask(UserTask::kLogInAgain, platform);
    } else {
        PressLoginButton(platform);
    }
}

void Loginlayer::ShowServerNotice() {
    SdkAgency* agency = SdkAgency::GetInstance();
    const std::vector<std::string> lines = agency->GetNoticeText();
    if (lines.empty()) return;
    UiNoticeLayer* notice = UiNoticeLayer::create();
    addChild(notice, kServerNoticeZ, "UiNoticeLayer_Child");
    for (const std::string& line : lines) notice->AddingTextLine(line);
    // Cleared once the lines are on the panel, so the same notice does not come up on the next
    // title.
    agency->CleatNoticeText();
}

void Loginlayer::ThirdPartyLoginSuccess() {
    // The first button stands for the whole panel. If it was never made or is already hidden,
    // there is nothing to swap and the message is ignored.
    if (!murmel_.button || !murmel_.button->isVisible()) return;
    // Has to come before ShowMenu, which picks its layout and its start or continue item by the
    // player's progress.
    LoadAllData();
    for (const Icon& icon : {murmel_, tulo_, guest_}) {
        icon.button->runAction(act::sequence(SinkAway(), act::hide()));
        icon.button->setPressedEffectEnabled(false);
        icon.caption->stopAllActions();  // its entrance may outlast this
        icon.caption->runAction(SinkAway());
    }
    AddAtlases();
    if (ShowMenu(kPromptDelay) && (!IsOpenSwitchFunc() || initSwitchLanguageButton(kPromptDelay))) {
        initNoticeLayer();
    }
}

void Loginlayer::LogOutButtonCallBack() {
    log::info("Loginlayer::LogOutButtonCallBack");
    SdkAgency::GetInstance()->Logout();
    HideMenu(/*logged=*/true);
    // With no shift the panel is complete after 1.4 + 0.8 = 2.2 seconds.
    initThirdPartyLogin(0);
}

void Loginlayer::ZolkLoginOvertimeCallback() {
    log::info("Loginlayer::ZolkLoginOvertimeCallback");
    ClosePanels();
    ConformTurnReLoginLayer* dialog = ConformTurnReLoginLayer::create();
    dialog->SetOwner(this);
    addChild(dialog, ConformTurnReLoginLayer::kZOrder, ConformTurnReLoginLayer::kName);
}

void Loginlayer::AsynchrAccountTwoAccountLoginFailCallback() {
    // Ends like a tap on the log-out button, but closes the open panels first, as they belong to
    // the login that failed.
    ClosePanels();
    LogOutButtonCallBack();
}

void Loginlayer::initNoticeLayer() {
    if (!isFirstLogin_) return;
    // While the notice is open, a second call only sets its texts again and adds no other layer.
    if (!firstLoginNotice_) {
        firstLoginNotice_ = CommonNoticeLayer::Create(nullptr, false);
        addChild(firstLoginNotice_, kFirstLoginNoticeZ);
    }
    firstLoginNotice_->SetTile(GetUITextByKey("ZOLK_FirstLoginNotice"));
    firstLoginNotice_->SetOneButton(GetUITextByKey("Common_Confim"),
                                    [this] { CloseNoticeLayer(); });
}

void Loginlayer::CloseNoticeLayer() {
    isFirstLogin_ = false;  // once read is enough
    // Empties the member in the same step, so no pointer to the removed layer is left behind.
    removeChild(std::exchange(firstLoginNotice_, nullptr));
}

}  // namespace umbrine
