#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tilemap/TmxFile.h"

namespace umbrine {

/// The pictures of a map's tiles. They are the map's own, and go when it does.
class TileCatalog {
public:
    struct Piece {
        size_t tileset;
        Texture* texture;
        Quad quad;
    };

    TileCatalog(const std::vector<TmxFile::Tileset>& tilesets, Size cellSize);

    Size cellSize() const { return cellSize_; }

    /// How far a tile can reach beyond its cell: past the top and the right when it is larger
    /// than the cell, and past any side by its tileset's offset.
    float overhang() const { return overhang_; }

    /// What to draw for a tile in the cell whose bottom left corner is `cell`: the part of the tile
    /// that shows, unless it is flipped. Nothing for an empty cell, a tile of which nothing shows
    /// or one that no picture holds.
    std::optional<Piece> place(Tile tile, Vec2 cell) const;

private:
    struct Page {
        TmxFile::Tileset tileset;
        Ref<Texture> texture;
        Texture::Grid grid;
    };

    Size cellSize_;
    float overhang_ = 0.f;
    std::vector<Page> pages_;
};

}  // namespace umbrine
