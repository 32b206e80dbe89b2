#include "platform/agency/Samples.h"

#include "platform/MUMessage.h"
#include "platform/RQPlatform.h"

namespace umbrine {
namespace {

constexpr const char* kPictureLink = "https://example.org/picture.png";
constexpr const char* kIconLink = "https://example.org/icon.png";
constexpr const char* kPageLink = "https://example.org/";
constexpr const char* kVideoLink = "https://example.org/video.mp4";
constexpr int kPicturePixels = 100;

}  // namespace

bool SendSampleMessage(const std::string& kind, const std::string& friendOpenId) {
    const auto send = [&](const MUMessageTypeInfo& info, const MUMessageButton& button) {
        return Sdk().RQSendMessageToMurmelGameCenter(
            friendOpenId, "分享消息title", "分享消息 content", info, button, "extZolkInfo");
    };
    if (kind == "MsgImage") {
        return send(TypeInfoImage(kPictureLink, kPicturePixels, kPicturePixels),
                    ButtonRankView("排行榜", "title", "ButtonName2", "MessageExt"));
    }
    if (kind == "MsgVideo") {
        return send(TypeInfoVideo(kPictureLink, kPicturePixels, kPicturePixels, kVideoLink),
                    ButtonWebview("跳转网页", kPageLink));
    }
    if (kind == "MsgLink")
        return send(TypeInfoLink(kIconLink, kPageLink), ButtonApp("玩一局", "MessageExt"));
    if (kind == "MsgText") return send(TypeInfoText(), ButtonApp("玩一局", "MessageExt"));
    return false;
}

int ScheduleSampleNotification(const std::string& date, const std::string& hour,
                               const std::string& minute) {
    return Sdk().RQAddLocalNotification({.type = LocalMessage::kNotification,
                                         .content = "本地消息推送测试",
                                         .date = date,
                                         .hour = hour,
                                         .min = minute,
                                         .title = "测试"});
}

}  // namespace umbrine
