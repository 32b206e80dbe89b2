// The message channel to the host: a tag and a list of strings, in both directions.

#include <algorithm>

#include "account/Activity.h"
#include "account/SdkAgency.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/java/Types.h"
#include "foundation/Strings.h"

namespace umbrine {
namespace {

// The channel carries only strings, so a flag travels as a list of one word.
std::vector<std::string> Switch(bool show) { return {show ? "true" : "false"}; }

}  // namespace

// Any thread may call this, so the fields are written only in tasks handed to the main thread.
// Each task captures its own copy of the data, because the caller's list may be gone when it runs.
// Any other tag is logged and dropped.
void SdkAgency::JavaMessageToNative(const std::string& tag, const std::vector<std::string>& infos) {
    log::info("SdkAgency::JavaMessageToNative, tag: {}", tag);
    if (tag == "JTNTouristInfoCallback") {
        runOnMainThread([this, infos] {
            // The shorter side sets the count: a list of two replaces entries 0 and 1 and keeps
            // the other four, and a list of eight loses its last two.
            std::copy_n(infos.begin(), std::min(infos.size(), touristInfos_.size()),
                        touristInfos_.begin());
        });
    } else if (tag == "JTNNetworkStateCallback") {
        // Calling front() on an empty list is undefined, so an empty list is read as an empty
        // string.
        const std::string state = infos.empty() ? "" : infos.front();
        log::info("SdkAgency::JavaMessageToNative, network state: {}", state);
        runOnMainThread([this, state] { networkState_ = StringToInt(state); });
    }
}

void SdkAgency::NativeMessageToJava(const std::string& tag, const std::vector<std::string>& infos) {
    log::info("SdkAgency::NativeMessageToJava, tag: {} infos size: {}", tag, infos.size());
    Activity::ForMessages().Call("NativeMessageToJava", tag, infos);
}

void SdkAgency::SendPromptMessageToJava(const std::string& text) {
    NativeMessageToJava("NTJPromptMessage", {text});
}

void SdkAgency::ShowBannerAd(bool show) { NativeMessageToJava("ADShowFloating", Switch(show)); }

void SdkAgency::ShowSplashAd(bool show) { NativeMessageToJava("ADSHowStart", Switch(show)); }

void SdkAgency::ShowPauseAd(bool show) { NativeMessageToJava("ADShowPause", Switch(show)); }

}  // namespace umbrine
