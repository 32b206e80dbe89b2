/*
 * Opens the game's SDL window with its renderer and runs the loop that feeds and draws the
 * director. Each turn of the loop sleeps until an event arrives or the next update is due, passes
 * the queued events to the director's input, runs the updates that the pacer grants and then
 * presents one frame. Mouse and touch places both become fractions of the window and then design
 * coordinates, so the scenes need not know the window's size. The view set in the opening step is
 * shared by input and drawing, and drawing renews its frame size.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/window/FramePacer.h"

namespace umbrine {

namespace {

// Real finger ids are masked to zero or more in handleFinger, so the mouse cannot collide with
// one.
constexpr int kMouseFinger = -1;

/// What asks a program to end: Ctrl-C, `kill`, and the terminal that started it going away.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// The signal that asked the game to end, or 0. Its handler does no more than set it, which is
/// all that a handler may safely do; the loop then ends the game as a closed window does.
volatile std::sig_atomic_t g_endSignal = 0;

extern "C" void noteEndSignal(int number) { g_endSignal = number; }

/// While the window runs, the first of the ending signals ends the game in good order, with its
/// saves down. The handler goes with it, so that a second one ends a game that hangs at once.
class EndSignals {
public:
    // Clearing the flag first keeps a signal noted in an earlier run from ending this one at once.
    EndSignals() {
        g_endSignal = 0;
        struct sigaction action {};
        action.sa_handler = noteEndSignal;
        // The reset applies to the delivered signal alone: a second SIGINT gets the default
        // action, while a SIGTERM after a first SIGINT still comes to the handler.
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kEndSignals); ++i) {
            // The former action is kept at the same index, for the destructor to put back.
            sigaction(kEndSignals[i], &action, &before_[i]);
        }
    }
    ~EndSignals() {
        for (size_t i = 0; i < std::size(kEndSignals); ++i) {
            sigaction(kEndSignals[i], &before_[i], nullptr);
        }
    }
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    struct sigaction before_[std::size(kEndSignals)]{};
};

Director& director() { return *Director::getInstance(); }

// Seconds from an arbitrary start, so just differences mean anything. The cast comes before the
// division, or the fraction would be lost.
double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

/// Left to itself, SDL falls back on drivers that show nothing.
bool connectToDisplay() {
    // The default priority lets an SDL_VIDEODRIVER set in the environment win, which is why that
    // variable also counts as a display below.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    const bool offered =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    return offered && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL reads these attributes when it creates a window, so they must be set before that.
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

std::optional<Size> desktopSize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return std::nullopt;
    return Size(static_cast<float>(mode.w), static_cast<float>(mode.h));
}

}  // namespace

std::unique_ptr<Window> Window::open(Application& application, const std::string& title,
                                     bool fullscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the loop has its own
    // Otherwise SDL would also report each touch as a mouse event, and one finger would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!connectToDisplay()) {
        log::error("{} needs a display to open its window, and found none.", title);
        return nullptr;
    }
    const Size size = director().getVisibleSize();
    // A window keeps what it was prepared for when it is made larger.
    Renderer::prepareDriver(fullscreen ? desktopSize().value_or(size) : size);

    // The renderer tests neither depth nor stencil, and Mesa's software rasterizer leaves its fast
    // path for any framebuffer that has them: a frame would cost twice the CPU and look the same.
    SurfaceFormat format = application.getSurfaceFormat();
    format.depth = format.stencil = 0;
    request(format);
    // Desktop fullscreen keeps the display's mode. With high DPI allowed, the drawable can have
    // more pixels than the window has units: frameSize counts pixels, handleMouse counts units.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* handle =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), flags);
    // From here the Window owns the handle and the video subsystem, so the early return below
    // releases both through the destructor.
    std::unique_ptr<Window> window(new Window(application, handle));
    window->renderer_ = Renderer::open(handle);
    if (!window->renderer_) {
        log::error("{} cannot open its window: {}", title, SDL_GetError());
        return nullptr;
    }
    SDL_StopTextInput();  // or an input method would take the letter keys
    // The view must be set before its frame size can be. The design size stays as asked for, while
    // the frame size is what the window really got.
    director().setView({title, size});
    director().getView()->setFrameSize(window->frameSize());
    return window;
}

Window::Window(Application& application, SDL_Window* window)
    : application_(application), window_(window) {}

Window::~Window() {
    // Left to the member's own destruction, the renderer would outlive the window it draws to and
    // the video subsystem.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::run(Hooks hooks) {
    hooks_ = std::move(hooks);
    // Installed before the launch, so a signal that comes during loading is noted and ends the
    // game on the first turn of the loop.
    const EndSignals endSignals;
    if (!application_.onLaunch()) return false;
    // Made after the launch, so that loading time does not count as updates owed.
    FramePacer pacer(now());
    bool hasDrawn = false;
    while (!director().hasEnded()) {
        waitForEvents(pacer.secondsUntilDue(now()));
        if (g_endSignal != 0) {
            log::info("Window::run, ended by signal {}", static_cast<int>(g_endSignal));
            g_endSignal = 0;
            director().end();
        }
        // The pacer is asked even while the director is not animating; the steps it grants then
        // are dropped, not saved for later.
        const int steps = pacer.takeSteps(now(), director().getAnimationInterval());
        if (steps == 0 || !director().isAnimating()) continue;
        // A late turn may owe several updates: with 3 steps, the hook and the director run three
        // times and one frame is drawn. A step can end the game, so the rest are then left out.
        for (int i = 0; i < steps && !director().hasEnded(); ++i) {
            if (hooks_.beforeStep) hooks_.beforeStep();
            director().step();
        }
        present();
        if (!std::exchange(hasDrawn, true)) log::info("Window::run, first frame");
    }
    // The director lets go of its state while the window and renderer still exist; they go in the
    // destructor.
    director().reset();
    return true;
}

void Window::waitForEvents(double seconds) {
    SDL_Event event;
    // Rounded up, since waking early would give turns without a step: 4.2 ms becomes 5. An overdue
    // update gives a negative time, which is raised to 0 because SDL takes -1 as a wait without
    // limit.
    const int milliseconds = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
    if (!SDL_WaitEventTimeout(&event, milliseconds)) return;
    // The whole queue is emptied, so the next step sees all the input that has come so far.
    do handle(event);
    while (SDL_PollEvent(&event));
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event);
        case SDL_WINDOWEVENT:
            // Whatever the window event was, the minimised flag is read afresh. Events that leave
            // it unchanged, such as a resize, are dropped in setInBackground.
            return setInBackground(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
    }
}

void Window::handleMouse(const SDL_Event& event) {
    int width = 1;
    int height = 1;
    // Mouse events use window units, so the fraction is taken of this size and not of the
    // drawable: x 480 in a window 960 wide gives 0.5.
    SDL_GetWindowSize(window_, &width, &height);
    const auto placeOf = [&](float x, float y) { return toDesign({x / width, y / height}); };
    Input& input = director().input();
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts as a moving finger only while the left button is held; hovering is no
        // touch.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        input.touchMove(kMouseFinger, placeOf(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 place = placeOf(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.touchDown(kMouseFinger, place)
                                          : input.touchUp(kMouseFinger, place);
    }
}

void Window::handleFinger(const SDL_Event& event) {
    // Only touch screens pass. Other touch devices, such as trackpads, do not point at a place in
    // the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger id has 64 bits. Keeping the low 31 makes it fit an int and never negative. The
    // finger's place is already a fraction of the window.
    const int id = static_cast<int>(event.tfinger.fingerId & INT32_MAX);
    const Vec2 place = toDesign({event.tfinger.x, event.tfinger.y});
    Input& input = director().input();
    if (event.type == SDL_FINGERDOWN) input.touchDown(id, place);
    if (event.type == SDL_FINGERMOTION) input.touchMove(id, place);
    if (event.type == SDL_FINGERUP) input.touchUp(id, place);
}

void Window::handleKey(const SDL_Event& event) {
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Escape is matched by its meaning in the keyboard layout, other keys by their physical place,
    // so a game's keys stay together on any layout.
    if (event.key.keysym.sym == SDLK_ESCAPE) {
        down ? director().input().keyDown(KeyCode::kBack)
             : director().input().keyUp(KeyCode::kBack);
    } else if (hooks_.key) {
        hooks_.key(SDL_GetScancodeName(event.key.keysym.scancode), down);
    }
}

void Window::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? application_.onEnterBackground() : application_.onEnterForeground();
}

Size Window::frameSize() const {
    int width = 1;
    int height = 1;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Size(width, height);
}

Vec2 Window::toDesign(Vec2 fraction) const {
    const View& view = *director().getView();
    return view.frameToDesign(view.getFrameSize().at(fraction));
}

void Window::present() {
    View& view = *director().getView();
    // Taken anew for each frame, before the viewport is read, so a resized window needs no event
    // of its own.
    view.setFrameSize(frameSize());
    renderer_->beginFrame(view.getDesignResolution(), view.getViewport());
    director().draw(*renderer_);
    renderer_->endFrame();
    SDL_RenderPresent(renderer_->device());
}

}  // namespace umbrine
