// Logging in and out.

#include "account/SdkAgency.h"

#include "account/AsynchrAccount.h"
#include "account/Prompts.h"
#include "account/ReturnHome.h"
#include "account/UserManager.h"
#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/ui/CameraView.h"
#include "platform/RQPlatform.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr int kConflictDialogZ = 2000;

/// Null when the flag is not worth a prompt.
const char* LoginPrompt(SdkFlag flag) {
    switch (flag) {
        case SdkFlag::kSuccess:
            return prompt::kLoginSucceeded;
        case SdkFlag::kGuestSuccess:
            return prompt::kGuestLoginSucceeded;
        case SdkFlag::kTuloNoToken:
        case SdkFlag::kTuloFailed:
        case SdkFlag::kMurmelFailed:
            return prompt::kLoginFailed;
        case SdkFlag::kTuloCancelled:
        case SdkFlag::kMurmelCancelled:
        // A denied Murmel login is shown as cancelled, not as failed.
        case SdkFlag::kMurmelDenied:
            return prompt::kLoginCancelled;
        case SdkFlag::kTuloNoNetwork:
            return prompt::kNoNetwork;
        case SdkFlag::kTuloNotInstalled:
            return prompt::kTuloNotInstalled;
        case SdkFlag::kMurmelNotInstalled:
            return prompt::kMurmelNotInstalled;
        default:
            return nullptr;
    }
}

/// Whether a stage is loading, running or waiting behind its closing film.
bool IsInChapter() {
    return Controller::GetCurrenStayState() == CurrenStayState::kStage || BaseScene::Current();
}

/// Leaves an empty scene in place of the stage and of a film that was pushed over it.
void DropChapter() {
    Director* director = Director::getInstance();
    const BaseScene* stage = BaseScene::Current();
    // A stage that exists without running lies under a pushed scene. That one is popped first,
    // because replaceScene swaps only the topmost scene and the stage would stay beneath it.
    if (stage && !stage->isRunning()) director->popScene();
    director->replaceScene(make<Scene>());
}

}  // namespace

SdkAgency* SdkAgency::GetInstance() {
    static auto* const instance = new SdkAgency;  // Java threads may call in until the very end
    return instance;
}

void SdkAgency::Reset() {
    *this = SdkAgency();
    // Queued user tasks and open web requests belong to the old state too, and would otherwise
    // carry over into the new one.
    UserManager::GetInstance()->Reset();
    toskel_agency::HttpManager::GetInstance()->Reset();
}

void SdkAgency::LoginWithMurmel() {
    log::info("SdkAgency::LoginWithMurmel");
    // A repeated login through the current service is skipped. To force a new one, Logout has to
    // clear the state first.
    if (userState_.GetLoginState() == LoginState::kMurmel) return;
    if (Sdk().RQIsPlatformInstalled(_ePlatform::kMurmel)) {
        Sdk().RQLogin(_ePlatform::kMurmel);
    } else {
        // Without the application the login goes through a QR code, whereas LoginWithTulo makes
        // the same call in both cases.
        Sdk().RQQrCodeLogin(_ePlatform::kMurmel);
        log::info("SdkAgency::LoginWithMurmel, not install murmel!!");
    }
    // Noted when the login is asked for, before its outcome is known.
    lastSucceedLoginPlatform_ = LoginState::kMurmel;
}

void SdkAgency::LoginWithTulo() {
    log::info("SdkAgency::LoginWithTulo");
    if (userState_.GetLoginState() == LoginState::kTulo) return;
    const bool installed = Sdk().RQIsPlatformInstalled(_ePlatform::kTulo);
    Sdk().RQLogin(_ePlatform::kTulo);
    if (!installed) log::info("SdkAgency::LoginWithTulo, not install tulo!!");
    lastSucceedLoginPlatform_ = LoginState::kTulo;
}

// kNone and kGuest match neither test, so they start nothing.
void SdkAgency::LoginWithPlatform(LoginState platform) {
    if (platform == LoginState::kMurmel) LoginWithMurmel();
    if (platform == LoginState::kTulo) LoginWithTulo();
}

