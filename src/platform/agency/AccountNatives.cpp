// The natives of ZolkAgency for logins, versions and diagnostics.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/RQPlatform.h"
#include "platform/agency/Arguments.h"

namespace umbrine {
extern "C" {

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQLogin(JNIEnv*, jclass, jint platform) {
    Sdk().RQLogin(_ePlatform{platform});
    BridgeLog("Java_com_toskel_agency_ZolkAgency_login: {}", platform);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQQrCodeLogin(JNIEnv*, jclass, jint platform) {
    Sdk().RQQrCodeLogin(_ePlatform{platform});
    BridgeLog("{}: {}", __func__, platform);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQLoginWithLocalInfo(JNIEnv*, jclass) {
    Sdk().RQLoginWithLocalInfo();
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQSwitchUser(JNIEnv*, jclass,
                                                                  jboolean accept) {
    return Sdk().RQSwitchUser(accept);
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQLogout(JNIEnv*, jclass) {
    const bool result = Sdk().RQLogout();
    BridgeLog("Java_com_toskel_agency_ZolkAgency_logout clear:{}", result);
    return result;
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQRefreshMUToken(JNIEnv*, jclass) {
    Sdk().RQRefreshMUToken();
}

JNIEXPORT jint Java_com_toskel_agency_ZolkAgency_RQGetLoginRecord(JNIEnv*, jclass, jobject record) {
    loginRet_ ret;
    BridgeLog("{} start: desc: {}", __func__, ret.desc);
    const int platform = Sdk().RQGetLoginRecord(ret);
    BridgeLog("call RQGetLoginRecord end:");
    WriteLoginRet(ret, jni::Object::borrow(record));
    BridgeLog("call {} end:", __func__);
    return platform;
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSetPermission(JNIEnv*, jclass,
                                                                 jint permissions) {
    BridgeLog("permissions: {}", permissions);
    Sdk().RQSetPermission(permissions);
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQIsPlatformInstalled(JNIEnv*, jclass,
                                                                           jint platform) {
    return Sdk().RQIsPlatformInstalled(_ePlatform{platform});
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQIsPlatformSupportApi(JNIEnv*, jclass,
                                                                            jint platform) {
    return Sdk().RQIsPlatformSupportApi(_ePlatform{platform});
}

JNIEXPORT jboolean Java_com_toskel_agency_ZolkAgency_RQCheckApiSupport(JNIEnv*, jclass, jint api) {
    return Sdk().RQCheckApiSupport(_ApiName{api});
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetPlatformAPPVersion(JNIEnv*, jclass,
                                                                            jint platform) {
    return jni::newString(Sdk().RQGetPlatformAPPVersion(_ePlatform{platform})).release();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetVersion(JNIEnv*, jclass) {
    return jni::newString(Sdk().RQGetVersion()).release();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetChannelId(JNIEnv*, jclass) {
    const std::string result = Sdk().RQGetChannelId();
    BridgeLog("channelId: {}", result);
    return jni::newString(result).release();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetRegisterChannelId(JNIEnv*, jclass) {
    const std::string result = Sdk().RQGetRegisterChannelId();
    BridgeLog("channelId: {}", result);
    return jni::newString(result).release();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetPfKey(JNIEnv*, jclass) {
    return jni::newString(Sdk().RQGetPfKey()).release();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetPf(JNIEnv*, jclass, jstring customInfo) {
    return jni::newString(Sdk().RQGetPf(jni::readString(customInfo))).release();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQLogVersion(JNIEnv*, jclass) {
    Sdk().RQLogVersion();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQEnableCrashReport(JNIEnv*, jclass,
                                                                     jboolean first,
                                                                     jboolean second) {
    Sdk().RQEnableCrashReport(first, second);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQGlitzLog(JNIEnv*, jclass, jint level,
                                                            jstring text) {
    Sdk().RQGlitzLog(eGlitzLogLevel{level}, ToText(text));
}

}  // extern "C"
}  // namespace umbrine
