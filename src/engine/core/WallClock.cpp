/*
 * Gives the system clock's time as a 32-bit count of milliseconds, or 0 while one process-wide
 * flag holds it stopped.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace umbrine::wall_clock {

namespace {
bool isStopped = false;
}

std::uint32_t milliseconds() {
    if (isStopped) return 0;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count starts again from 0 about every 49.7 days.
    return static_cast<std::uint32_t>(sinceEpoch / std::chrono::milliseconds(1));
}

void setStopped(bool stopped) { isStopped = stopped; }

}  // namespace umbrine::wall_clock
