#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace umbrine {

using AtlasFrames = std::map<std::string, Ref<SpriteFrame>>;

/// The content of an atlas file.
struct Atlas {
    std::string textureFile;
    Ref<Texture> texture;
    AtlasFrames frames;
};

/// Its texture enters the texture cache, its frames no cache. A missing or malformed file is
/// reported and gives nothing.
std::optional<Atlas> readAtlas(const std::string& plist);

}  // namespace umbrine
