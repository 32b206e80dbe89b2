#pragma once

#include <SDL.h>

#include <memory>

namespace umbrine {

/// Of every texture, with premultiplied alpha: blue, green, red and alpha, byte by byte. Alpha is
/// last, as in a `Color`, and Mesa's software rasterizer blends this order on its fast path.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

/// Frees whatever SDL made.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace umbrine
