#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace umbrine {

/// Something registered with the engine (a listener, a timer) that can be called off at any
/// moment, also from inside itself.
class Registration : public RefCounted {
public:
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

inline bool isCancelled(const Registration* registration) { return registration->isCancelled(); }

/// Holds a registration and cancels it when dropped or assigned to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Registration* registration) : registration_(registration) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(registration_, other.registration_);
        return *this;
    }
    ~Subscription() {
        if (registration_) registration_->cancel();
    }

    explicit operator bool() const { return registration_ && !registration_->isCancelled(); }

private:
    Ref<Registration> registration_;
};

/// Named events with an untyped payload, delivered at once.
class EventBus {
public:
    using Handler = std::function<void(void* payload)>;

    /// Lower priorities hear first; equal ones in the order they came. A listener added during a
    /// dispatch does not hear that dispatch.
    Subscription listen(std::string_view name, Handler handler, int priority = 0);

    void dispatch(std::string_view name, void* payload = nullptr);

private:
    struct Listener : Registration {
        Handler handler;
        int priority = 0;
    };

    std::map<std::string, std::vector<Ref<Listener>>, std::less<>> listeners_;
};

}  // namespace umbrine
