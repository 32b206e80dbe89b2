#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/java/Types.h"
#include "platform/Observers.h"

namespace umbrine {

class MUMessageButton;
class MUMessageTypeInfo;

/// The native face of the publisher's SDK: each operation is one call of the Java method of the
/// same name, on the calling thread. Without a VM it does nothing and returns an empty result.
class RQPlatform {
public:
    using Text = const std::string&;
    using Bytes = jni::Bytes;

    static RQPlatform* GetInstance();
    virtual ~RQPlatform() = default;

    /// Call it on the thread that loads the library, whose class loader knows the SDK.
    void init(JavaVM* vm);
    JavaVM* getVm() const { return vm_; }

    // Observers are borrowed. Null is refused, and the earlier observer stays.

    /// Also hands over one result that has waited: the wake-up, or else the login.
    void RQSetObserver(RQPlatformObserver* observer);
    void RQSetADObserver(RQADObserver* observer);
    void RQSetGroupObserver(RQGroupObserver* observer);
    void RQSetRealNameAuthObserver(RQRealNameAuthObserver* observer);
    void RQSetSaveUpdateObserver(RQSaveUpdateObserver* observer);

    RQPlatformObserver* GetObserver() const { return observer_; }
    RQADObserver* GetADObserver() const { return adObserver_; }
    RQGroupObserver* GetGroupObserver() const { return groupObserver_; }
    RQRealNameAuthObserver* GetRealNameAuthObserver() const { return realNameAuthObserver_; }
    RQSaveUpdateObserver* GetSaveUpdateObserver() const { return saveUpdateObserver_; }

    /// Keeps a result that arrived before the platform observer.
    void setLoginRet(const loginRet_& ret);
    void setWakeup(const WakeupRet& ret);

    /// Forgets the observers and the results that wait for one.
    void ResetObservers();

    // Logging in and out.

    void RQLogin(_ePlatform platform);
    void RQQrCodeLogin(_ePlatform platform);
    void RQLoginWithLocalInfo();
    bool RQSwitchUser(bool accept);
    bool RQLogout();
    void RQRefreshMUToken();
    /// Fills `ret`, keeping the tokens it holds, and returns its platform.
    int RQGetLoginRecord(loginRet_& ret);
    void RQSetPermission(int permissions);

    // What is installed, versions and diagnostics.

    bool RQIsPlatformInstalled(_ePlatform platform);
    bool RQIsPlatformSupportApi(_ePlatform platform);
    bool RQCheckApiSupport(_ApiName api);
    std::string RQGetPlatformAPPVersion(_ePlatform platform);
    std::string RQGetVersion();
    std::string RQGetChannelId();
    std::string RQGetRegisterChannelId();
    std::string RQGetPfKey();
    std::string RQGetPf(Text customInfo);
    void RQLogVersion();
    void RQEnableCrashReport(bool first, bool second);
    void RQGlitzLog(eGlitzLogLevel level, Text text);

    // Sharing through Tulo.

    void RQSendToTulo(_eTuloScene scene, Text title, Text summary, Text targetUrl, Text imageUrl,
                      int imageUrlLength);
    void RQSendToTuloWithPhoto(_eTuloScene scene, Text imagePath);
    void RQSendToTuloWithMusic(_eTuloScene scene, Text title, Text summary, Text musicUrl,
                               Text musicDataUrl, Text imageUrl);
    void RQSendToTuloWithVideo(Text summary, Text videoPath);
    void RQSendToTuloWithRichPhoto(Text summary, const std::vector<std::string>& photos);
    bool RQSendToTuloGameFriend(int act, Text friendOpenid, Text title, Text summary,
                                Text targetUrl, Text imgUrl, Text previewText, Text gameTag,
                                Text extInfo = "");

    // Sharing through Murmel.

