#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log. Any thread may write; warnings and errors go to standard error, and the rest as well
/// when the environment has UMBRINE_LOG=debug or UMBRINE_LOG=info.
namespace umbrine::log {

enum class Priority { kDebug = 3, kInfo = 4, kWarning = 5, kError = 6 };

constexpr std::string_view kDefaultTag = "umbrine";

using Sink = std::function<void(Priority, std::string_view tag, std::string_view text)>;

/// Sends every line to `sink` in place of standard error (empty: back to it). Gives the old sink.
Sink setSink(Sink sink);

void write(Priority priority, std::string_view tag, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Priority::kDebug, kDefaultTag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Priority::kInfo, kDefaultTag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Priority::kWarning, kDefaultTag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Priority::kError, kDefaultTag, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace umbrine::log
