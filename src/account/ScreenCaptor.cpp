/*
 * Writes the running scene to a picture file at once, but reports its path from a timer.
 */
#include "account/ScreenCaptor.h"

#include "engine/files/FileUtils.h"
#include "engine/render/Capture.h"

namespace umbrine::toskel_agency {

ScreenCaptor* ScreenCaptor::GetInstance() {
    static ScreenCaptor instance;
    return &instance;
}

void ScreenCaptor::ScreenCapturing(const std::string& name, Callback callback) {
    if (!name.ends_with(".png") && !name.ends_with(".jpg")) return;
    const std::string path = FileUtils::writablePath() + name;
    // An older picture must not be taken for this one.
    if (!captureScene().save(path)) FileUtils::remove(path);
    // The callback also runs after a failed save. The path then names no picture, which the
    // receiver has to check.
    timers_.scheduleOnce("screencapture",
                         [callback = std::move(callback), path] { callback(path); });
}

}  // namespace umbrine::toskel_agency
