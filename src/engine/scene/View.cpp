/*
 * Fits the design area into the frame at one scale, and maps pixels back through the same
 * viewport.
 */
#include "engine/scene/View.h"

namespace umbrine {

Rect View::getViewport() const {
    // The tighter side decides: 800 x 600 in 1920 x 1080 gives 1.8, so 1440 x 1080 at x = 240.
    const float scale =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size size{std::round(designSize_.width * scale), std::round(designSize_.height * scale)};
    const Vec2 corner = frameSize_.center() - size.center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Vec2 View::frameToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    const Vec2 inside = pixel - viewport.origin;
    return designSize_.at({inside.x / viewport.size.width, 1 - inside.y / viewport.size.height});
}

}  // namespace umbrine
