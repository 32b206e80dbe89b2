/*
 * Loads the picture of each tileset of a map and works out, for a tile and a cell, which texels to
 * draw and where. The constructor makes one page per tileset, cuts its picture into a grid and
 * gathers the largest overhang. Later lookups pick the page by tile number, so the tilesets must
 * come in ascending order of firstGid, as TmxFile leaves them.
 */
#include "engine/tilemap/TileCatalog.h"

#include <algorithm>
#include <cmath>

namespace umbrine {
namespace {

// Indices into a quad's texels. Reversing this order swaps bottom left with top left and bottom
// right with top right, which is the vertical flip.
enum Corner { kBottomLeft, kBottomRight, kTopRight, kTopLeft };

/// How many tiles fit along one side of a tileset's picture.
int tilesAlong(float side, int tileSide, const TmxFile::Tileset& tileset) {
    // A row of n tiles has n - 1 gaps, so one more spacing is added before dividing. A side of 71
    // with margin 1, spacing 2 and tiles of 16 gives 72 / 18 = 4.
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
        // A tileset whose texture fails to load keeps its page, so that its numbers do not fall to
        // the tileset before it.
        Page& page = pages_.emplace_back(Page{tileset});
        if (tileset.colourKey) {
            page.texture = Texture::withColourKey(tileset.image, *tileset.colourKey);
        } else {
            // The map's own, so that it goes with the map.
            page.texture = TextureCache::getInstance()->add(tileset.image);
            TextureCache::getInstance()->remove(tileset.image);
        }
        if (!page.texture) continue;
        textures.push_back(page.texture);
        const Size picture = page.texture->getSize();
        page.grid = {tileset.tileWidth,
                     tileset.tileHeight,
                     tileset.margin,
                     tileset.spacing,
                     tilesAlong(picture.width, tileset.tileWidth, tileset),
                     tilesAlong(picture.height, tileset.tileHeight, tileset)};
        page.texture->setGrid(page.grid);
        const float offset = std::max(std::abs(tileset.offsetX), std::abs(tileset.offsetY));
        // Longest side against shortest, because a diagonal flip swaps a tile's sides. A 32 by 48
        // tile in a 32 by 32 cell reaches 16 beyond it, plus the offset.
        const float longest = std::max(tileset.tileWidth, tileset.tileHeight);
        const float beyondCell =
            tileset.fitsGrid ? 0.f : longest - std::min(cellSize.width, cellSize.height);
        overhang_ = std::max(overhang_, offset + std::max(beyondCell, 0.f));
    }
    Texture::uploadAll(textures);
}

std::optional<TileCatalog::Piece> TileCatalog::place(Tile tile, Vec2 cell) const {
    // Finds the first page that starts after the tile; the one before it is the tile's. With pages
    // starting at 1 and 101, tile 100 is index 99 of the first.
    const auto next = std::ranges::upper_bound(
        pages_, tile.gid(), {}, [](const Page& page) { return page.tileset.firstGid; });
    if (tile.gid() == 0 || next == pages_.begin()) return std::nullopt;
    const Page& page = *(next - 1);
    const TmxFile::Tileset& tileset = page.tileset;
    const Vec2 origin = cell + Vec2(tileset.offsetX, tileset.offsetY);
    const uint32_t index = tile.gid() - tileset.firstGid;
    if (index >= page.grid.count()) return std::nullopt;

    const Rect texels = page.grid.tile(index);
    Size size = texels.size;
    if (tile.isFlippedDiagonally()) std::swap(size.width, size.height);
    const Rect area{origin, tileset.fitsGrid ? cellSize_ : size};
    const auto pageIndex = static_cast<size_t>(&page - pages_.data());
    if (tile.isFlippedX() || tile.isFlippedY() || tile.isFlippedDiagonally()) {
        Quad quad = Quad::of(area, texels);
        flip(quad.texels, tile);
        return Piece{pageIndex, page.texture, quad};
    }

    // Only the part that shows, on the matching part of the cell. Texel rows run downwards.
    const Rect shown = page.texture->shownTexels(index);
    if (shown.size.width <= 0 || shown.size.height <= 0) return std::nullopt;
    const Vec2 scale{area.size.width / texels.size.width, area.size.height / texels.size.height};
    // If rows 4 to 10 show of a tile's rows 0 to 16, at scale 2, the part starts (16 - 10) * 2 =
    // 12 above the origin and is 12 high.
    const Rect part(origin.x + (shown.minX() - texels.minX()) * scale.x,
                    origin.y + (texels.maxY() - shown.maxY()) * scale.y, shown.size.width * scale.x,
                    shown.size.height * scale.y);
    return Piece{pageIndex, page.texture, Quad::of(part, shown)};
}

}  // namespace umbrine
