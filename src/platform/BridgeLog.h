#pragma once

#include <fmt/core.h>

#include <utility>

#include "engine/core/Log.h"

namespace umbrine {

/// Marks the lines of the platform bridge in the log. Never log the value of a login token.
constexpr const char* kBridgeLogTag = "Rovane  cpp";

template <class... Args>
void BridgeLog(fmt::format_string<Args...> format, Args&&... args) {
    log::write(log::Priority::kDebug, kBridgeLogTag,
               fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void BridgeInfo(fmt::format_string<Args...> format, Args&&... args) {
    log::write(log::Priority::kInfo, kBridgeLogTag,
               fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace umbrine
