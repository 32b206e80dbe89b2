#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/ObjectLayer.h"
#include "engine/tilemap/TileLayer.h"

namespace umbrine {

/// A map of the Tiled editor. Its tile layers are its children; its origin is its bottom left.
class TileMap : public Node {
public:
    /// Null, with a log line, if the file is missing or malformed.
    static TileMap* create(const std::string& file) { return make<TileMap>(file); }

    using Node::init;
    bool init(const std::string& file);

    Size getTileSize() const { return tileSize_; }

    /// The first of that name, or null.
    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
    const ObjectLayer* getObjectLayer(std::string_view name) const;

    /// In the file's order; several may share a name.
    const std::vector<ObjectLayer>& getObjectLayers() const { return objectLayers_; }

private:
    Size tileSize_;
    std::vector<ObjectLayer> objectLayers_;
};

}  // namespace umbrine
