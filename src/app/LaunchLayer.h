#pragma once

#include <cstdint>

#include "app/MainLayer.h"

namespace umbrine {

/// True until the logo has been shown or the language selection left.
extern bool g_isFirst;

/// Shows the logo while the menus' atlases load, plays the opening film and enters the home scene.
class LaunchLayer : public MainLayer {
public:
    static Scene* createScene();
    static LaunchLayer* create() { return make<LaunchLayer>(); }

    /// The wall clock in milliseconds; it wraps every 49 days.
    static std::uint32_t getCurrentTime();
    /// How much longer the logo stays after a load that ran from `start` to `end`.
    static float HoldSeconds(std::uint32_t start, std::uint32_t end);

    LaunchLayer() : MainLayer(CurrenStayState::kLogo) {}

    bool init() override;
    void onEnter() override;

private:
    void LogoFadeIn();
    void PlayOA();
    static void TurningGameScene();

    Weak<Node> logo_;
};

}  // namespace umbrine
