#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace umbrine {
class SpriteFrame;
}

/// Makes actions: `node->runAction(act::sequence(act::fadeIn(1), act::call([] { ... })))`.
/// Times are seconds, angles degrees clockwise.
namespace umbrine::act {

Ref<Tween> delay(float seconds);

/// Moves that run on one node at the same time add up.
Ref<Tween> moveBy(float seconds, Vec2 delta);
Ref<Tween> moveTo(float seconds, Vec2 position);
Ref<Tween> moveTo3D(float seconds, Vec3 position);
/// One hop, whose middle is `height` above the straight line.
Ref<Tween> jumpTo(float seconds, Vec2 position, float height);
/// A cubic curve whose points are all relative to the start.
Ref<Tween> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Ref<Tween> rotateBy(float seconds, float degrees);
Ref<Tween> scaleTo(float seconds, float scale);
Ref<Tween> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Tween> scaleBy(float seconds, float factor);

/// Fades start from the opacity that the node has then.
Ref<Tween> fadeTo(float seconds, int opacity);
Ref<Tween> fadeIn(float seconds);
Ref<Tween> fadeOut(float seconds);
/// Hides and shows the node `times` times, and leaves it as it was.
Ref<Tween> blink(float seconds, int times);
/// Shows the frames in turn on a sprite; with `restore`, the sprite gets its own frame back.
Ref<Tween> animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restore);

/// Progress is time to the power of `rate`.
Ref<Tween> easeIn(Ref<Tween> tween, float rate);
/// Draws back before it starts and overshoots before it ends.
Ref<Tween> easeBackInOut(Ref<Tween> tween);

Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();

/// One after another.
Ref<Action> sequence(std::vector<Ref<Action>> actions);
template <class... More>
Ref<Action> sequence(Ref<Action> first, More... more) {
    return sequence(std::vector<Ref<Action>>{first, more...});
}

/// All at once; ends with the longest.
Ref<Action> spawn(std::vector<Ref<Action>> actions);
template <class... More>
Ref<Action> spawn(Ref<Action> first, More... more) {
    return spawn(std::vector<Ref<Action>>{first, more...});
}

/// A delay and then a call.
Ref<Action> after(float seconds, std::function<void()> callback);

Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);

}  // namespace umbrine::act
