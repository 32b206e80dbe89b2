#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tilemap/ObjectLayer.h"

namespace umbrine {

/// One cell of a tile layer: the number of its tile, and how that is turned.
struct Tile {
    static constexpr uint32_t kFlipX = 1u << 31;
    static constexpr uint32_t kFlipY = 1u << 30;
    static constexpr uint32_t kFlipDiagonal = 1u << 29;
    static constexpr uint32_t kGidMask = (1u << 28) - 1;

    uint32_t bits = 0;

    /// The tile's number across all tilesets; 0 in an empty cell.
    uint32_t gid() const { return bits & kGidMask; }
    bool isFlippedX() const { return bits & kFlipX; }
    bool isFlippedY() const { return bits & kFlipY; }
    bool isFlippedDiagonally() const { return bits & kFlipDiagonal; }
    void setFlippedY(bool flipped) { bits = flipped ? bits | kFlipY : bits & ~kFlipY; }
};

/// The content of a map file of the Tiled editor, with no picture loaded.
struct TmxFile {
    struct Tileset {
        uint32_t firstGid = 1;
        std::string image;  ///< full path
        int tileWidth = 0;  ///< texels, like the next three
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        float offsetX = 0.f;             ///< pixels by which its tiles are drawn off their cells
        float offsetY = 0.f;             ///< upwards
        std::optional<Color> colourKey;  ///< the colour that its picture shows as clear
        bool fitsGrid = false;           ///< its tiles are stretched to the map's cells
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1.f;
        float offsetX = 0.f;
        float offsetY = 0.f;  ///< upwards
        float parallaxX = 1.f;
        float parallaxY = 1.f;
        std::vector<Tile> tiles;  ///< row by row from the top
    };

    /// A missing or malformed file is reported and gives nothing.
    static std::optional<TmxFile> load(const std::string& name);

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<Tileset> tilesets;  ///< by rising first number
    std::vector<Layer> layers;
    std::vector<ObjectLayer> objectLayers;
};

}  // namespace umbrine
