// The natives of ZolkAgency for advertisements, notices, reports and updates.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/RQPlatform.h"
#include "platform/agency/Arguments.h"
#include "platform/agency/Samples.h"

namespace umbrine {
extern "C" {

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQShowAD(JNIEnv*, jclass, jobject scene) {
    Sdk().RQShowAD(ToScene<_eADType>(scene));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQCloseAD(JNIEnv*, jclass, jobject scene) {
    Sdk().RQCloseAD(ToScene<_eADType>(scene));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQShowNotice(JNIEnv*, jclass, jstring scene) {
    Sdk().RQShowNotice(ToText(scene));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQHideScrollNotice(JNIEnv*, jclass) {
    Sdk().RQHideScrollNotice();
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetNoticeData(JNIEnv*, jclass,
                                                                    jstring javaScene) {
    BridgeLog("PlatformTest_RQGetNoticeData ");
    const std::string scene = ToText(javaScene);
    BridgeLog("PlatformTest_RQGetNoticeData call scene:{}", scene);
    const std::vector<NoticeInfo> notices = Sdk().RQGetNoticeData(scene);
    BridgeLog("PlatformTest_RQGetNoticeData noticeVector.size:{}", notices.size());
    auto list = jni::newList<jni::Vector>(notices, NewJavaNotice);
    BridgeLog("PlatformTest_RQGetNoticeData call Finished:{}", notices.size());
    return list.release();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQOpenUrl(JNIEnv*, jclass, jstring url) {
    Sdk().RQOpenUrl(ToText(url));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQOpenUrlWithScreen(JNIEnv*, jclass, jstring url,
                                                                     jint screenDir) {
    Sdk().RQOpenUrl(ToText(url), ToScreenDirection(screenDir));
}

JNIEXPORT jobject Java_com_toskel_agency_ZolkAgency_RQGetEncodeUrl(JNIEnv*, jclass, jstring url) {
    return jni::newString(Sdk().RQGetEncodeUrl(ToText(url))).release();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQOpenOruCenter(JNIEnv*, jclass,
                                                                 jstring parameters) {
    Sdk().RQOpenOruCenter(ToText(parameters));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQOpenMurmelDeeplink(JNIEnv*, jclass,
                                                                      jstring link) {
    Sdk().RQOpenMurmelDeeplink(ToText(link));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQStartGameStatus(JNIEnv*, jclass,
                                                                   jstring status) {
    Sdk().RQStartGameStatus(ToText(status));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQEndGameStatus(JNIEnv*, jclass, jstring status,
                                                                 jint outcome, jint errorCode) {
    Sdk().RQEndGameStatus(ToText(status), outcome, errorCode);
}

JNIEXPORT jboolean
Java_com_toskel_agency_ZolkAgency_RQFeedBack__Ljava_lang_String_2Ljava_lang_String_2(JNIEnv*,
                                                                                     jclass,
                                                                                     jstring game,
                                                                                     jstring txt) {
    BridgeLog("Java_com_toskel_agency_ZolkAgency_RQFeedBack: game:{}, txt:{}",
              jni::readString(game), jni::readString(txt));
    return Sdk().RQFeedback(ToText(game), ToText(txt));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQFeedBack__Ljava_lang_String_2(JNIEnv*, jclass,
                                                                                 jstring body) {
    BridgeLog("Java_com_toskel_agency_ZolkAgency_RQFeedBack: body:{}", jni::readString(body));
    Sdk().RQFeedback(ToText(body));
}

JNIEXPORT void
Java_com_toskel_agency_ZolkAgency_RQReportEvent__Ljava_lang_String_2Ljava_lang_String_2Z(
    JNIEnv*, jclass, jstring name, jstring body, jboolean atOnce) {
    Sdk().RQReportEvent(ToText(name), ToText(body), atOnce);
}

JNIEXPORT void
Java_com_toskel_agency_ZolkAgency_RQReportEvent__Ljava_lang_String_2Ljava_util_HashMap_2Z(
    JNIEnv*, jclass, jstring name, jobject parameters, jboolean atOnce) {
    Sdk().RQReportEvent(ToText(name), ToPairs(parameters), atOnce);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQTestSpeed(JNIEnv*, jclass, jobject addresses) {
    Sdk().RQTestSpeed(ToTexts(addresses));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQStartSaveUpdate(JNIEnv*, jclass,
                                                                   jboolean useVurt) {
    Sdk().RQStartSaveUpdate(useVurt);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQCheckNeedUpdate(JNIEnv*, jclass) {
    Sdk().RQCheckNeedUpdate();
}

JNIEXPORT jint Java_com_toskel_agency_ZolkAgency_RQCheckVurtInstalled(JNIEnv*, jclass) {
    return Sdk().RQCheckVurtInstalled();
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSetPushTag(JNIEnv*, jclass, jstring tag) {
    Sdk().RQSetPushTag(jni::readString(tag));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQDeletePushTag(JNIEnv*, jclass, jstring tag) {
    Sdk().RQDeletePushTag(jni::readString(tag));
}

JNIEXPORT jlong Java_com_toskel_agency_ZolkAgency_RQAddLocalNotification(JNIEnv*, jclass,
                                                                         jstring date, jstring hour,
                                                                         jstring minute) {
    return ScheduleSampleNotification(jni::readString(date), jni::readString(hour),
                                      jni::readString(minute));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQClearLocalNotifications(JNIEnv*, jclass) {
    Sdk().RQClearLocalNotifications();
}

}  // extern "C"
}  // namespace umbrine
