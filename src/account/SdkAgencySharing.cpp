// Sharing: a link card for a Tulo player, the picture itself for everyone else.

#include "account/Prompts.h"
#include "account/SdkAgency.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "foundation/MessageDispatchManager.h"
#include "platform/RQPlatform.h"

namespace umbrine {
namespace {
constexpr const char* kCardSummary = "以盗墓为主题,动作益智解谜相结合的游戏";
}

void SdkAgency::SharingWithScreenCapture(const std::string& path) {
    // Must be set before the request goes out, since ShareCallback reads it to choose how the
    // result is told.
    isShareByMessage_ = true;
    if (userState_.GetLoginState() == LoginState::kTulo) {
        log::info("SdkAgency::SharingWithScreenCapture, tulo {}", path);
        // The last argument is the length of the image link in bytes.
        Sdk().RQSendToTulo(_eTuloScene::kTimeline, settings_.shareTitle, kCardSummary,
                           settings_.shareLink, settings_.shareImageLink,
                           static_cast<int>(settings_.shareImageLink.size()));
    } else {
        log::info("SdkAgency::SharingWithScreenCapture,other");
        // A picture that cannot be read becomes an empty one, and the request is still made.
        const std::string picture = FileUtils::read(path).value_or("");
        Sdk().RQSendToMurmelWithPhoto(_eMurmelScene::kTimeline, "MSG_INVITE", jni::bytesOf(picture),
                                      "extend_info", "MURMEL_SNS_JUMP_APP");
    }
}

// With the flag set by SharingWithScreenCapture, the result goes out as a game message to whoever
// listens; otherwise the host gets a text to show to the player. The platform is only logged.
void SdkAgency::ShareCallback(bool ok, int platform) {
    log::info("SdkAgency::ShareCallback, succeed: {} platform: {}", ok, platform);
    if (isShareByMessage_) {
        SendMessage(ok ? message::kShareSucceeded : message::kShareFailed);
    } else {
        SendPromptMessageToJava(ok ? prompt::kShared : prompt::kNotShared);
    }
}

}  // namespace umbrine
