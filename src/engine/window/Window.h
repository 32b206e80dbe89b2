#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace umbrine {

class Application;
class Renderer;

/// The desktop window and its loop. The mouse is one finger, a touch screen gives several, Escape
/// is the back key, and minimising is going to the background.
class Window {
public:
    struct Hooks {
        /// Any other key, by the name of its place on a US keyboard: "A", "Left", "Left Shift".
        std::function<void(std::string_view key, bool down)> key;
        std::function<void()> beforeStep;
    };

    /// Null, after one log line, when there is no display.
    static std::unique_ptr<Window> open(Application& application, const std::string& title,
                                        bool fullscreen);
    ~Window();

    /// Launches the application and runs it until it ends, the window is closed or the process is
    /// asked to end by a signal. False when the launch fails.
    bool run(Hooks hooks);

private:
    Window(Application& application, SDL_Window* window);

    void waitForEvents(double seconds);
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);
    Size frameSize() const;
    /// From fractions of the window, counted from its top left.
    Vec2 toDesign(Vec2 fraction) const;
    void present();

    Application& application_;
    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    Hooks hooks_;
    bool inBackground_ = false;
};

}  // namespace umbrine
