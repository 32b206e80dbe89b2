#pragma once

// The interfaces through which the platform SDK reports. They are called on a Java thread.

#include <cstdint>
#include <string>

#include "platform/Records.h"

namespace umbrine {

/// Hears of logins, shares, wake-ups and the answers to social queries.
class RQPlatformObserver {
public:
    virtual void OnLoginNotify(loginRet_& ret) = 0;
    virtual void OnShareNotify(ShareRet& ret) = 0;
    virtual void OnWakeupNotify(WakeupRet& ret) = 0;
    virtual void OnAddMUCardNotify(CardRet& ret) = 0;
    virtual void OnRelationNotify(RelationRet& ret) = 0;
    virtual void OnLocationNotify(RelationRet& ret) = 0;
    virtual void OnLocationGotNotify(LocationRet& ret) = 0;
    virtual void OnFeedbackNotify(int flag, const std::string& desc) = 0;
    /// What to add to a crash report.
    virtual std::string OnCrashExtMessageNotify() = 0;
    /// Zero-terminated bytes that outlive the call, or null.
    virtual const char* OnCrashExtDataNotify() = 0;
    virtual ~RQPlatformObserver() = default;
};

/// Hears what the player does with an advertisement.
class RQADObserver {
public:
    virtual void OnADNotify(ADRet& ret) = 0;
    virtual void OnADBackPressedNotify(ADRet& ret) = 0;
    virtual ~RQADObserver() = default;
};

/// Hears the results of operations on chat groups.
class RQGroupObserver {
public:
    virtual void OnQueryGroupInfoNotify(GroupRet& ret) = 0;
    virtual void OnBindGroupNotify(GroupRet& ret) = 0;
    virtual void OnUnbindGroupNotify(GroupRet& ret) = 0;
    virtual void OnQueryGroupKeyNotify(GroupRet& ret) = 0;
    virtual void OnJoinMUGroupNotify(GroupRet& ret) = 0;
    virtual void OnCreateMUGroupNotify(GroupRet& ret) = 0;
    virtual ~RQGroupObserver() = default;
};

/// Hears the result of the real-name check.
class RQRealNameAuthObserver {
public:
    virtual void OnRealNameAuthNotify(RealNameAuthRet& ret) = 0;
    virtual ~RQRealNameAuthObserver() = default;
};

/// Follows the application's update of itself. Sizes are in bytes.
class RQSaveUpdateObserver {
public:
    virtual void OnCheckNeedUpdateInfo(int32_t newApkSize, const std::string& newFeature,
                                       int32_t patchSize, int status,
                                       const std::string& updateDownloadUrl, int updateMethod) = 0;
    virtual void OnDownloadAppProgressChanged(int32_t receiveDataLen, int32_t totalDataLen) = 0;
    virtual void OnDownloadAppStateChanged(int state, int errorCode,
                                           const std::string& errorMsg) = 0;
    virtual void OnDownloadVurtProgressChanged(const std::string& url, int32_t receiveDataLen,
                                               int32_t totalDataLen) = 0;
    virtual void OnDownloadVurtStateChanged(const std::string& url, int state, int errorCode,
                                            const std::string& errorMsg) = 0;
    virtual ~RQSaveUpdateObserver() = default;
};

}  // namespace umbrine
