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

    /// How far the largest tile can reach beyond the top and the right of its cell.
    float overhang() const { return overhang_; }

    /// What to draw for a tile with its bottom left corner at `origin`: the part of the tile that
    /// shows, unless it is flipped. Nothing for an empty cell, a tile of which nothing shows or one
    /// that no picture holds.
    std::optional<Piece> place(Tile tile, Vec2 origin) const;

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
