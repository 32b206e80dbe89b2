#pragma once

#include <string>

namespace umbrine {

/// What depends on where the game is published. The host sets it at start.
struct AccountSettings {
    /// Scheme, host and port of the game server; without it no request is sent.
    std::string serverAddress;

    // The link card that a Tulo player shares.
    std::string shareTitle;
    std::string shareLink;
    std::string shareImageLink;
};

}  // namespace umbrine
