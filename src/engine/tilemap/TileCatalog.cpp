#include "engine/tilemap/TileCatalog.h"

#include <algorithm>

namespace umbrine {
namespace {

enum Corner { kBottomLeft, kBottomRight, kTopRight, kTopLeft };

/// How many tiles fit along one side of a tileset's picture.
uint32_t tilesAlong(float side, int tileSide, const TmxFile::Tileset& tileset) {
    const int room = static_cast<int>(side) - tileset.margin + tileset.spacing;
    return std::max(room, 0) / (tileSide + tileset.spacing);
}

/// The diagonal flip comes first, as in the editor.
void flip(std::array<Vec2, 4>& texels, Tile tile) {
    if (tile.isFlippedDiagonally()) std::swap(texels[kBottomLeft], texels[kTopRight]);
    if (tile.isFlippedX()) {
        std::swap(texels[kBottomLeft], texels[kBottomRight]);
        std::swap(texels[kTopLeft], texels[kTopRight]);
    }
    if (tile.isFlippedY()) std::ranges::reverse(texels);
}

}  // namespace

TileCatalog::TileCatalog(const std::vector<TmxFile::Tileset>& tilesets, Size cellSize)
    : cellSize_(cellSize) {
    std::vector<Texture*> textures;
    for (const TmxFile::Tileset& tileset : tilesets) {
        Page& page = pages_.emplace_back(Page{tileset});
        page.texture = TextureCache::getInstance()->add(tileset.image);
        if (!page.texture) continue;
        TextureCache::getInstance()->remove(tileset.image);
        textures.push_back(page.texture);
        page.columns = tilesAlong(page.texture->getSize().width, tileset.tileWidth, tileset);
        page.rows = tilesAlong(page.texture->getSize().height, tileset.tileHeight, tileset);
        if (tileset.fitsGrid) continue;
        const float longest = std::max(tileset.tileWidth, tileset.tileHeight);
        overhang_ = std::max(overhang_, longest - std::min(cellSize.width, cellSize.height));
    }
    Texture::uploadAll(textures);
}

std::optional<TileCatalog::Piece> TileCatalog::place(Tile tile, Vec2 origin) const {
    const auto next = std::ranges::upper_bound(
        pages_, tile.gid(), {}, [](const Page& page) { return page.tileset.firstGid; });
    if (tile.gid() == 0 || next == pages_.begin()) return std::nullopt;
    const Page& page = *(next - 1);
    const TmxFile::Tileset& tileset = page.tileset;
    const uint32_t index = tile.gid() - tileset.firstGid;
    if (index >= page.columns * page.rows) return std::nullopt;

    const Rect texels(
        tileset.margin + index % page.columns * (tileset.tileWidth + tileset.spacing),
        tileset.margin + index / page.columns * (tileset.tileHeight + tileset.spacing),
        tileset.tileWidth, tileset.tileHeight);
    Size size = texels.size;
    if (tile.isFlippedDiagonally()) std::swap(size.width, size.height);
    Quad quad = Quad::of({origin, tileset.fitsGrid ? cellSize_ : size}, texels);
    flip(quad.texels, tile);
    return Piece{static_cast<size_t>(&page - pages_.data()), page.texture, quad};
}

}  // namespace umbrine
