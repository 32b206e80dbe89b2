#pragma once

#include "engine/core/Geometry.h"

namespace umbrine {

/// The size that every screen is laid out for.
inline constexpr Size kDesignSize{1020.f, 573.f};

/// The director's visible size, kept at hand.
extern Size g_VisibleSize;

/// The visible rectangle and its nine anchor points, read afresh on every call.
class VisibleView {
public:
    VisibleView() = delete;

    static Rect getVisibleRect();

    static Vec2 LeftTop() { return At(0.f, 1.f); }
    static Vec2 Top() { return At(0.5f, 1.f); }
    static Vec2 RightTop() { return At(1.f, 1.f); }
    static Vec2 Left() { return At(0.f, 0.5f); }
    static Vec2 Center() { return At(0.5f, 0.5f); }
    static Vec2 Right() { return At(1.f, 0.5f); }
    static Vec2 LeftBottom() { return At(0.f, 0.f); }
    static Vec2 Bottom() { return At(0.5f, 0.f); }
    static Vec2 RightBottom() { return At(1.f, 0.f); }

    /// The point at these fractions of the width and the height.
    static Vec2 At(float across, float up);
};

}  // namespace umbrine
