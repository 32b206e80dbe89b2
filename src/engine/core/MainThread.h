#pragma once

#include <functional>

namespace umbrine {

/// Queues work for the start of a frame, in order of arrival. Any thread may call it at any time,
/// also before the director exists.
void runOnMainThread(std::function<void()> work);

/// Runs what has been queued so far. The director calls it every frame, paused or not.
void runQueuedWork();

}  // namespace umbrine
