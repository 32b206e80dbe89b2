/*
 * Builds a map node from a file: it loads the data, sets the size in pixels, keeps the object
 * layers and adds a child for each tile layer in the file's order.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/tilemap/TileCatalog.h"

namespace umbrine {

bool TileMap::init(const std::string& file) {
    std::optional<TmxFile> map = TmxFile::load(file);
    if (!map) return false;
    tileSize_ = Size(map->tileWidth, map->tileHeight);
    setContentSize(Size(map->columns * map->tileWidth, map->rows * map->tileHeight));
    setCascadeOpacityEnabled(true);
    objectLayers_ = std::move(map->objectLayers);

    // Shared by the layers, so the pictures last as long as any layer that draws with them.
    const auto catalog = std::make_shared<const TileCatalog>(map->tilesets, tileSize_);
    for (TmxFile::Layer& layer : map->layers) {
        addChild(make<TileLayer>(std::move(layer), map->columns, catalog));
    }
    return true;
}

const ObjectLayer* TileMap::getObjectLayer(std::string_view name) const {
    const auto found = std::ranges::find(objectLayers_, name, &ObjectLayer::name);
    return found == objectLayers_.end() ? nullptr : &*found;
}

}  // namespace umbrine