    void RQSendToMurmel(Text title, Text summary, Text tag, Bytes image, Text messageExt);
    void RQSendToMurmelWithUrl(_eMurmelScene scene, Text title, Text summary, Text url, Text tag,
                               Bytes image, Text messageExt);
    void RQSendToMurmelWithPhoto(_eMurmelScene scene, Text tag, Bytes image);
    void RQSendToMurmelWithPhoto(_eMurmelScene scene, Text tag, Bytes image, Text messageExt,
                                 Text action);
    void RQSendToMurmelWithPhotoPath(_eMurmelScene scene, Text tag, Text imagePath, Text messageExt,
                                     Text action);
    void RQSendToMurmelWithMusic(_eMurmelScene scene, Text title, Text summary, Text musicUrl,
                                 Text musicDataUrl, Text tag, Bytes image, Text messageExt,
                                 Text action);
    bool RQSendToMUGameFriend(Text friendOpenId, Text title, Text description, Text mediaId,
                              Text messageExt, Text mediaTagName, Text extInfo = "");
    void RQSendToMUGroup(int messageType, int subType, Text groupId, Text title, Text summary,
                         Text messageExt, Text tag, Text imageUrl, Text extInfo);
    bool RQSendMessageToMurmelGameCenter(Text friendOpenId, Text title, Text content,
                                         const MUMessageTypeInfo& info,
                                         const MUMessageButton& button, Text extInfo);

    // Friends and people nearby.

    bool RQQueryTuloMyInfo();
    bool RQQueryTuloGameFriendsInfo();
    bool RQQueryMUMyInfo();
    bool RQQueryMUGameFriendsInfo();
    void RQAddGameFriendToTulo(Text friendOpenid, Text remark, Text message);
    void RQGetNearbyPersonInfo();
    bool RQCleanLocation();
    bool RQGetLocationInfo();

    // Groups and cards.

    void RQBindTuloGroup(Text unionId, Text unionName, Text zoneId, Text signature);
    void RQJoinTuloGroup(Text groupKey);
    void RQQueryTuloGroupInfo(Text unionId, Text zoneId);
    void RQUnbindTuloGroup(Text groupOpenid, Text unionId);
    void RQQueryTuloGroupKey(Text groupOpenid);
    void RQCreateMUGroup(Text groupId, Text groupName, Text nickName);
    void RQJoinMUGroup(Text groupId, Text nickName);
    void RQQueryMUGroupInfo(Text groupId, Text openIdList);
    void RQAddCardToMUCardPackage(Text cardId, Text timestamp, Text signature);

    // Advertisements, notices and links.

    void RQShowAD(_eADType scene);
    void RQCloseAD(_eADType scene);
    void RQShowNotice(Text scene);
    void RQHideScrollNotice();
    std::vector<NoticeInfo> RQGetNoticeData(Text scene);
    void RQOpenUrl(Text url);
    void RQOpenUrl(Text url, _eZOLK_SCREENDIR screenDir);
    std::string RQGetEncodeUrl(Text url);
    bool RQOpenOruCenter(Text parameters);
    void RQOpenMurmelDeeplink(Text link);

    // Feedback and reports.

    void RQStartGameStatus(Text status);
    void RQEndGameStatus(Text status, int outcome, int errorCode);
    bool RQFeedback(Text game, Text txt);
    void RQFeedback(Text body);
    void RQReportEvent(Text name, Text body, bool atOnce);
    void RQReportEvent(Text name, const std::vector<KVPair>& parameters, bool atOnce);
    void RQTestSpeed(const std::vector<std::string>& addresses);

    // Updates and notifications.

    void RQStartSaveUpdate(bool useVurt);
    void RQCheckNeedUpdate();
    int RQCheckVurtInstalled();
    void RQSetPushTag(Text tag);
    void RQDeletePushTag(Text tag);
    int RQAddLocalNotification(const LocalMessage& message);
    void RQClearLocalNotifications();

private:
    RQPlatform() = default;

    template <class Result = void, class... Args>
    Result Call(const char* method, const Args&... args) const {
        return jni::Class(platformClass_.local()).callStatic<Result>(method, args...);
    }

    RQPlatformObserver* observer_ = nullptr;
    RQADObserver* adObserver_ = nullptr;
    RQGroupObserver* groupObserver_ = nullptr;
    RQRealNameAuthObserver* realNameAuthObserver_ = nullptr;
    RQSaveUpdateObserver* saveUpdateObserver_ = nullptr;
    JavaVM* vm_ = nullptr;
    std::optional<WakeupRet> pendingWakeup_;
    std::optional<loginRet_> pendingLogin_;
    jni::GlobalRef platformClass_;
    jni::GlobalRef loginRetClass_;
};

inline RQPlatform& Sdk() { return *RQPlatform::GetInstance(); }

}  // namespace umbrine
