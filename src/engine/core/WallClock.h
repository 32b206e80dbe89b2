#pragma once

#include <cstdint>

/// The time of day, for the little that does not go by frames.
namespace umbrine::wall_clock {

/// Since 1970, wrapping round at 32 bits.
std::uint32_t milliseconds();

/// A stopped clock reads 0, so that the machine's speed cannot change a run.
void setStopped(bool stopped);

}  // namespace umbrine::wall_clock
