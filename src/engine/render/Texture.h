#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/BitPlane.h"

struct SDL_Surface;
struct SDL_Texture;

namespace umbrine {

enum class Blend { kAlpha, kAdditive };

/// A picture for the renderer. Its pixels are made only when it is first drawn or uploaded, so a
/// run that draws nothing decodes nothing; when all textures together outgrow their share of
/// memory, those longest undrawn give their pixels up until they are needed again.
class Texture : public RefCounted {
public:
    /// Gives a new surface for the texture to own, or null.
    using Painter = std::function<SDL_Surface*()>;

    Texture(std::string name, Size size, Painter painter)
        : name_(std::move(name)), size_(size), painter_(std::move(painter)) {}
    ~Texture() override;

    /// The tiles of a picture that holds a grid of them, in texels.
    struct Grid {
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        int columns = 0;
        int rows = 0;

        size_t count() const { return static_cast<size_t>(columns) * static_cast<size_t>(rows); }
        /// Tile `index`, counted along the rows.
        Rect tile(size_t index) const {
            const auto column = static_cast<int>(index % columns);
            const auto row = static_cast<int>(index / columns);
            return {static_cast<float>(margin + column * (tileWidth + spacing)),
                    static_cast<float>(margin + row * (tileHeight + spacing)),
                    static_cast<float>(tileWidth), static_cast<float>(tileHeight)};
        }
    };

    /// A picture file with every texel of the colour `key` made clear, which no cache keeps. Null,
    /// with a log line, when the file is missing or is no PNG.
    static Ref<Texture> withColourKey(const std::string& file, Color key);

    /// In texels.
    Size getSize() const { return size_; }
    /// Asks that the pixels, when made, be searched for what shows in each tile of the grid.
    void setGrid(const Grid& grid) {
        grid_ = grid;
        shownTiles_.clear();
    }
    /// The part of tile `index` (counted along the rows) that filtering gives any colour to, from
    /// its own texels or those of its gutter; empty when nothing does. Until the pixels are first
    /// made, and for a tile outside the grid, the whole tile.
    Rect shownTexels(size_t index) const;
    /// Makes the pixels now, if there is a renderer, to spare a later frame the wait.
    void upload();
    /// The same for several picture files, which other threads decode side by side.
    static void uploadAll(const std::vector<Texture*>& textures);

private:
    friend class Renderer;
    struct Pixels;

    bool needsUpload() const;
    Pixels paint() const;
    void upload(Pixels pixels);
    void unload();
    /// Unloads others until this one fits.
    void makeRoom() const;

    std::string name_;
    Size size_;
    Painter painter_;
    SDL_Texture* handle_ = nullptr;
    int rendererSerial_ = 0;  // of the renderer that the handle belongs to, and dies with
    long lastUse_ = 0;        // the renderer's frame
    BitPlane opaqueTexels_;
    bool opaque_ = false;  // all over
    Grid grid_;
    std::vector<Rect> shownTiles_;  // kept when the pixels go, as they will be the same
};

/// The PNG files that are loaded, by full path.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Finds the file through the search paths. Null, with a log line, when it is missing or is
    /// no PNG; a miss is not remembered.
    Texture* add(const std::string& file);
    /// Sprites that show the texture keep it alive.
    void remove(const std::string& file);
    void removeUnused();
    void removeAll() { textures_.clear(); }

private:
    std::map<std::string, Ref<Texture>> textures_;
};

}  // namespace umbrine
