#pragma once

#include <string>

#include "support/StageTest.h"

namespace umbrine {

class S7Battery;

/// Chapter 7's pieces on a small map. It has the shapes "battery" (90 x 100), "crate" (64 x 64),
/// "door" (40 x 200) and "slab" (128 x 16), and every sound that the chapter's traps play.
class S7Test : public StageTest {
protected:
    static constexpr const char* kChargeSound = "sound/7Sdccd01";

    S7Test();

    /// Runs chapter 7's own scene on `map_`.
    void StartSeven(int checkpoint = 1);
    /// A piece or trap on a plain stage that gets every frame and contact; the test configures it.
    template <class Trap>
    Trap* AddToPlainStage() {
        Trap* trap = stage().MakeTrap<Trap>();
        stage().addChild(trap);
        stage().RouteAllTo(trap);
        return trap;
    }

    static MapObject Object(Rect rect, ValueMap keys = {});
    /// A battery object standing on the floor with its left side at `x`.
    static MapObject BatteryObject(float x, ValueMap lamps = {});
    static bool Plays(const std::string& sound);
    /// Pushes a body sideways until the condition holds; false if it never does.
    static bool SlideUntil(b2Body* body, float metresPerSecond,
                           const std::function<bool()>& condition, float seconds = 10.f);
};

}  // namespace umbrine
