/*
 * Decodes pictures, prepares their pixels and gives them to the renderer when they are first
 * drawn, keeping the total within a memory share where it can. A PNG file's size is read from its
 * header at once; its pixels wait until `upload` makes room, paints and stores them. `uploadAll`
 * paints on other threads, but handles and the list of uploaded textures are touched only by the
 * calling thread. A texture dropped for room, or left from an earlier renderer, is painted again
 * at its next use.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <future>
#include <span>

#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"

namespace umbrine {

namespace {

constexpr uint32_t kLargestSide = 8192;
constexpr size_t kDecodedAtOnce = 6;
constexpr float kMemoryShareBytes = 104 << 20;  // a whole chapter, its figures and a little more

// Never destroyed, so that a texture that dies while the program exits can still take itself off
// the list.
std::vector<Texture*>& uploaded() {
    static auto& textures = *new std::vector<Texture*>;
    return textures;
}

float bytesOf(const Texture& texture) {
    return texture.getSize().width * texture.getSize().height * sizeof(Color);
}

/// The size that a PNG file states in its first chunk.
std::optional<Size> readPngSize(const std::string& path) {
    constexpr char kLead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    struct {
        // The string contains zeros, so its length must come from sizeof, less the closing zero.
        // The 16 bytes keep the integers aligned, so the struct has no padding and can be read in
        // one go.
        char lead[sizeof kLead - 1];
        uint32_t width;
        uint32_t height;
    } header;
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.lead, kLead, sizeof header.lead) != 0) return std::nullopt;
    const uint32_t width = SDL_SwapBE32(header.width);
    const uint32_t height = SDL_SwapBE32(header.height);
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    return Size(width, height);
}

/// Premultiplies a row and notes its opaque spans. True when it is opaque all along. Only alpha
/// needs to be in its place: the colours are all treated alike.
bool prepareRow(std::span<Color> row, int y, BitPlane& opaqueTexels) {
    const auto isOpaque = [](Color texel) { return texel.a == kOpaque; };
    auto sheer = std::ranges::find_if_not(row, isOpaque);
    const bool allOpaque = sheer == row.end();
    // Each pass notes the opaque run from `solid` to `sheer`, then premultiplies up to the next
    // opaque texel. With two opaque texels, two sheer and one opaque, it notes 0 to 2, then 4 to
    // 5. A row that starts sheer notes an empty run first.
    for (auto solid = row.begin(); solid != row.end();
         sheer = std::find_if_not(solid, row.end(), isOpaque)) {
        opaqueTexels.set(y, solid - row.begin(), sheer - row.begin());
        for (solid = sheer; solid != row.end() && !isOpaque(*solid); ++solid) {
            *solid = solid->a == 0 ? kTransparent : *solid * Color{solid->a, solid->a, solid->a};
        }
    }
    return allOpaque;
}

/// What shows in each tile: without a graphics card, every clear texel drawn costs as much as any.
/// Filtering mixes in the gutter round a tile, which holds its neighbours' texels, so that is
/// searched too.
std::vector<Rect> findShownTiles(const SDL_Surface& surface, const Texture::Grid& grid) {
    std::vector<Rect> shown;
    for (size_t index = 0; index < grid.count(); ++index) {
        const Rect tile = grid.tile(index);
        const int left = std::max(static_cast<int>(tile.minX()) - 1, 0);
        const int top = std::max(static_cast<int>(tile.minY()) - 1, 0);
        const int right = std::min(static_cast<int>(tile.maxX()) + 1, surface.w);
        const int bottom = std::min(static_cast<int>(tile.maxY()) + 1, surface.h);
        int minX = right;
        int maxX = left - 1;
        int minY = bottom;
        int maxY = top - 1;
        for (int y = top; y < bottom; ++y) {
            const auto* row =
                static_cast<const Color*>(surface.pixels) + y * surface.pitch / sizeof(Color);
            int first = left;
            while (first < right && row[first].a == 0) ++first;
            if (first >= right) continue;
            int last = right - 1;
            while (row[last].a == 0) --last;
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, y);
            maxY = y;
        }
        // A texel tints the half texel beyond it, which the next texel of the grid covers.
        const Rect grown = Rect::between(Vec2(minX - 1, minY - 1), Vec2(maxX + 2, maxY + 2));
        // Texels 10 to 12 shown in a tile from 0 to 32 give 9 to 14. One that shows only in the
        // gutter, at 31 beside a tile from 32 to 64, still leaves 32 to 33.
        const Rect part = grown.intersection(tile);
        // A clear tile gets an empty rectangle, which keeps the list's indices those of the grid.
        shown.push_back(maxX < minX || part.size.width <= 0 || part.size.height <= 0 ? Rect()
                                                                                     : part);
    }
    return shown;
}

}  // namespace

struct Texture::Pixels {
    SdlPtr<SDL_Surface> surface;
    std::string error;  // why there is no surface
    BitPlane opaqueTexels;
    bool opaque = true;
    std::vector<Rect> shownTiles;
};

Texture::~Texture() { unload(); }

void Texture::unload() {
    const Renderer* renderer = Renderer::current();
    // SDL destroys a renderer's textures along with it, so a handle from an earlier one is only
    // forgotten.
    if (handle_ && renderer && renderer->serial() == rendererSerial_) SDL_DestroyTexture(handle_);
    if (handle_) std::erase(uploaded(), this);
    handle_ = nullptr;
    // Renderers count from 1, so 0 matches none and the next use uploads again.
    rendererSerial_ = 0;
    opaqueTexels_ = {};
}

// Callers set `lastUse_` first, since the age of the others is measured against it.
void Texture::makeRoom() const {
    float bytes = bytesOf(*this);
    for (const Texture* texture : uploaded()) bytes += bytesOf(*texture);
    while (bytes > kMemoryShareBytes && !uploaded().empty()) {
        Texture* oldest = std::ranges::min(uploaded(), {}, &Texture::lastUse_);
        // When the oldest is this recent, so are the others, and the share is overrun rather than
        // the screen robbed. In frame 50, a texture used in 49 stays and one from 48 goes.
        if (oldest->lastUse_ >= lastUse_ - 1) return;  // all the rest are on screen
        bytes -= bytesOf(*oldest);
        oldest->unload();
    }
}

bool Texture::needsUpload() const {
    return Renderer::current() && Renderer::current()->serial() != rendererSerial_;
}

void Texture::upload() {
    // Counts as use even when nothing needs uploading, or `makeRoom` would take textures in
    // constant use for old ones.
    if (Renderer::current()) lastUse_ = Renderer::current()->frameNumber();
    if (!needsUpload()) return;
    makeRoom();
    upload(paint());
}

void Texture::uploadAll(const std::vector<Texture*>& textures) {
    std::vector<Texture*> waiting;
    std::ranges::copy_if(textures, std::back_inserter(waiting), &Texture::needsUpload);
    std::vector<std::future<Pixels>> paintings;
    for (size_t i = 0; i < waiting.size(); ++i) {
        // With eight waiting, the first pass starts six and the next two passes one each, so
        // finished surfaces do not pile up. The order of `paintings` follows `waiting`, which lets
        // one index serve both.
        while (paintings.size() < std::min(waiting.size(), i + kDecodedAtOnce)) {
            paintings.push_back(
                std::async(std::launch::async, &Texture::paint, waiting[paintings.size()]));
        }
        waiting[i]->lastUse_ = Renderer::current()->frameNumber();
        waiting[i]->makeRoom();
        waiting[i]->upload(paintings[i].get());
    }
}

Texture::Pixels Texture::paint() const {
    SdlPtr<SDL_Surface> surface(painter_());
    // PNG files decode red first. Their red and blue are swapped in place, which spares a second
    // copy of the picture while it loads; the surface's format then no longer tells.
    const bool redFirst = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32;
    static_assert(kPixelFormat == SDL_PIXELFORMAT_BGRA32, "the swap makes blue first");
    if (surface && !redFirst && surface->format->format != kPixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    // SDL keeps its error per thread, so it is read here, where the painting ran.
    if (!surface) return {.error = SDL_GetError()};

    Pixels pixels{.opaqueTexels = {surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<Color*>(surface->pixels) + y * surface->pitch / sizeof(Color);
        const std::span<Color> texels(row, row + surface->w);
        if (redFirst) {
            for (Color& texel : texels) std::swap(texel.r, texel.b);
        }
        // `&=` runs `prepareRow` for all rows, where `&&` would stop after the first sheer one and
        // leave the rest unprepared.
        pixels.opaque &= prepareRow(texels, y, pixels.opaqueTexels);
    }
    if (grid_.columns > 0) pixels.shownTiles = findShownTiles(*surface, grid_);
    pixels.surface = std::move(surface);
    return pixels;
}

// Until the first upload has searched the picture, the whole tile counts as shown.
Rect Texture::shownTexels(size_t index) const {
    if (index < shownTiles_.size()) return shownTiles_[index];
    return grid_.columns > 0 ? grid_.tile(index) : Rect();
}

void Texture::upload(Pixels pixels) {
    unload();
    const Renderer& renderer = *Renderer::current();
    // Set before anything can fail: a broken picture then counts as done for this renderer and is
    // not decoded and reported again at every draw. `unload` clears it, so that has to come first.
    rendererSerial_ = renderer.serial();
    const SDL_Surface* surface = pixels.surface.get();
    if (!surface) return FileUtils::reportBadResource(name_, pixels.error);
    handle_ = SDL_CreateTexture(renderer.device(), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                surface->w, surface->h);
    if (!handle_) return FileUtils::reportBadResource(name_, SDL_GetError());

    renderer.fill(handle_, *surface);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    opaqueTexels_ = std::move(pixels.opaqueTexels);
    opaque_ = pixels.opaque;
    if (!pixels.shownTiles.empty()) shownTiles_ = std::move(pixels.shownTiles);
    uploaded().push_back(this);
}

Ref<Texture> Texture::withColourKey(const std::string& file, Color key) {
    const std::string path = FileUtils::require(file);
    if (path.empty()) return nullptr;
    const std::optional<Size> size = readPngSize(path);
    if (!size) {
        FileUtils::reportBadResource(file, "not a usable PNG file");
        return nullptr;
    }
    TextureCache::getInstance();  // for its codecs
    // Captured by value, as the painter runs later, perhaps on another thread, and again after
    // each unload.
    return Ref<Texture>(new Texture(file, *size, [path, key]() -> SDL_Surface* {
        const SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
        if (!loaded) return nullptr;
        // This order matches the members of `Color`, so the key can be compared by name; `paint`
        // swaps red and blue afterwards.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0);
        if (!surface) return nullptr;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Color*>(static_cast<uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
            for (Color& texel : std::span(row, surface->w)) {
                if (texel.r == key.r && texel.g == key.g && texel.b == key.b) texel = kTransparent;
            }
        }
        return surface;
    }));
}

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);  // before threads race to
    return instance;
}

Texture* TextureCache::add(const std::string& file) {
    const std::string path = FileUtils::require(file);
    if (path.empty()) return nullptr;
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    const std::optional<Size> size = readPngSize(path);
    if (!size) {
        FileUtils::reportBadResource(file, "not a usable PNG file");
        return nullptr;
    }
    return textures_[path] = new Texture(file, *size, [path] { return IMG_Load(path.c_str()); });
}

void TextureCache::remove(const std::string& file) { textures_.erase(FileUtils::fullPath(file)); }

void TextureCache::removeUnused() {
    // Frames hold references to their textures, so cached frames have to be dropped before their
    // textures can count as unused.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace umbrine
