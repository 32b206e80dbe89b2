// The one request to the game server: its notice for the title screen.

#include <algorithm>

#include "account/Prompts.h"
#include "account/SdkAgency.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Strings.h"

namespace umbrine {
namespace {

constexpr const char* kNoticePath = "/kprt/gameData";
constexpr const char* kNoticeTag = "RequestGameDatasFromServerTag";

constexpr const char* kBusyReply = "-1";
constexpr const char* kExpiredReply = "-100";
constexpr const char* kNoLines = "-1";

constexpr const char* kSeenVersionKey = "gameversionkey";
constexpr const char* kFirstVersion = "1.0";

// The title lays the whole notice out in one frame. Anything longer is a stray page, not a notice.
constexpr size_t kMostNoticeBytes = 8192;
constexpr int kMostNoticeLines = 200;

}  // namespace

using toskel_agency::Http_Response_State;
using toskel_agency::RequestType;

void SdkAgency::RequestGameDatasFromServer() {
    if (settings_.serverAddress.empty()) return;
    auto* manager = toskel_agency::HttpManager::GetInstance();
    manager->requestType = RequestType::kPost;
    manager->HttpRequesting(kNoticeTag, settings_.serverAddress + kNoticePath, "", this);
}

void SdkAgency::HttpResponse(Http_Response_State state, RequestType, const std::string& data,
                             const std::string& tag) {
    log::info("SdkAgency::ResponseCallback");
    if (state == Http_Response_State::kNoResponse) {
        log::info("network not response!");
        SendPromptMessageToJava(prompt::kNetworkError);
    } else if (state == Http_Response_State::kFailed) {
        log::info("network response error!");
        SendPromptMessageToJava(prompt::kServerError);
    } else if (state == Http_Response_State::kSucceeded) {
        log::info("tag: {}", tag);
        if (data == kBusyReply) {
            SendPromptMessageToJava(prompt::kServerBusy);
        } else if (data == kExpiredReply) {
            SendMessage(message::kLoginExpired, 0);
        } else if (tag == kNoticeTag) {
            FormatGameDatas(data);
        }
    }
}

// The body is "version^line*line*...", where the line "space" stands for an empty one.
void SdkAgency::FormatGameDatas(const std::string& body) {
    if (body.size() > kMostNoticeBytes || std::ranges::count(body, '*') >= kMostNoticeLines) {
        log::warn("SdkAgency::FormatGameDatas, the reply is too long for a notice");
        return;
    }
    std::string lines = body;
    const std::string version = GetSubString(lines, '^', true);
    if (lines.empty() || lines == kNoLines) return;
    if (version == UserDefault::getString(kSeenVersionKey, kFirstVersion)) return;

    noticeLines_ = CutStringIntoVessol(lines, '*');
    std::ranges::replace(noticeLines_, std::string("space"), std::string());
    UserDefault::setString(kSeenVersionKey, version);
}

}  // namespace umbrine
