#pragma once

namespace umbrine {

/// Bits a pixel that the game asks of its drawing surface.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

/// The object through which the engine starts, suspends and resumes a game. Making one registers
/// it as the process's application.
class Application {
public:
    /// Null when there is none.
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    virtual ~Application();

    /// Asked before the surface is made.
    virtual SurfaceFormat getSurfaceFormat() const { return {}; }
    /// Called once on the main thread, before the first frame. False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace umbrine
