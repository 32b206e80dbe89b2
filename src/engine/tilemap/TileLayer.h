#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TmxFile.h"

namespace umbrine {

class TileCatalog;

/// A grid of tiles. Only the cells on screen are looked at, so its size costs no time.
class TileLayer : public Node {
public:
    TileLayer(TmxFile::Layer layer, int columns, std::shared_ptr<const TileCatalog> catalog);

    /// The tile in a cell, which can be flipped in place. Rows count from the top. Null for an
    /// empty cell and outside the layer.
    Tile* getTileAt(int column, int row);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Vec2 parallaxShift(Vec2 viewCenter) const;

    std::vector<Tile> tiles_;
    int columns_;
    int rows_;
    Vec2 parallax_;
    std::shared_ptr<const TileCatalog> catalog_;
};

}  // namespace umbrine
