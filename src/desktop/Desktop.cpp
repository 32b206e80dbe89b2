/*
 * Runs the game in a desktop window and turns keyboard events into presses of the pad's keys. Key
 * events change which keys are held, and before each step of the engine the fingers act on that
 * state. When the window's loop ends, saves are flushed and the shared engine objects are
 * released, while the window still exists.
 */
#include "desktop/Desktop.h"

#include <cstdlib>
#include <map>
#include <set>

#include "desktop/KeyFingers.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/window/Window.h"
#include "foundation/save/SaveFiles.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {

namespace {

using enum PadKey;

constexpr std::pair<std::string_view, PadKey> kBindings[] = {
    {"Left", kLeft},  {"A", kLeft}, {"Right", kRight},     {"D", kRight},
    {"Up", kUp},      {"W", kUp},   {"Down", kDown},       {"S", kDown},
    {"Space", kJump}, {"E", kPush}, {"Left Shift", kPush}, {"Right Shift", kPush},
};

/// Holds each key of the pad for as long as any of the keyboard's keys for it is down.
class Keyboard {
public:
    void OnKey(std::string_view name, bool down) {
        const auto* binding = std::ranges::find_if(
            kBindings, [name](const auto& each) { return each.first == name; });
        if (binding == std::end(kBindings)) return;
        const PadKey key = binding->second;
        auto& held = held_[key];
        if (down) {
            fingers_.Press(key);
            // The boy does not run while Jump is held, and nobody expects that of the space bar.
            if (key != kJump) held.insert(binding->first);
        } else {
            held.erase(name);
        }
        if (held.empty()) fingers_.Release(key);
    }

    void Update() { fingers_.Update(); }

private:
    KeyFingers fingers_;
    std::map<PadKey, std::set<std::string_view>> held_;
};

}  // namespace

int RunDesktop(const DesktopOptions& options) {
    Application* application = Application::getInstance();
    if (!application) {
        log::error("RunDesktop, the library was not loaded by a Java VM");
        return EXIT_FAILURE;
    }
    // Both paths are set before the window runs the application, because onLaunch claims the
    // writable one and loads from it.
    FileUtils::setResourceRoot(options.resourceDir);
    FileUtils::setWritablePath(options.dataDir);
    const auto window = Window::open(*application, "Umbrine", options.fullscreen);
    if (!window) return EXIT_FAILURE;

    AudioEngine::openDevice();
    Keyboard keyboard;
    const bool launched = window->run({
        .key = [&](std::string_view name, bool down) { keyboard.OnKey(name, down); },
        .beforeStep = [&] { keyboard.Update(); },
    });
    // Saves go first, before anything is torn down.
    SaveFile::Flush();
    GameLayer::destroyInstance();
    AudioEngine::reset();
    HttpClient::reset();
    ArmatureDataManager::reset();
    // A launch that was refused, as when another copy holds the data folder, ends in failure.
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace umbrine
