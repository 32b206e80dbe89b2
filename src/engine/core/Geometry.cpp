/*
 * Builds, applies and inverts flat affine transforms.
 */
#include "engine/core/Geometry.h"

namespace umbrine {

Transform Transform::place(Vec2 position, float radians, Vec2 scale, Vec2 pivot) {
    const float cosine = radians == 0 ? 1 : std::cos(radians);
    const float sine = radians == 0 ? 0 : std::sin(radians);
    Transform result{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    // The shift is still zero here, so `apply` only scales and turns the pivot. With scale 2 and
    // no turn, pivot (1, 1) goes to (2, 2), and position (10, 10) needs a shift of (8, 8).
    const Vec2 shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    // Starts as an empty box at one corner and grows, since after a turn or a flip any corner may
    // be the lowest.
    Rect box{apply(rect.origin), {}};
    for (Vec2 corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        box = box.united({apply(rect.origin + rect.size.at(corner)), {}});
    }
    return box;
}

Transform Transform::inverse() const {
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k, -z};
}

}  // namespace umbrine
