#include "desktop/Desktop.h"

#include <cstdlib>
#include <map>

#include "desktop/KeyFingers.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/window/Window.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {

namespace {

void OnKey(KeyFingers& fingers, std::string_view name, bool down) {
    using enum PadKey;
    static const std::map<std::string_view, PadKey> kBindings{
        {"Left", kLeft},  {"A", kLeft}, {"Right", kRight},     {"D", kRight},
        {"Up", kUp},      {"W", kUp},   {"Down", kDown},       {"S", kDown},
        {"Space", kJump}, {"E", kPush}, {"Left Shift", kPush}, {"Right Shift", kPush},
    };
    const auto binding = kBindings.find(name);
    if (binding == kBindings.end()) return;
    if (down) fingers.Press(binding->second);
    // The boy does not run while Jump is held, and nobody expects that of the space bar.
    if (!down || binding->second == kJump) fingers.Release(binding->second);
}

}  // namespace

int RunDesktop(const DesktopOptions& options) {
    Application* application = Application::getInstance();
    if (!application) {
        log::error("RunDesktop, the library was not loaded by a Java VM");
        return EXIT_FAILURE;
    }
    FileUtils::setResourceRoot(options.resourceDir);
    FileUtils::setWritablePath(options.dataDir);
    const auto window = Window::open(*application, "Umbrine", options.fullscreen);
    if (!window) return EXIT_FAILURE;

    AudioEngine::openDevice();
    KeyFingers fingers;
    const bool launched = window->run({
        .key = [&](std::string_view name, bool down) { OnKey(fingers, name, down); },
        .beforeStep = [&] { fingers.Update(); },
    });
    GameLayer::destroyInstance();
    AudioEngine::reset();
    HttpClient::reset();
    ArmatureDataManager::reset();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace umbrine
