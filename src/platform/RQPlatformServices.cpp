// The facade's operations for advertisements, notices, reports and updates.

#include "platform/BridgeLog.h"
#include "platform/JavaRecords.h"
#include "platform/RQPlatform.h"

namespace umbrine {

void RQPlatform::RQShowAD(_eADType scene) {
    BridgeLog("RQPlatform::RQShowAD scene:{}", static_cast<int>(scene));
    Call("RQShowAD", scene);
}

void RQPlatform::RQCloseAD(_eADType scene) {
    BridgeLog("RQPlatform::RQCloseAD scene:{}", static_cast<int>(scene));
    Call("RQCloseAD", scene);
}

void RQPlatform::RQShowNotice(Text scene) { Call("RQShowNotice", scene); }

void RQPlatform::RQHideScrollNotice() { Call("RQHideScrollNotice"); }

std::vector<NoticeInfo> RQPlatform::RQGetNoticeData(Text scene) {
    BridgeLog("RQPlatform::RQGetNoticeData ");
    auto notices = jni::readList(Call<jni::Vector>("RQGetNoticeData", scene), ReadNoticeInfo);
    BridgeLog("PlatformTest_RQGetNotice jnoticeVectorLength:{}", notices.size());
    return notices;
}

void RQPlatform::RQOpenUrl(Text url) {
    BridgeLog("RQOpenUrl openUrl {} : ", url);
    Call("RQOpenUrl", url);
}

void RQPlatform::RQOpenUrl(Text url, _eZOLK_SCREENDIR screenDir) {
    BridgeLog("RQOpenUrl openUrl: {} ", url);
    Call("RQOpenUrl", url, screenDir);
}

std::string RQPlatform::RQGetEncodeUrl(Text url) {
    BridgeLog("RQGetEncodeUrl openUrl : {}", url);
    return Call<std::string>("RQGetEncodeUrl", url);
}

bool RQPlatform::RQOpenOruCenter(Text parameters) {
    BridgeLog("RQOpenOruCenter called!");
    return Call<bool>("RQOpenOruCenter", parameters);
}

void RQPlatform::RQOpenMurmelDeeplink(Text link) {
    BridgeLog("RQOpenMurmelDeeplink {} : ", link);
    Call("RQOpenMurmelDeeplink", link);
}

void RQPlatform::RQStartGameStatus(Text status) { Call("RQStartGameStatus", status); }

void RQPlatform::RQEndGameStatus(Text status, int outcome, int errorCode) {
    Call("RQEndGameStatus", status, outcome, errorCode);
}

bool RQPlatform::RQFeedback(Text game, Text txt) {
    BridgeLog("RQPlatform::RQFeedBack txt:{}", txt);
    return Call<bool>("RQFeedback", game, txt);
}

void RQPlatform::RQFeedback(Text body) { Call("RQFeedback", body); }

void RQPlatform::RQReportEvent(Text name, Text body, bool atOnce) {
    Call("RQReportEvent", name, body, atOnce);
}

void RQPlatform::RQReportEvent(Text name, const std::vector<KVPair>& parameters, bool atOnce) {
    BridgeLog("RQPlatform::RQReportEvent Vector ");
    Call("RQReportEvent", name, NewJavaMap(parameters), atOnce);
}

void RQPlatform::RQTestSpeed(const std::vector<std::string>& addresses) {
    Call("RQTestSpeed", NewJavaList(addresses));
}

void RQPlatform::RQStartSaveUpdate(bool useVurt) { Call("RQStartSaveUpdate", useVurt); }

void RQPlatform::RQCheckNeedUpdate() { Call("RQCheckNeedUpdate"); }

int RQPlatform::RQCheckVurtInstalled() { return Call<int>("RQCheckVurtInstalled"); }

void RQPlatform::RQSetPushTag(Text tag) { Call("RQSetPushTag", tag); }

void RQPlatform::RQDeletePushTag(Text tag) { Call("RQDeletePushTag", tag); }

int RQPlatform::RQAddLocalNotification(const LocalMessage& message) {
    return Low32(Call<int64_t>("RQAddLocalNotification", NewJavaLocalMessage(message)));
}

void RQPlatform::RQClearLocalNotifications() { Call("RQClearLocalNotifications"); }

}  // namespace umbrine
