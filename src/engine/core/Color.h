#pragma once

#include <cstdint>

namespace umbrine {

constexpr int kOpaque = 255;

/// Red, green, blue and opacity, 0 to 255 each.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour seen through `tint`.
    constexpr Color operator*(Color tint) const {
        constexpr auto scaled = [](int x, int y) { return static_cast<uint8_t>(x * y / 255); };
        return {scaled(r, tint.r), scaled(g, tint.g), scaled(b, tint.b), scaled(a, tint.a)};
    }
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace umbrine
