#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/AccountSettings.h"
#include "account/CurrentUserState.h"
#include "account/HttpManager.h"
#include "engine/core/Ref.h"
#include "platform/SdkFlag.h"

namespace umbrine {

class Node;

/// The game's one door to accounts, sharing, advertisements and the game server.
///
/// It belongs to the main thread, apart from the operations that say otherwise. Without a Java
/// host every call into Java is skipped.
class SdkAgency final : public toskel_agency::HttpCallback {
public:
    static SdkAgency* GetInstance();

    /// Returns to the state at process start, with no waiting tasks or requests.
    void Reset();
    void SetSettings(AccountSettings settings) { settings_ = std::move(settings); }

    // Logging in and out.

    CurrentUserState* GetCurrentUserState() { return &userState_; }
    LoginState LastSucceedLoginPlatform() const { return lastSucceedLoginPlatform_; }

    void LoginWithMurmel();
    void LoginWithTulo();
    void LoginWithTourist();
    /// Logs in with a messaging service; any other platform is ignored.
    void LoginWithPlatform(LoginState platform);

    /// An id is put in front of file names, so it must not be able to name another folder.
    static bool IsUsableAccountId(const std::string& id);
    /// A stage that is running for another account is left first, for the title.
    void SaveLoginInfoToLocal(const std::string& openId, LoginState loginState);
    /// Tells the player how a login ended. Any thread.
    void LonginCallback(LoginState platform, SdkFlag flag);

    void Logout();
    bool SwitchUser(bool accept);
    void RefreshToken();

    /// The layer that receives the two-account dialog, or null.
    void SetAsycRootLayer(Node* layer);
    Node* GetAsycRootLayer() const { return asycRootLayer_; }
    void SendingAsynchrAccountInfo(SdkFlag flag, LoginState platform);

    // The message channel to the host. Any thread.

    void JavaMessageToNative(const std::string& tag, const std::vector<std::string>& infos);
    void NativeMessageToJava(const std::string& tag, const std::vector<std::string>& infos);
    void SendPromptMessageToJava(const std::string& text);
    void ShowBannerAd(bool show);
    void ShowSplashAd(bool show);
    void ShowPauseAd(bool show);

    // The server's notice.

    void RequestGameDatasFromServer();
    void HttpResponse(toskel_agency::Http_Response_State state, toskel_agency::RequestType type,
                      const std::string& data, const std::string& tag) override;
    std::vector<std::string> GetNoticeText() const { return noticeLines_; }
    void CleatNoticeText() { noticeLines_.clear(); }

    // Sharing.

    void SharingWithScreenCapture(const std::string& path);
    void ShareCallback(bool ok, int platform);

private:
    /// The guest service's data in the order it was sent.
    using TouristInfos = std::array<std::string, 6>;
    static constexpr size_t kGuestIdIndex = 2;

    SdkAgency() = default;

    void RecordLogin(const std::string& openId, LoginState loginState);
    void FormatGameDatas(const std::string& body);

    AccountSettings settings_;
    CurrentUserState userState_;
    TouristInfos touristInfos_;
    int networkState_ = 0;  // 0: no network
    Weak<Node> asycRootLayer_;
    bool isShareByMessage_ = false;
    std::vector<std::string> noticeLines_;
    LoginState lastSucceedLoginPlatform_ = LoginState::kNone;
};

}  // namespace umbrine
