#pragma once

#include <string_view>
#include <vector>

#include "engine/tilemap/TmxFile.h"

namespace umbrine {

/// Decodes the text of a layer's <data> element into exactly `count` cells. Throws `FormatError`.
std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding,
                              std::string_view compression, size_t count);

}  // namespace umbrine
