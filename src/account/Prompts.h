/*
 * Holds the prompt texts as constants that any source can include without a second definition. The
 * host receives the text itself, so a changed wording needs the same change in its translation.
 */
#pragma once

/// What the agency tells the player through the host, which translates it (see Prompts.java).
namespace umbrine::prompt {

inline constexpr const char* kLoginSucceeded = "登录授权成功";
inline constexpr const char* kGuestLoginSucceeded = "游客登录成功";
inline constexpr const char* kLoginFailed = "登录授权失败";
inline constexpr const char* kLoginCancelled = "登录授权取消";
inline constexpr const char* kNoNetwork = "网络未连接";
inline constexpr const char* kTuloNotInstalled = "未安装Tulo";
inline constexpr const char* kMurmelNotInstalled = "未安装Murmel";
// Sent by LoginWithTourist when the stored guest id is empty or unusable.
inline constexpr const char* kNoGuestAccount = "帐号异常，请启动游戏";

inline constexpr const char* kNetworkError = "网络出错";
inline constexpr const char* kServerError = "服务器出错";
inline constexpr const char* kServerBusy = "服务器繁忙，稍后再试";

inline constexpr const char* kNotSaved = "无法存档，请检查存储空间";

inline constexpr const char* kShared = "分享成功";
inline constexpr const char* kNotShared = "分享失败";

}  // namespace umbrine::prompt
