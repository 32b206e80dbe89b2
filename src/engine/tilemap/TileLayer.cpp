/*
 * Draws the part of a tile grid that is in view, shifted for parallax. The constructor takes over
 * the tiles and shares the map's catalog, which turns a tile and its cell into a textured quad.
 * Drawing reads the tiles afresh each time, so a change made through getTileAt shows at the next
 * draw. Tiles are stored from the top row down, while cells are placed from the bottom up.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>
#include <ranges>

#include "engine/tilemap/TileCatalog.h"

namespace umbrine {
namespace {

/// The cells, of `count` in a line, that lie at least partly between `low` and `high`.
auto cellsBetween(float low, float high, float cellSide, int count) {
    // Clamps before the cast, since a float outside the range of int must not be cast. For 40 to
    // 100 with cells of 32, the cells are 1 to 3: floor gives 1 and ceil gives an end of 4.
    const auto limit = [&](float cell) {
        return cell > 0.f ? static_cast<int>(std::min<float>(cell, count)) : 0;
    };
    const int first = limit(std::floor(low / cellSide));
    return std::views::iota(first, std::max(first, limit(std::ceil(high / cellSide))));
}

}  // namespace

TileLayer::TileLayer(TmxFile::Layer layer, int columns, std::shared_ptr<const TileCatalog> catalog)
    : tiles_(std::move(layer.tiles)),
      columns_(columns),
      rows_(static_cast<int>(tiles_.size()) / columns),
      parallax_(layer.parallaxX, layer.parallaxY),
      catalog_(std::move(catalog)) {
    const Size cell = catalog_->cellSize();
    setContentSize({columns_ * cell.width, rows_ * cell.height});
    setName(layer.name);
    setVisible(layer.visible);
    setOpacity(std::lround(layer.opacity * kOpaque));
    setPosition(layer.offsetX, layer.offsetY);
}

Tile* TileLayer::getTileAt(int column, int row) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return nullptr;
    Tile& tile = tiles_[row * columns_ + column];
    return tile.gid() == 0 ? nullptr : &tile;
}

void TileLayer::draw(Renderer& renderer, const Transform& toWorld) {
    // The shift depends on the view's centre in the unshifted layer; the visible cells are then
    // found again in the shifted one.
    const Vec2 shift = parallaxShift(renderer.visibleRect(toWorld).center());
    const Transform shifted = toWorld * Transform::translation(shift);
    const Rect view = renderer.visibleRect(shifted);
    const Size cell = catalog_->cellSize();
    // Widens the view so that a tile whose cell is just outside but which reaches into view is
    // still drawn.
    const float overhang = catalog_->overhang();
    const auto columns =
        cellsBetween(view.minX() - overhang, view.maxX() + overhang, cell.width, columns_);
    const auto levels =
        cellsBetween(view.minY() - overhang, view.maxY() + overhang, cell.height, rows_);

    std::vector<TileCatalog::Piece> pieces;
    // Higher rows come first, so a tall tile covers the row above it. The sort below is stable and
    // keeps this order within a tileset; between tilesets, the later one lies on top.
    for (const int level : levels | std::views::reverse) {
        for (const int column : columns) {
            const Tile tile = tiles_[(rows_ - 1 - level) * columns_ + column];
            const auto piece = catalog_->place(tile, cell.at(Vec2(column, level)));
            if (piece) pieces.push_back(*piece);
        }
    }
    // One draw call for each tileset.
    std::ranges::stable_sort(pieces, {}, &TileCatalog::Piece::tileset);
    const Color color = getDisplayedColor();
    for (const TileCatalog::Piece& piece : pieces) {
        renderer.drawQuad(piece.texture, piece.quad, shifted, color);
    }
}

/// As in the editor, a layer is in its place when the view is centred on the map's top left.
Vec2 TileLayer::parallaxShift(Vec2 viewCenter) const {
    // With a parallax of 0.5, a view 200 from the top left corner moves the layer 100 along with
    // it; with 1 the shift is zero.
    const Vec2 travelled = viewCenter + getPosition() - getContentSize().at(kAnchorTopLeft);
    return {travelled.x * (1.f - parallax_.x), travelled.y * (1.f - parallax_.y)};
}

}  // namespace umbrine
