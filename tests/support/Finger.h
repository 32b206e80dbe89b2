#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace umbrine {

/// Down, across in `frames` even moves, and up. `step` lets a frame pass after each of these.
inline void DragFinger(Vec2 from, Vec2 to, int frames, const std::function<void()>& step) {
    constexpr int kFinger = 0;
    Input& input = Director::getInstance()->input();
    input.touchDown(kFinger, from);
    step();
    for (int i = 1; i <= frames; ++i) {
        input.touchMove(kFinger, from + (to - from) * i / frames);
        step();
    }
    input.touchUp(kFinger, to);
    step();
}

}  // namespace umbrine
