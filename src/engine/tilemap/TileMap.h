#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/ObjectGroup.h"
#include "engine/tilemap/TileLayer.h"

namespace umbrine {

/// A map of the Tiled editor. Its tile layers are its children; its origin is its bottom left.
class TileMap : public Node {
public:
    /// Null, with a log line, if the file is missing or malformed.
    static TileMap* create(const std::string& file) { return make<TileMap>(file); }

    using Node::init;
    bool init(const std::string& file);

    /// In cells.
    Size getMapSize() const { return mapSize_; }
    Size getTileSize() const { return tileSize_; }
    const ValueMap& getProperties() const { return properties_; }

    /// The first of that name, or null.
    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
    const ObjectGroup* getObjectGroup(std::string_view name) const;

    /// In the file's order; several may share a name.
    const std::vector<ObjectGroup>& getObjectGroups() const { return objectGroups_; }

private:
    Size mapSize_;
    Size tileSize_;
    ValueMap properties_;
    std::vector<ObjectGroup> objectGroups_;
};

}  // namespace umbrine
