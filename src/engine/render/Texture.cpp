#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"

namespace umbrine {

namespace {

constexpr uint32_t kLargestSide = 8192;
constexpr int kStripRows = 64;
constexpr float kMemoryShareBytes = 116 << 20;  // a whole chapter, its figures and a little more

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

/// Converts a strip at a time: a second copy of a large atlas would set the peak of memory.
void copyPremultiplied(SDL_Surface& source, SDL_Texture* texture) {
    const SdlPtr<SDL_Surface> strip(
        SDL_CreateRGBSurfaceWithFormat(0, source.w, kStripRows, 32, kPixelFormat));
    if (!strip) return;
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    for (int top = 0; top < source.h; top += kStripRows) {
        const SDL_Rect rows{0, top, source.w, std::min(kStripRows, source.h - top)};
        if (SDL_HasColorKey(&source)) SDL_FillRect(strip.get(), nullptr, 0);
        SDL_BlitSurface(&source, &rows, strip.get(), nullptr);
        SDL_PremultiplyAlpha(rows.w, rows.h, kPixelFormat, strip->pixels, strip->pitch,
                             kPixelFormat, strip->pixels, strip->pitch);
        SDL_UpdateTexture(texture, &rows, strip->pixels, strip->pitch);
    }
}

}  // namespace

Texture::~Texture() { unload(); }

void Texture::unload() {
    const Renderer* renderer = Renderer::current();
    if (handle_ && renderer && renderer->serial() == rendererSerial_) SDL_DestroyTexture(handle_);
    if (handle_) std::erase(uploaded(), this);
    handle_ = nullptr;
    rendererSerial_ = 0;
}

void Texture::makeRoom() const {
    float bytes = bytesOf(*this);
    for (const Texture* texture : uploaded()) bytes += bytesOf(*texture);
    while (bytes > kMemoryShareBytes && !uploaded().empty()) {
        Texture* oldest = std::ranges::min(uploaded(), {}, &Texture::lastUse_);
        if (oldest->lastUse_ >= lastUse_ - 1) return;  // all the rest are on screen
        bytes -= bytesOf(*oldest);
        oldest->unload();
    }
}

void Texture::upload() {
    const Renderer* renderer = Renderer::current();
    if (!renderer) return;
    lastUse_ = renderer->frameNumber();
    if (renderer->serial() == rendererSerial_) return;
    unload();
    rendererSerial_ = renderer->serial();
    makeRoom();

    const SdlPtr<SDL_Surface> surface(painter_());
    if (!surface) return;
    opaque_ = !surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(&*surface);
    handle_ = SDL_CreateTexture(renderer->device(), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                surface->w, surface->h);
    if (!handle_) return log::error("Texture::upload, {}", SDL_GetError());
    uploaded().push_back(this);
    copyPremultiplied(*surface, handle_);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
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
