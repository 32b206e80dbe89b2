#pragma once

#include "engine/java/Object.h"

namespace umbrine {

/// One of the host's activity objects that the library calls back. Any thread may use it.
class Activity {
public:
    /// Receives the messages of the channel.
    static Activity& ForMessages();
    /// Is told of a platform login.
    static Activity& ForLogin();

    void Set(jobject activity) { activity_.reset(activity); }

    /// Calls a method without a result. Until the host has set the activity, it only logs.
    template <class... Args>
    void Call(const char* method, const Args&... args) const {
        Find(method).call(method, args...);
    }

private:
    Activity() = default;
    jni::Object Find(const char* method) const;

    jni::GlobalRef activity_;
};

}  // namespace umbrine
