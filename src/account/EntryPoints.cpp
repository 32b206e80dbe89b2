// Where Java enters the game: the loading of the library, the message channel and the observers.

#include <clocale>

#include "account/Activity.h"
#include "account/GameObservers.h"
#include "account/SdkAgency.h"
#include "app/GameApplication.h"
#include "engine/java/Vm.h"
#include "platform/BridgeLog.h"
#include "platform/RQPlatform.h"

namespace umbrine {
namespace {
// With any other type, setObserver hands the SDK a null platform observer.
constexpr int kGameObserverType = 1;
}

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The VM has switched to the player's locale, in which "0.5" may not read as a half.
    std::setlocale(LC_NUMERIC, "C");
    // Set first, so that the steps after it can reach Java.
    jni::setVm(vm);
    StartApplication();
    Sdk().init(vm);
    RegisterGameObservers();
    // The JNI version that the library needs; the VM refuses to load the library if it does not
    // support it.
    return jni::kVersion;
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_SetSdkAgencyActivity(JNIEnv* env, jclass,
                                                                      jobject activity) {
    JavaVM* vm = nullptr;
    // Sets the VM to which this environment belongs, and keeps the earlier one if the lookup
    // fails.
    if (env->GetJavaVM(&vm) == JNI_OK) jni::setVm(vm);
    Activity::ForMessages().Set(activity);
}

// This slot is separate from the one for messages: OnLoginNotify calls letUserLogin on it after a
// successful login.
JNIEXPORT void Java_com_toskel_agency_ZolkAgency_SetActivity(JNIEnv*, jclass, jobject activity) {
    BridgeLog("{} call end", __func__);
    Activity::ForLogin().Set(activity);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_JavaMessageToNative(JNIEnv*, jclass, jstring tag,
                                                                     jobjectArray infos) {
    // Java strings are converted on the calling thread, so the agency gets no JNI reference that
    // would end with this call.
    SdkAgency::GetInstance()->JavaMessageToNative(jni::readString(tag),
                                                  jni::readStringArray(infos));
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_setObserver(JNIEnv*, jclass, jint type) {
    BridgeLog("{}", __func__);
    Sdk().RQSetObserver(type == kGameObserverType ? GameObserver<MyRQPlatformObserver>() : nullptr);
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSetADObserver(JNIEnv*, jclass) {
    // The same instance that RegisterGameObservers registers, so a repeated call does not bring in
    // a second observer.
    Sdk().RQSetADObserver(GameObserver<MyRQADObserver>());
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSetRealNameAuthObserver(JNIEnv*, jclass) {
    // From here on, a passed real-name check starts a login.
    Sdk().RQSetRealNameAuthObserver(GameObserver<MyRQRealNameAuthObserver>());
}

JNIEXPORT void Java_com_toskel_agency_ZolkAgency_RQSetSaveUpdateObserver(JNIEnv*, jclass) {
    Sdk().RQSetSaveUpdateObserver(GameObserver<MyRQSaveUpdateObserver>());
}

}  // extern "C"
}  // namespace umbrine
