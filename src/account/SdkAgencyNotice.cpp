// The one request to the game server: its notice for the title screen.

#include <algorithm>
#include <string_view>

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

/// The length of the UTF-8 sequence that starts with `lead`, or 0 if none may start with it.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

/// Whether the reply is UTF-8 text of one line, as a notice must be. Anything else, such as a
/// page of some other server or a reply cut short, is shown to nobody.
bool IsNoticeText(std::string_view body) {
    for (size_t at = 0; at < body.size();) {
        const auto lead = static_cast<unsigned char>(body[at]);
        const int length = SequenceLength(lead);
        if (length == 0 || at + length > body.size()) return false;
        const bool layout = lead == '\t' || lead == '\n' || lead == '\r';
        if (length == 1 && (lead < 0x20 || lead == 0x7f) && !layout) {
            return false;
        }
        for (int next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(body[at + next]) & 0xc0) != 0x80) return false;
        }
        // Overlong forms and surrogates are no characters.
        const auto second = length > 1 ? static_cast<unsigned char>(body[at + 1]) : 0;
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
            (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) {
            return false;
        }
        at += length;
    }
    return true;
}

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
    if (!IsNoticeText(body)) {
        log::warn("SdkAgency::FormatGameDatas, the reply of {} bytes is not a notice", body.size());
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
