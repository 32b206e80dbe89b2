#pragma once

namespace umbrine {

/// The outcome that a result of the platform SDK carries. Numbers not listed here may arrive too.
enum class SdkFlag {
    kIgnored = -2,
    kError = -1,
    kSuccess = 0,
    kGuestSuccess = 10,  // the game's own: the SDK knows nothing of guests

    kTuloNoToken = 1000,
    kTuloCancelled = 1001,
    kTuloFailed = 1002,
    kTuloNoNetwork = 1003,
    kTuloNotInstalled = 1004,

    kMurmelNotInstalled = 2000,
    kMurmelCancelled = 2002,
    kMurmelDenied = 2003,
    kMurmelFailed = 2004,

    kWakeupNeedsLogin = 3001,
    kWakeupOtherAccount = 3003,
    kWakeupRefreshed = 3004,
    kLoginUnfinished = 3005,
};

}  // namespace umbrine
