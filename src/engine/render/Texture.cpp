#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"

namespace umbrine {

namespace {

constexpr uint32_t kLargestSide = 8192;
constexpr int kBandRows = 64;
// The allocator would keep the memory of a decoded picture, and the game's size would only grow.
constexpr int kLargePictureBytes = 4 << 20;

/// The size that a PNG file states in its first chunk.
std::optional<Size> readPngSize(const std::string& path) {
    constexpr char kLead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    struct {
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

SDL_Surface* decode(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) FileUtils::reportBadResource(path, IMG_GetError());
    return surface;
}

void premultiply(SDL_Surface& surface) {
    SDL_PremultiplyAlpha(surface.w, surface.h, kPixelFormat, surface.pixels, surface.pitch,
                         kPixelFormat, surface.pixels, surface.pitch);
}

/// Converts a few rows at a time, so that a large picture is not held a second time.
bool copyInBands(SDL_Surface& picture, SDL_Texture* texture, bool opaque) {
    const SdlPtr<SDL_Surface> band(
        SDL_CreateRGBSurfaceWithFormat(0, picture.w, kBandRows, 32, kPixelFormat));
    if (!band) return false;
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    for (int y = 0; y < picture.h; y += kBandRows) {
        const SDL_Rect rows{0, y, picture.w, std::min(kBandRows, picture.h - y)};
        if (SDL_HasColorKey(&picture)) SDL_FillRect(band.get(), nullptr, 0);
        if (SDL_BlitSurface(&picture, &rows, band.get(), nullptr) != 0) return false;
        if (!opaque) premultiply(*band);
        if (SDL_UpdateTexture(texture, &rows, band->pixels, band->pitch) != 0) return false;
    }
    return true;
}

}  // namespace

Texture::~Texture() {
    const Renderer* renderer = Renderer::current();
    if (handle_ && renderer && renderer->serial() == rendererSerial_) SDL_DestroyTexture(handle_);
}

void Texture::upload() {
    const Renderer* renderer = Renderer::current();
    if (!renderer || renderer->serial() == rendererSerial_) return;
    rendererSerial_ = renderer->serial();
    handle_ = nullptr;

    SdlPtr<SDL_Surface> surface(painter_());
    if (!surface) return;
    opaque_ = !surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(&*surface);
    handle_ = SDL_CreateTexture(renderer->device(), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                surface->w, surface->h);
    if (!handle_ || !copyInBands(*surface, handle_, opaque_)) {
        return log::error("Texture::upload, {}", SDL_GetError());
    }
    const bool large = surface->pitch * surface->h >= kLargePictureBytes;
    surface.reset();
    if (large) malloc_trim(0);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    resyncTexturing(handle_);
}

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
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
    return textures_[path] = new Texture(*size, [path] { return decode(path); });
}

void TextureCache::remove(const std::string& file) { textures_.erase(FileUtils::fullPath(file)); }

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace umbrine
