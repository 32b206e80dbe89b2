/*
 * Turns the reports of the platform SDK into calls on the agency, calls back to the SDK, and log
 * lines. A login report is filtered by flag and platform and then checked for a usable account id,
 * before the account is stored and the login activity is told. Shares and wake-ups go to the main
 * thread with copies of the values they need, because the task may run after the report has
 * returned. The back key can close an advertisement and a passed real-name check starts a login,
 * while group and update reports end in the log.
 */
#include "account/GameObservers.h"

#include "account/Activity.h"
#include "account/SdkAgency.h"
#include "engine/core/MainThread.h"
#include "platform/BridgeLog.h"
#include "platform/RQPlatform.h"

namespace umbrine {
namespace {

constexpr int kRealNameRefused = 9;  // an error code

SdkAgency& Agency() { return *SdkAgency::GetInstance(); }

/// False for a scene that the game does not know.
bool LogAD(const char* event, const ADRet& ret) {
    BridgeLog("ADCAllback {} Tag:{} ", event, ret.viewTag);
    // Only these two scenes get past this line, so the two-way choice of a name below cannot
    // mislabel a third.
    if (ret.scene != _eADType::kPause && ret.scene != _eADType::kStop) return false;
    BridgeLog("ADCAllback {} scene:{}", event,
              ret.scene == _eADType::kPause ? "Type_Pause" : "Type_Stop");
    return true;
}

void LogGroup(const char* event, const GroupRet& ret) {
    BridgeLog("{};flag:{};errorCode:{};desc:{}", event, static_cast<int>(ret.flag), ret.errorCode,
              ret.desc);
}

}  // namespace

// Needs an initialised SDK: JNI_OnLoad calls its init first.
void RegisterGameObservers() {
    Sdk().RQSetObserver(GameObserver<MyRQPlatformObserver>());
    Sdk().RQSetADObserver(GameObserver<MyRQADObserver>());
    Sdk().RQSetGroupObserver(GameObserver<MyRQGroupObserver>());
    Sdk().RQSetSaveUpdateObserver(GameObserver<MyRQSaveUpdateObserver>());
}

void MyRQPlatformObserver::OnLoginNotify(loginRet_& ret) {
    // Neither flag is an outcome, so there is no prompt and no change of account.
    if (ret.flag == SdkFlag::kLoginUnfinished || ret.flag == SdkFlag::kIgnored) return;
    const LoginState platform{ret.platform};
    // The conversion to LoginState accepts any number. Whatever is not one of the two messaging
    // services, kNone and kGuest included, stops here.
    if (platform != LoginState::kMurmel && platform != LoginState::kTulo) return;

    if (ret.flag != SdkFlag::kSuccess) {
        // The SDK's own flag is passed on, because LonginCallback picks the prompt by it.
        Agency().LonginCallback(platform, ret.flag);
    } else if (!SdkAgency::IsUsableAccountId(ret.open_id)) {
        // A success without a usable id is reported as that platform's failure, and nothing is
        // stored. For example, the id "a/b" from Tulo leads to kTuloFailed and the prompt for a
        // failed login.
        Agency().LonginCallback(platform, platform == LoginState::kTulo ? SdkFlag::kTuloFailed
                                                                        : SdkFlag::kMurmelFailed);
    } else {
        // Storing the account can replace the scene, so it belongs on the main thread. The prompt
        // and letUserLogin below do not wait for it and may come before the account name has
        // changed.
        runOnMainThread(
            [openId = ret.open_id, platform] { Agency().SaveLoginInfoToLocal(openId, platform); });
        Agency().LonginCallback(platform, SdkFlag::kSuccess);
        Activity::ForLogin().Call("letUserLogin");
    }
}

void MyRQPlatformObserver::OnShareNotify(ShareRet& ret) {
    // A share that ends with any other flag is dropped without a callback.
    if (ret.flag != SdkFlag::kSuccess && ret.flag != SdkFlag::kError) return;
    runOnMainThread([ret] { Agency().ShareCallback(ret.flag == SdkFlag::kSuccess, ret.platform); });
}

void MyRQPlatformObserver::OnWakeupNotify(WakeupRet& ret) {
    const LoginState platform{ret.platform};
    switch (ret.flag) {
        case SdkFlag::kSuccess:
        case SdkFlag::kWakeupNeedsLogin:
        case SdkFlag::kWakeupRefreshed:
            // Does nothing if the player is already logged in through this platform, or if the
            // platform is neither Murmel nor Tulo.
            runOnMainThread([platform] { Agency().LoginWithPlatform(platform); });
            break;
        case SdkFlag::kWakeupOtherAccount:
            // The question to the player is a scene node, so it is created on the main thread. The
            // flag goes along because the agency checks it again.
            runOnMainThread([flag = ret.flag, platform] {
                Agency().SendingAsynchrAccountInfo(flag, platform);
            });
            break;
        default:
            break;
    }
}

// Gives a fixed text; nothing of the game's state goes into it.
std::string MyRQPlatformObserver::OnCrashExtMessageNotify() {
    return "new jni update extra jni crash log now!";
}

// The pointer stays valid after the return, because a string literal lives as long as the program.
const char* MyRQPlatformObserver::OnCrashExtDataNotify() { return "OnCrashExtDataNotify CPP"; }

void MyRQADObserver::OnADNotify(ADRet& ret) { LogAD("OnADNotify", ret); }

void MyRQADObserver::OnADBackPressedNotify(ADRet& ret) {
    // An advertisement for an unknown scene is logged by its tag and left open.
    if (LogAD("OnADBackPressedNotify", ret)) Sdk().RQCloseAD(ret.scene);
}

void MyRQGroupObserver::OnQueryGroupInfoNotify(GroupRet& ret) {
    LogGroup("GroupCallback OnQueryGroupInfoNotify", ret);
}

void MyRQGroupObserver::OnBindGroupNotify(GroupRet& ret) {
    LogGroup("GroupCallback OnBindGroupNotify", ret);
}

void MyRQGroupObserver::OnUnbindGroupNotify(GroupRet& ret) {
    LogGroup("GroupCallback OnUnbindGroupNotify", ret);
}

void MyRQGroupObserver::OnQueryGroupKeyNotify(GroupRet& ret) {
    LogGroup("GroupCallback OnQueryGroupKeyNotify", ret);
}

void MyRQGroupObserver::OnJoinMUGroupNotify(GroupRet& ret) {
    LogGroup("MUGroupCallback OnJoinMUGroupNotify", ret);
}

void MyRQGroupObserver::OnCreateMUGroupNotify(GroupRet& ret) {
    LogGroup("MUGroupCallback OnCreateMUGroupNotify", ret);
}

void MyRQRealNameAuthObserver::OnRealNameAuthNotify(RealNameAuthRet& ret) {
    BridgeLog("RealNameAuthCallback OnRealNameAuthNotify flag:{} desc:{}",
              static_cast<int>(ret.flag), ret.desc);
    // A refusal needs both the error flag and code 9. An error with another code appears only in
    // the bridge log line above.
    if (ret.flag == SdkFlag::kError && ret.errorCode == kRealNameRefused) {
        log::info("MyRQRealNameAuthObserver OnRealNameAuthNotify, real name fail!");
    } else if (ret.flag == SdkFlag::kSuccess) {
        // Only asks for the login; its outcome is reported through OnLoginNotify.
        Sdk().RQLogin(_ePlatform::kAny);
        log::info("MyRQRealNameAuthObserver OnRealNameAuthNotify, real name succeed!");
    }
}

void MyRQSaveUpdateObserver::OnCheckNeedUpdateInfo(int32_t newApkSize,
                                                   const std::string& newFeature, int32_t patchSize,
                                                   int status, const std::string& updateDownloadUrl,
                                                   int updateMethod) {
    // Neither the download address nor the method is acted on: no update is started from here.
    BridgeLog(
        "SaveUpdateCallback  OnCheckNeedUpdateInfo  newApkSize: {}; newFeature: {}; patchSize: {}; "
        "status: {}; updateDownloadUrl: {}; updateMethod: {}",
        newApkSize, newFeature, patchSize, status, updateDownloadUrl, updateMethod);
}

void MyRQSaveUpdateObserver::OnDownloadAppProgressChanged(int32_t receiveDataLen,
                                                          int32_t totalDataLen) {
    // Both lengths are logged as they come. No ratio is formed, so a total of 0 needs no special
    // case.
    BridgeLog(
        "SaveUpdateCallback  OnDownloadAppProgressChanged  receiveDataLen: {}; totalDataLen: {};",
        receiveDataLen, totalDataLen);
}

void MyRQSaveUpdateObserver::OnDownloadAppStateChanged(int state, int errorCode,
                                                       const std::string& errorMsg) {
    BridgeLog(
        "SaveUpdateCallback  OnDownloadAppStateChanged state: {}; errorCode: {}; errorMsg: {}",
        state, errorCode, errorMsg);
}

void MyRQSaveUpdateObserver::OnDownloadVurtProgressChanged(const std::string& url,
                                                           int32_t receiveDataLen,
                                                           int32_t totalDataLen) {
    BridgeLog(
        "SaveUpdateCallback  OnDownloadVurtProgressChanged url: {}; receiveDataLen: {}; "
        "totalDataLen: {}",
        url, receiveDataLen, totalDataLen);
}

void MyRQSaveUpdateObserver::OnDownloadVurtStateChanged(const std::string& url, int state,
                                                        int errorCode,
                                                        const std::string& errorMsg) {
    BridgeLog(
        "SaveUpdateCallback  OnDownloadVurtStateChanged  url: {}, state: {}, errorCode: {}, "
        "errorMsg: {}",
        url, state, errorCode, errorMsg);
}

}  // namespace umbrine
