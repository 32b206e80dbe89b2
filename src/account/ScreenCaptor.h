#pragma once

#include <functional>
#include <string>

#include "engine/actions/Scheduler.h"

namespace umbrine::toskel_agency {

/// Implemented by whoever asks for a picture of the screen.
class ScreenCaptorCallback {
public:
    virtual void ScreenCaptured(const std::string& path) = 0;

protected:
    ~ScreenCaptorCallback() = default;
};

/// Draws the running scene into a picture file.
class ScreenCaptor {
public:
    using Callback = std::function<void(const std::string& path)>;

    static ScreenCaptor* GetInstance();

    /// Saves `name` in the writable path and calls back on the next frame. Does nothing unless the
    /// name ends in ".png" or ".jpg".
    void ScreenCapturing(const std::string& name, Callback callback);

private:
    ScreenCaptor() = default;

    Timers timers_;
};

}  // namespace umbrine::toskel_agency
