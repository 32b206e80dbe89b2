// The facade's operations for logins, versions and diagnostics.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/RQPlatform.h"

namespace umbrine {

void RQPlatform::RQLogin(_ePlatform platform) {
    BridgeLog("RQPlatform::RQLogin platform:{}", static_cast<int>(platform));
    Call("RQLogin", platform);
}

void RQPlatform::RQQrCodeLogin(_ePlatform platform) {
    BridgeLog("RQPlatform::RQQrCodeLogin platform:{}", static_cast<int>(platform));
    Call("RQQrCodeLogin", platform);
}

void RQPlatform::RQLoginWithLocalInfo() { Call("RQLoginWithLocalInfo"); }

bool RQPlatform::RQSwitchUser(bool accept) { return Call<bool>("RQSwitchUser", accept); }

bool RQPlatform::RQLogout() { return Call<bool>("RQLogout"); }

void RQPlatform::RQRefreshMUToken() { Call("RQRefreshMUToken"); }

int RQPlatform::RQGetLoginRecord(loginRet_& ret) {
    const JavaLoginRet java = jni::Class(loginRetClass_.local()).construct();
    Call<int>("RQGetLoginRecord", java);
    loginRet_ filled = ReadLoginRet(java);
    filled.token.insert(filled.token.begin(), ret.token.begin(), ret.token.end());
    ret = std::move(filled);
    return ret.platform;
}

void RQPlatform::RQSetPermission(int permissions) { Call("RQSetPermission", permissions); }

bool RQPlatform::RQIsPlatformInstalled(_ePlatform platform) {
    return Call<bool>("RQIsPlatformInstalled", platform);
}

bool RQPlatform::RQIsPlatformSupportApi(_ePlatform platform) {
    return Call<bool>("RQIsPlatformSupportApi", platform);
}

bool RQPlatform::RQCheckApiSupport(_ApiName api) { return Call<bool>("RQCheckApiSupport", api); }

std::string RQPlatform::RQGetPlatformAPPVersion(_ePlatform platform) {
    return Call<std::string>("RQGetPlatformAPPVersion", platform);
}

std::string RQPlatform::RQGetVersion() { return Call<std::string>("RQGetVersion"); }

std::string RQPlatform::RQGetChannelId() { return Call<std::string>("RQGetChannelId"); }

std::string RQPlatform::RQGetRegisterChannelId() {
    return Call<std::string>("RQGetRegisterChannelId");
}

std::string RQPlatform::RQGetPfKey() { return Call<std::string>("RQGetPfKey"); }

std::string RQPlatform::RQGetPf(Text customInfo) {
    return Call<std::string>("RQGetPf", customInfo);
}

void RQPlatform::RQLogVersion() { Call("RQLogVersion"); }

void RQPlatform::RQEnableCrashReport(bool first, bool second) {
    BridgeLog("RQPlatform::RQEnableCrashReport {} {}", first, second);
    Call("RQEnableCrashReport", first, second);
}

void RQPlatform::RQGlitzLog(eGlitzLogLevel level, Text text) {
    BridgeLog("RQPlatform::RQGlitzLog ");
    Call("RQGlitzLog", level, text);
}

}  // namespace umbrine
