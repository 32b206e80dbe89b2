#pragma once

// The game's observers of the platform SDK. They are called on a Java thread, and hand whatever
// touches the game over to the main thread.

#include "platform/Observers.h"

namespace umbrine {

/// Passes logins, shares and wake-ups on to the agency.
class MyRQPlatformObserver final : public RQPlatformObserver {
public:
    void OnLoginNotify(loginRet_& ret) override;
    void OnShareNotify(ShareRet& ret) override;
    void OnWakeupNotify(WakeupRet& ret) override;
    void OnAddMUCardNotify(CardRet&) override {}
    void OnRelationNotify(RelationRet&) override {}
    void OnLocationNotify(RelationRet&) override {}
    void OnLocationGotNotify(LocationRet&) override {}
    void OnFeedbackNotify(int, const std::string&) override {}
    std::string OnCrashExtMessageNotify() override;
    const char* OnCrashExtDataNotify() override;
};

/// Closes an advertisement on the back key.
class MyRQADObserver final : public RQADObserver {
public:
    void OnADNotify(ADRet& ret) override;
    void OnADBackPressedNotify(ADRet& ret) override;
};

/// Logs the results of group operations.
class MyRQGroupObserver final : public RQGroupObserver {
public:
    void OnQueryGroupInfoNotify(GroupRet& ret) override;
    void OnBindGroupNotify(GroupRet& ret) override;
    void OnUnbindGroupNotify(GroupRet& ret) override;
    void OnQueryGroupKeyNotify(GroupRet& ret) override;
    void OnJoinMUGroupNotify(GroupRet& ret) override;
    void OnCreateMUGroupNotify(GroupRet& ret) override;
};

/// Logs in once the real-name check has passed.
class MyRQRealNameAuthObserver final : public RQRealNameAuthObserver {
public:
    void OnRealNameAuthNotify(RealNameAuthRet& ret) override;
};

/// Logs the progress of an update.
class MyRQSaveUpdateObserver final : public RQSaveUpdateObserver {
public:
    void OnCheckNeedUpdateInfo(int32_t newApkSize, const std::string& newFeature, int32_t patchSize,
                               int status, const std::string& updateDownloadUrl,
                               int updateMethod) override;
    void OnDownloadAppProgressChanged(int32_t receiveDataLen, int32_t totalDataLen) override;
    void OnDownloadAppStateChanged(int state, int errorCode, const std::string& errorMsg) override;
    void OnDownloadVurtProgressChanged(const std::string& url, int32_t receiveDataLen,
                                       int32_t totalDataLen) override;
    void OnDownloadVurtStateChanged(const std::string& url, int state, int errorCode,
                                    const std::string& errorMsg) override;
};

/// The one instance of an observer. It is never destroyed: the SDK may report until the very end.
template <class Observer>
Observer* GameObserver() {
    static auto* const instance = new Observer;
    return instance;
}

/// Registers all but the real-name observer, which waits until the Java side asks for it.
void RegisterGameObservers();

}  // namespace umbrine
