#pragma once

#include <gmock/gmock.h>

#include "engine/render/Capture.h"

namespace umbrine {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// A square that shows how it was turned: red and green above, blue and white below.
inline Image Quadrants(int side) {
    constexpr Color kColors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.pixels.push_back(kColors[2 * y / side][2 * x / side]);
    }
    return image;
}

/// What is drawn around a point of the screen, in the order of `Quadrants`.
inline std::vector<Color> QuadrantsAround(int x, int y, int distance) {
    const Image frame = captureFrame();
    return {frame.at(x - distance, y + distance), frame.at(x + distance, y + distance),
            frame.at(x - distance, y - distance), frame.at(x + distance, y - distance)};
}

}  // namespace umbrine