void SdkAgency::LoginWithTourist() {
    std::string& guestId = touristInfos_[kGuestIdIndex];
    if (networkState_ == 0) {
        // The reference makes this empty the stored id itself. Once the network is back, a guest
        // login still ends in kNoGuestAccount until a new id has been stored.
        guestId.clear();
        SendPromptMessageToJava(prompt::kNoNetwork);
    } else if (!IsUsableAccountId(guestId)) {
        SendPromptMessageToJava(prompt::kNoGuestAccount);
    } else {
        // A guest login does not pass through OnLoginNotify, so the account, the prompt and the
        // message to Java are all handled here.
        SaveLoginInfoToLocal(guestId, LoginState::kGuest);
        LonginCallback(LoginState::kGuest, SdkFlag::kGuestSuccess);
        NativeMessageToJava("NTJTouristLoginData", {"touristLogin"});
        lastSucceedLoginPlatform_ = LoginState::kGuest;
    }
}

// An id has to work as a single part of a file path, so path separators and the null character are
// refused. "ab12" passes; "a/b" and an empty id do not.
bool SdkAgency::IsUsableAccountId(const std::string& id) {
    constexpr char kForbidden[] = {'/', '\\', '\0'};
    // The length is given because the list contains a null character, at which a search by C
    // string would stop.
    return !id.empty() && id.find_first_of(kForbidden, 0, std::size(kForbidden)) == id.npos;
}

// Must run on the main thread, because it may replace the scene. Outside a stage, or when the same
// account logs in again, the login is recorded at once and the running scene stays.
void SdkAgency::SaveLoginInfoToLocal(const std::string& openId, LoginState loginState) {
    log::info("SdkAgency::SaveLoginInfoToLocal 0");
    if (!IsInChapter() || Controller::GetAccountName() == openId) {
        RecordLogin(openId, loginState);
        return;
    }
    // The stage would write its progress into the new account's files. It goes at the start of the
    // next frame, and only then does the account change.
    DropChapter();
    // The id is captured by value, since the caller's string may have changed or gone by the time
    // the task runs.
    runOnMainThread([this, openId, loginState] {
        RecordLogin(openId, loginState);
        ReturnHome();
    });
}

void SdkAgency::RecordLogin(const std::string& openId, LoginState loginState) {
    Controller::SetAccountName(openId);
    userState_.SetLoginState(loginState);
    // Sent after the name and the state are set, so that its receivers already find the new
    // account.
    if (Controller::IsPassFrontEnterHome()) SendMessage(message::kLoginSucceeded);
}

void SdkAgency::LonginCallback(LoginState platform, SdkFlag flag) {
    log::info("SdkAgency::LonginFail, login fail, platform: {}  flg: {}",
              static_cast<int>(platform), static_cast<int>(flag));
    // A flag without a prompt ends in the log line above.
    if (const char* text = LoginPrompt(flag)) SendPromptMessageToJava(text);
}

void SdkAgency::Logout() {
    log::info("SdkAgency::Logout");
    if (userState_.GetLoginState() == LoginState::kGuest) {
        // A guest was never logged in through the SDK, so Java is told instead. With no login at
        // all, neither is called.
        NativeMessageToJava("NTJTouristLogoutData", {});
    } else if (userState_.GetLoginState() != LoginState::kNone) {
        Sdk().RQLogout();
    }
    RefreshToken();
    // Cleared only now, because the choice above depends on the old state.
    userState_.SetLoginState(LoginState::kNone);
    // An empty name stands for no account; IsUsableAccountId refuses it as a login.
    Controller::SetAccountName("");
}

// AsynchrAccount takes false as a refused switch, after which the player has to log in afresh.
bool SdkAgency::SwitchUser(bool accept) { return Sdk().RQSwitchUser(accept); }

void SdkAgency::RefreshToken() {
    log::info("SdkAgency::RefreshToken");
    Sdk().RQRefreshMUToken();
}

void SdkAgency::SetAsycRootLayer(Node* layer) { asycRootLayer_ = layer; }

void SdkAgency::SendingAsynchrAccountInfo(SdkFlag flag, LoginState platform) {
    log::info("AsynchrAccount::SendingAsynchrAccountInfo, flag: {}  platform: {}",
              static_cast<int>(flag), static_cast<int>(platform));
    if (flag != SdkFlag::kWakeupOtherAccount) return;
    // Stored before the dialog opens, because SettleRefusedSwitch reads it to choose the platform
    // for the new login.
    Controller::SetAsyAccountPlatform(static_cast<int>(platform));
    // Without a layer to carry the dialog, the platform stays recorded but the player is not
    // asked.
    if (!asycRootLayer_) return;
    AsynchrAccount* dialog = AsynchrAccount::create();
    asycRootLayer_->addChild(dialog, kConflictDialogZ);
    setCurNodeToUICamera(dialog);
}

}  // namespace umbrine
