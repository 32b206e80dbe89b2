#pragma once

#include <cstdint>

/// The one source of chance, so that a seed repeats a run. Main thread only, and never from
/// drawing code: whether a frame is drawn must not change the game.
namespace umbrine::random {

void seed(uint32_t value);

/// 0 to 2^31 - 1.
int next();

/// `low` to `high`, both included.
int between(int low, int high);
float between(float low, float high);

/// 0 to 1.
float unit();

}  // namespace umbrine::random
