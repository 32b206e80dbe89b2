/*
 * Encodes a picture in memory first and writes the file only once that has worked, so a failed
 * encoding never touches the path.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sdl.h"

namespace umbrine {

namespace {
constexpr int kJpegQuality = 92;
// Headers outweigh the pixels of a tiny picture, for which twice the raw size would be too little.
constexpr size_t kHeaderRoom = 1 << 16;
}  // namespace

bool Image::save(const std::string& path) const {
    if (empty()) return false;
    // The surface borrows the pixels without copying them. The cast only satisfies SDL's
    // signature, as encoding just reads.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                           width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    // Neither format ever grows to twice the raw pixels.
    std::string encoded(2 * pixels.size() * sizeof(Color) + kHeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const int result = path.ends_with(".jpg")
                           ? IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality)
                           : IMG_SavePNG_RW(surface.get(), stream, 0);
    // The position after encoding is the encoded length. It has to be read before closing, which
    // is why the encoders are passed 0 to leave the stream open.
    encoded.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (result != 0) {
        log::error("Image::save, {}: {}", path, IMG_GetError());
        return false;
    }
    return FileUtils::write(path, encoded);
}

}  // namespace umbrine
