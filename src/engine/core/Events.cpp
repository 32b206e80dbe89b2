/*
 * Keeps the listeners of each event name sorted by priority and calls them synchronously.
 * Cancelling only sets a flag, so cancelled listeners stay in a list until the next listen or
 * dispatch under that name.
 */
#include "engine/core/Events.h"

#include <algorithm>

namespace umbrine {

Subscription EventBus::listen(std::string_view name, Handler handler, int priority) {
    const Ref<Listener> listener = new Listener;
    listener->handler = std::move(handler);
    listener->priority = priority;

    auto& list = listeners_[std::string(name)];
    std::erase_if(list, isCancelled);
    // The upper bound lies behind equal priorities: among 0, 0, 5 a new 0 goes to index 2.
    const auto place = std::ranges::upper_bound(list, priority, {}, &Listener::priority);
    list.insert(place, listener);
    return Subscription(listener);
}

void EventBus::dispatch(std::string_view name, void* payload) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    std::erase_if(found->second, isCancelled);
    // Iterates over a copy, since a handler may call `listen` and change the list. The check
    // inside skips those that an earlier handler cancelled.
    for (const auto& listener : std::vector(found->second)) {
        if (!listener->isCancelled()) listener->handler(payload);
    }
}

}  // namespace umbrine
