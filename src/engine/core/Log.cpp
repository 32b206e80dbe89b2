/*
 * Passes each line either to the installed sink or to standard error, under one mutex that also
 * guards replacing the sink. The priority threshold applies to standard error only; a sink gets
 * everything.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace umbrine::log {

namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
};

// Never destroyed: other threads may still log while the process exits.
Output& output() {
    static auto& instance = *new Output;
    return instance;
}

Priority lowestShown() {
    const char* setting = std::getenv("UMBRINE_LOG");
    const std::string_view level = setting ? setting : "";
    if (level == "debug") return Priority::kDebug;
    return level == "info" ? Priority::kInfo : Priority::kWarning;
}

char letterOf(Priority priority) {
    // The enum starts at 3, so kInfo (4) picks index 1, the letter I. The letters must follow the
    // order of the enum.
    return "DIWE"[static_cast<int>(priority) - static_cast<int>(Priority::kDebug)];
}

}  // namespace

Sink setSink(Sink sink) {
    const std::lock_guard lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

void write(Priority priority, std::string_view tag, std::string_view text) {
    // The environment is read once, at the first write; later changes to it have no effect.
    static const Priority lowest = lowestShown();
    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        // The sink runs with the lock held, so its calls do not overlap, and it must not write to
        // the log or call `setSink` itself.
        output().sink(priority, tag, text);
    } else if (priority >= lowest) {
        std::fputs(fmt::format("{}/{}: {}\n", letterOf(priority), tag, text).c_str(), stderr);
    }
}

}  // namespace umbrine::log
