// The natives of the desktop host's class Desktop.

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "desktop/Desktop.h"
#include "engine/core/MainThread.h"
#include "engine/java/Types.h"
#include "engine/text/Toast.h"

namespace umbrine {

using jni::readString;

extern "C" {

// The strings fill the settings by position, so their order must stay that of the fields in
// AccountSettings: server, title, link, image link.
JNIEXPORT void Java_umbrine_host_Desktop_configure(JNIEnv*, jclass, jstring server,
                                                   jstring shareTitle, jstring shareLink,
                                                   jstring shareImageLink) {
    SdkAgency::GetInstance()->SetSettings({readString(server), readString(shareTitle),
                                           readString(shareLink), readString(shareImageLink)});
}

JNIEXPORT jint Java_umbrine_host_Desktop_run(JNIEnv*, jclass, jstring resourceDir, jstring dataDir,
                                             jboolean fullscreen) {
    // A jboolean is a byte; the comparison makes it a bool, which the braced list would not accept
    // without a cast.
    return RunDesktop({readString(resourceDir), readString(dataDir), fullscreen == JNI_TRUE});
}

JNIEXPORT void Java_umbrine_host_Desktop_showPrompt(JNIEnv*, jclass, jstring chinese,
                                                    jstring english) {
    // The strings are read here because the JNI references end when this native returns, while the
    // task may run later. The language is looked up at the time of display.
    runOnMainThread([chinese = readString(chinese), english = readString(english)] {
        showToast(Controller::GetCurrentLanguage() == kSimplifiedChinese ? chinese : english);
    });
}

}  // extern "C"
}  // namespace umbrine
