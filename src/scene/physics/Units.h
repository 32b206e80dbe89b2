#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Geometry.h"

/// The one place where pixels (`Vec2`) and metres (`b2Vec2`) meet.
namespace umbrine {

inline constexpr float kPixelsPerMetre = 32.f;

constexpr float ToMetres(float pixels) { return pixels / kPixelsPerMetre; }
constexpr float ToPixels(float metres) { return metres * kPixelsPerMetre; }

inline b2Vec2 ToMetres(Vec2 pixels) { return {ToMetres(pixels.x), ToMetres(pixels.y)}; }
inline Vec2 ToPixels(const b2Vec2& metres) { return {ToPixels(metres.x), ToPixels(metres.y)}; }

}  // namespace umbrine
