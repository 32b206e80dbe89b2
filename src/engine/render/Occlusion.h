#pragma once

#include "engine/render/BitPlane.h"
#include "engine/render/Renderer.h"

namespace umbrine {

/// Knows which pixels the quads in front have painted over for good, so that those behind can
/// leave them out. Without a graphics card every pixel of every layer costs, and solid ground
/// hides a third of them. It trims upright quads only, and covers with those and with quads turned
/// by a quarter, in design coordinates, and errs by a pixel on the side of drawing.
class Occlusion {
public:
    explicit Occlusion(Size screen);

    /// Cuts the hidden rows off the quad's top and bottom, and what lies beyond the screen off its
    /// sides: the rasterizer is much slower for a quad that reaches far past the screen, as the
    /// darkness round the boy does. False when nothing is left.
    bool trim(Quad& quad) const;
    /// Notes what an unfaded quad hides, given its texture's opaque texels (null: plain colour).
    void cover(const Quad& quad, const BitPlane* opaqueTexels);

private:
    /// The part of an upright quad that is on the screen.
    Rect boxOf(const Quad& quad) const;

    Rect bounds_;
    BitPlane covered_;
};

}  // namespace umbrine
