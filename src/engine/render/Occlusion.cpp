#include "engine/render/Occlusion.h"

namespace umbrine {

namespace {

/// Whether edge 0-1 is level and edge 1-2 plumb, on the screen and in the texture.
bool isUpright(const Quad& quad) {
    const auto upright = [](const std::array<Vec2, 4>& p) {
        return p[0].y == p[1].y && p[2].y == p[3].y && p[1].x == p[2].x && p[0].x == p[3].x;
    };
    return upright(quad.corners) && upright(quad.texels);
}

/// Whether the quad is upright on the screen once turned by a quarter, as near as a turn by sines
/// and cosines comes to it; its texels may lie either way.
bool isQuarterTurned(const Quad& quad) {
    constexpr float kSlack = 0.01f;
    const auto& p = quad.corners;
    const auto near = [](float a, float b) { return std::abs(a - b) < kSlack; };
    return near(p[0].x, p[1].x) && near(p[2].x, p[3].x) && near(p[1].y, p[2].y) &&
           near(p[0].y, p[3].y);
}

/// The texel row that an upright quad shows at a height of the screen.
float texelRowAt(const Quad& quad, float y) {
    const float share = (y - quad.corners[0].y) / (quad.corners[2].y - quad.corners[0].y);
    return std::lerp(quad.texels[0].y, quad.texels[2].y, std::clamp(share, 0.f, 1.f));
}

/// The texel column that an upright quad shows at a place across the screen.
float texelColumnAt(const Quad& quad, float x) {
    const float share = (x - quad.corners[0].x) / (quad.corners[1].x - quad.corners[0].x);
    return std::lerp(quad.texels[0].x, quad.texels[1].x, std::clamp(share, 0.f, 1.f));
}

int below(float value) { return static_cast<int>(std::floor(value)); }
int above(float value) { return static_cast<int>(std::ceil(value)); }
int nearest(float value) { return static_cast<int>(std::lround(value)); }

/// Filtering reaches half a texel beyond what is shown.
bool isOpaque(const BitPlane& texels, Vec2 from, Vec2 to) {
    const auto [left, right] = std::minmax(from.x, to.x);
    const auto [top, bottom] = std::minmax(from.y, to.y);
    for (int row = below(top - 0.5f); row < above(bottom + 0.5f); ++row) {
        if (!texels.isSet(row, below(left - 0.5f), above(right + 0.5f))) return false;
    }
    return true;
}

}  // namespace

Occlusion::Occlusion(Size screen)
    : bounds_({}, screen), covered_(above(screen.width), above(screen.height)) {}

Rect Occlusion::boxOf(const Quad& quad) const {
    return bounds_.intersection(Rect(quad.corners[0], {}).united({quad.corners[2], {}}));
}

bool Occlusion::trim(Quad& quad) const {
    if (!isUpright(quad)) return true;
    const Rect box = boxOf(quad);
    const auto isHidden = [&](int row) {
        return covered_.isSet(row, below(box.minX()) - 1, above(box.maxX()) + 1);
    };
    int low = below(box.minY()) - 1;
    int high = above(box.maxY()) + 1;
    while (low < high && isHidden(low)) ++low;
    while (low < high && isHidden(high - 1)) --high;
    if (low == high) return false;

    const Quad whole = quad;
    const float left = below(box.minX()) - 1;
    const float right = above(box.maxX()) + 1;
    for (size_t i = 0; i < quad.corners.size(); ++i) {
        const float y = std::clamp<float>(whole.corners[i].y, low - 1, high + 1);
        if (y != whole.corners[i].y) {
            quad.corners[i].y = y;
            quad.texels[i].y = texelRowAt(whole, y);
        }
        const float x = std::clamp(whole.corners[i].x, left, right);
        if (x != whole.corners[i].x) {
            quad.corners[i].x = x;
            quad.texels[i].x = texelColumnAt(whole, x);
        }
    }
    return true;
}

void Occlusion::cover(const Quad& quad, const BitPlane* opaqueTexels) {
    if (opaqueTexels && opaqueTexels->isBlank()) return;
    const Rect box = boxOf(quad);
    if (!isUpright(quad)) {
        // A quarter-turned quad covers its box where all that it shows is solid.
        if (!isQuarterTurned(quad)) return;
        if (opaqueTexels && !isOpaque(*opaqueTexels, quad.texels[0], quad.texels[2])) return;
        for (int row = nearest(box.minY()); row < nearest(box.maxY()); ++row) {
            covered_.set(row, nearest(box.minX()), nearest(box.maxX()));
        }
        return;
    }
    for (int row = nearest(box.minY()); row < nearest(box.maxY()); ++row) {
        const Vec2 from{quad.texels[0].x, texelRowAt(quad, row)};
        const Vec2 to{quad.texels[2].x, texelRowAt(quad, row + 1)};
        if (opaqueTexels && !isOpaque(*opaqueTexels, from, to)) continue;
        covered_.set(row, nearest(box.minX()), nearest(box.maxX()));
    }
}

}  // namespace umbrine
