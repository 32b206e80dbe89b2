#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;
using TTF_Font = struct _TTF_Font;

namespace umbrine {

/// The default font at one size. All lengths are texels.
class Font {
public:
    /// The serif face, or the Chinese one when the text needs it. Null, logged, when it is missing.
    static const Font* forText(const std::string& text, int size);

    int widthOf(const std::string& line) const;
    int lineHeight() const { return lineHeight_; }
    /// Breaks at newlines, and wherever a line would pass `width` (0: never).
    std::vector<std::string> breakLines(const std::string& text, int width) const;
    /// Paints one line in white with its top left corner at that place.
    void paint(const std::string& line, SDL_Surface* onto, int x, int y) const;

private:
    TTF_Font* face_ = nullptr;
    int lineHeight_ = 0;
};

}  // namespace umbrine
