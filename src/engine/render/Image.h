#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace umbrine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    bool empty() const { return pixels.empty(); }
    /// Counted from the bottom left, like design coordinates.
    Color at(int x, int y) const { return pixels[(height - 1 - y) * width + x]; }

    /// Writes a JPEG when the full path ends in ".jpg", else a PNG; whole or not at all.
    bool save(const std::string& path) const;
};

}  // namespace umbrine
