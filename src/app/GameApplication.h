#pragma once

#include "engine/core/Application.h"

namespace umbrine {

/// The object through which the engine starts, suspends and resumes the game.
class GameApplication : public Application {
public:
    /// Puts down the saves that are still waiting.
    ~GameApplication() override;

    SurfaceFormat getSurfaceFormat() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

protected:
    /// Registers the sounds that are held for as long as the boy does something.
    virtual void AddingSpecialAudio();
};

/// Makes the process's one application object. The engine launches it later.
void StartApplication();

}  // namespace umbrine
