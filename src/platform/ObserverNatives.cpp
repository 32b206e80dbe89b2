// The natives through which the SDK delivers its results, on its own thread.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/Observers.h"
#include "platform/RQPlatform.h"

namespace umbrine {
namespace {

// These prefixes only label log lines. The exported functions below spell their names out in full,
// so a change here does not affect which native Java reaches.
constexpr const char* kPlatformNative = "Java_com_harvail_zolk_api_RQPlatformObserverForSO_";
constexpr const char* kADNative = "Java_com_harvail_zolk_api_RQADObserverForSO_";
constexpr const char* kGroupNative = "Java_com_harvail_zolk_api_RQGroupObserverForSO_";

using jni::Object;

/// Drops the result when there is no observer.
template <class Observer, class Record>
void Deliver(Observer* observer, void (Observer::*notify)(Record&), Record record) {
    // The record was taken by value, so the observer gets a reference to this function's own copy.
    // It may change that copy, but must not keep a pointer to it, as it ends with this call.
    // Taking it by value also lets callers pass a const record.
    if (observer) (observer->*notify)(record);
}

template <class Record>
void Deliver(void (RQPlatformObserver::*notify)(Record&), Record record) {
    // The observer is looked up for each delivery, so one that is set between two results receives
    // the second.
    Deliver(Sdk().GetObserver(), notify, std::move(record));
}

// Writes two lines for each pair. The prefix is fixed to the platform observer, so this suits only
// natives of that class.
void LogPairs(const char* native, const std::vector<KVPair>& pairs) {
    for (const auto& [key, value] : pairs) {
        BridgeLog("{}{}: key: {}", kPlatformNative, native, key);
        BridgeLog("{}{}: value: {}", kPlatformNative, native, value);
    }
}

// The label goes into the log in place of the native's name: look for `OnRelationCallBack`, not
// `OnRelationNotify`.
void DeliverPeople(const char* label, void (RQPlatformObserver::*notify)(RelationRet&),
                   RelationRet ret) {
    // Taken first because `ret` is moved away at the end.
    const size_t count = ret.persons.size();
    BridgeLog("{}{}: tokenListSize: {}", kPlatformNative, label, count);
    // Repeats the same total for each person and not an index, so three persons give four lines
    // with the number 3, counting the one above.
    for (size_t i = 0; i < count; ++i) BridgeLog("push_back: tokenListSize: {}", count);
    Deliver(notify, std::move(ret));
}

void DeliverAD(const char* native, void (RQADObserver::*notify)(ADRet&), jobject result) {
    BridgeLog("{}{} start", kADNative, native);
    // The reference belongs to the JVM, which frees it after the native returns, so it is borrowed
    // here and not released.
    const ADRet ret = ReadADRet(Object::borrow(result));
    BridgeLog("{}{} viewTag:{}", kADNative, native, ret.viewTag);
    // The cast is for the log, as fmt does not format a scoped enumeration by itself.
    BridgeLog("{}{} scene:{}", kADNative, native, static_cast<int>(ret.scene));
    Deliver(Sdk().GetADObserver(), notify, ret);
    BridgeLog("{}{} end", kADNative, native);
}

// The native chooses the reader, and with it how much of the `GroupRet` is filled. The record is
// read before the check for an observer, so the conversion runs even when its result is then
// dropped.
void DeliverGroup(const char* native, void (RQGroupObserver::*notify)(GroupRet&),
                  GroupRet (*read)(const Object&), jobject result) {
    BridgeLog("{}{} start", kGroupNative, native);
    Deliver(Sdk().GetGroupObserver(), notify, read(Object::borrow(result)));
    BridgeLog("{}{} end", kGroupNative, native);
}

// `Notify` is deduced as a whole member pointer, so observer methods with different parameters can
// share this. The texts that natives pass are temporaries that end with the call, so an observer
// must copy what it wants to keep. Without an observer the event is only logged, at info level.
template <class Notify, class... Args>
void DeliverUpdate(const char* native, Notify notify, const Args&... args) {
    BridgeInfo("{}", native);
    if (auto* observer = Sdk().GetSaveUpdateObserver()) (observer->*notify)(args...);
}

}  // namespace

extern "C" {

// The exported name spells the Java package, class and method, which is how the JVM finds a native
// that was not registered explicitly. Renaming either side alone breaks the link.
JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnLoginNotify(JNIEnv*, jclass,
                                                                               jobject result) {
    BridgeLog("OnLoginNotify start");
    loginRet_ ret = ReadLoginRet(Object::borrow(result));
    // Logs just the number of tokens, because their values must stay out of the log.
    BridgeLog("{}: tokenListSize: {}", __func__, ret.token.size());
    if (RQPlatformObserver* observer = Sdk().GetObserver()) {
        BridgeLog("OnLoginNotify GetObserver()->OnLoginNotify start");
        observer->OnLoginNotify(ret);
        BridgeLog("OnLoginNotify GetObserver()->OnLoginNotify end");
    } else {
        // A login may finish before the game has set an observer. Unlike `Deliver`, which would
        // drop the result, this hands it to the SDK object.
        Sdk().setLoginRet(ret);
    }
    BridgeLog("OnLoginNotify end");
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnShareNotify(JNIEnv*, jclass,
                                                                               jobject result) {
    BridgeLog("OnShareNotify start");
    // A share result without an observer is dropped, unlike a login or a wakeup.
    Deliver(&RQPlatformObserver::OnShareNotify, ReadShareRet(Object::borrow(result)));
    BridgeLog("OnShareNotify end");
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnWakeupNotify(JNIEnv*, jclass,
                                                                                jobject result) {
    BridgeLog("OnWakeupNotify start");
    WakeupRet ret = ReadWakeupRet(Object::borrow(result));
    LogPairs("OnWakeupNotify", ret.extInfo);
    if (RQPlatformObserver* observer = Sdk().GetObserver()) {
        observer->OnWakeupNotify(ret);
    } else {
        // Handed over as with a login, so a wakeup that arrives before an observer is set is not
        // dropped here.
        Sdk().setWakeup(ret);
    }
    BridgeLog("OnWakeupNotify end");
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnAddMUCardNotify(JNIEnv*, jclass,
                                                                                   jobject result) {
    const CardRet ret = ReadCardRet(Object::borrow(result));
    LogPairs("OnAddMUCardNotify", ret.extInfo);
    Deliver(&RQPlatformObserver::OnAddMUCardNotify, ret);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnRelationNotify(JNIEnv*, jclass,
                                                                                  jobject result) {
    DeliverPeople("OnRelationCallBack", &RQPlatformObserver::OnRelationNotify,
                  ReadRelationRet(Object::borrow(result)));
}

// Despite the name this brings the people nearby, read without language, country and GPS city. The
// player's coordinates come through `OnLocationGotNotify`.
JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnLocationNotify(JNIEnv*, jclass,
                                                                                  jobject result) {
    DeliverPeople("OnLocationCallBack", &RQPlatformObserver::OnLocationNotify,
                  ReadNearbyRet(Object::borrow(result)));
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnLocationGotNotify(
    JNIEnv*, jclass, jobject result) {
    Deliver(&RQPlatformObserver::OnLocationGotNotify, ReadLocationRet(Object::borrow(result)));
}

JNIEXPORT void Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnFeedbackNotify(JNIEnv*, jclass,
                                                                                  jint flag,
                                                                                  jstring desc) {
    // There is no record to copy here, so `Deliver` does not fit, and the text is converted only
    // if an observer exists.
    if (auto* observer = Sdk().GetObserver())
        observer->OnFeedbackNotify(flag, jni::readString(desc));
}

JNIEXPORT jobject
Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnCrashExtMessageNotify(JNIEnv*, jclass) {
    RQPlatformObserver* observer = Sdk().GetObserver();
    // A missing observer and an empty answer end the same way: Java receives null and the log line
    // ends in NULL.
    const std::string text = observer ? observer->OnCrashExtMessageNotify() : "";
    BridgeLog("{} end{}", __func__, text.empty() ? " NULL" : "");
    // `release` gives up the wrapper's hold on the new reference, so that it is still valid when
    // it is returned to Java.
    return text.empty() ? nullptr : jni::newString(text).release();
}

JNIEXPORT jobject Java_com_harvail_zolk_api_RQPlatformObserverForSO_OnCrashExtDataNotify(JNIEnv*,
                                                                                         jclass) {
    BridgeLog("{}: start: ", __func__);
    RQPlatformObserver* observer = Sdk().GetObserver();
    // Here only a null pointer means no data; an empty text still becomes an array, unlike in the
    // message native above. The pointer must stay valid until the bytes are copied below, so an
    // observer must not return one to its own local variable.
    const char* data = observer ? observer->OnCrashExtDataNotify() : nullptr;
    return data ? jni::newByteArray(jni::bytesOf(data)).release() : nullptr;
}

JNIEXPORT void Java_com_harvail_zolk_api_RQADObserverForSO_OnADNotify(JNIEnv*, jclass,
                                                                      jobject result) {
    DeliverAD("OnADNotify", &RQADObserver::OnADNotify, result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQADObserverForSO_OnADBackPressedNotify(JNIEnv*, jclass,
                                                                                 jobject result) {
    DeliverAD("OnADBackPressedNotify", &RQADObserver::OnADBackPressedNotify, result);
}

// Binding and unbinding report the outcome alone, so both group members of the record are at their
// defaults.
JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnBindGroupNotify(JNIEnv*, jclass,
                                                                                jobject result) {
    DeliverGroup("OnBindGroupNotify", &RQGroupObserver::OnBindGroupNotify, ReadGroupOutcome,
                 result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnUnbindGroupNotify(JNIEnv*, jclass,
                                                                                  jobject result) {
    DeliverGroup("OnUnbindGroupNotify", &RQGroupObserver::OnUnbindGroupNotify, ReadGroupOutcome,
                 result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnQueryTuloGroupKeyNotify(
    JNIEnv*, jclass, jobject result) {
    // The observer method lacks the Tulo of the native's name. Only the open id and key of the
    // group are filled.
    DeliverGroup("OnQueryTuloGroupKeyNotify", &RQGroupObserver::OnQueryGroupKeyNotify,
                 ReadGroupKeyRet, result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnQueryGroupInfoNotify(
    JNIEnv*, jclass, jobject result) {
    // The one group native whose reader chooses between the Tulo and the Murmel group, by the
    // platform in the result.
    DeliverGroup("OnQueryGroupInfoNotify", &RQGroupObserver::OnQueryGroupInfoNotify,
                 ReadGroupInfoRet, result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnJoinMUGroupNotify(JNIEnv*, jclass,
                                                                                  jobject result) {
    // Joining and creating share a reader that always takes the Murmel group and leaves `platform`
    // unset.
    DeliverGroup("OnJoinMUGroupNotify", &RQGroupObserver::OnJoinMUGroupNotify, ReadMUGroupRet,
                 result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQGroupObserverForSO_OnCreateMUGroupNotify(
    JNIEnv*, jclass, jobject result) {
    DeliverGroup("OnCreateMUGroupNotify", &RQGroupObserver::OnCreateMUGroupNotify, ReadMUGroupRet,
                 result);
}

JNIEXPORT void Java_com_harvail_zolk_api_RQRealNameAuthObserverForSO_OnRealNameAuthNotify(
    JNIEnv*, jclass, jobject result) {
    Deliver(Sdk().GetRealNameAuthObserver(), &RQRealNameAuthObserver::OnRealNameAuthNotify,
            ReadRealNameAuthRet(Object::borrow(result)));
}

JNIEXPORT void
Java_com_harvail_zolk_vurt_autoupdate_RQSaveUpdateObserverNative_OnCheckNeedUpdateInfo(
    JNIEnv*, jclass, jlong newApkSize, jstring newFeature, jlong patchSize, jint status,
    jstring url, jint method) {
    // `__func__` is the full exported name, so the log shows which native ran. Sizes come as Java
    // longs and go on as 32-bit values; those up to 2147483647 are unchanged. The arguments must
    // follow the parameter order of the observer method.
    DeliverUpdate(__func__, &RQSaveUpdateObserver::OnCheckNeedUpdateInfo, Low32(newApkSize),
                  jni::readString(newFeature), Low32(patchSize), status, jni::readString(url),
                  method);
}

JNIEXPORT void
Java_com_harvail_zolk_vurt_autoupdate_RQSaveUpdateObserverNative_OnDownloadAppProgressChanged(
    JNIEnv*, jclass, jlong received, jlong total) {
    DeliverUpdate(__func__, &RQSaveUpdateObserver::OnDownloadAppProgressChanged, Low32(received),
                  Low32(total));
}

JNIEXPORT void
Java_com_harvail_zolk_vurt_autoupdate_RQSaveUpdateObserverNative_OnDownloadAppStateChanged(
    JNIEnv*, jclass, jint state, jint errorCode, jstring errorMsg) {
    DeliverUpdate(__func__, &RQSaveUpdateObserver::OnDownloadAppStateChanged, state, errorCode,
                  jni::readString(errorMsg));
}

JNIEXPORT void
Java_com_harvail_zolk_vurt_autoupdate_RQSaveUpdateObserverNative_OnDownloadVurtProgressChanged(
    JNIEnv*, jclass, jstring url, jlong received, jlong total) {
    // The vurt events pass the URL first, which the app events do not have.
    DeliverUpdate(__func__, &RQSaveUpdateObserver::OnDownloadVurtProgressChanged,
                  jni::readString(url), Low32(received), Low32(total));
}

JNIEXPORT void
Java_com_harvail_zolk_vurt_autoupdate_RQSaveUpdateObserverNative_OnDownloadVurtStateChanged(
    JNIEnv*, jclass, jstring url, jint state, jint errorCode, jstring errorMsg) {
    DeliverUpdate(__func__, &RQSaveUpdateObserver::OnDownloadVurtStateChanged, jni::readString(url),
                  state, errorCode, jni::readString(errorMsg));
}

}  // extern "C"
}  // namespace umbrine
