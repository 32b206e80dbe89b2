/*
 * Draws the director's scene into an offscreen target and copies the pixels back into memory. All
 * entry points go through one routine, which finds or makes a renderer, binds the target, draws,
 * reads and unbinds, in that order.
 */
#include "engine/render/Capture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Director.h"

namespace umbrine {

namespace {

/// The window's renderer, or else one that needs no display and lasts as long as the process.
Renderer* anyRenderer() {
    if (Renderer::current()) return Renderer::current();
    // SDL would otherwise catch interrupt and terminate signals and turn them into quit events.
    // The hint has to be set before video starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Renderer::prepareDriver(Director::getInstance()->getVisibleSize());
    if (SDL_VideoInit("offscreen") != 0) return nullptr;
    return Renderer::open(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)).release();
}

/// Draws the frame off screen and reads it back in `format`, or gives an empty image.
Image drawAndRead(Uint32 format, const char* caller) {
    const Size size = Director::getInstance()->getVisibleSize();
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    Renderer* renderer = anyRenderer();
    SDL_Renderer* device = renderer ? renderer->device() : nullptr;
    SDL_Texture* target = renderer ? renderer->offscreenTarget(size) : nullptr;
    // The target is also null when there is no renderer, so this one test covers both and the
    // device is not used without one.
    if (!target || SDL_SetRenderTarget(device, target) != 0) {
        log::error("{}, {}", caller, SDL_GetError());
        return {};
    }

    renderer->beginFrame(size, {{}, size});
    Director::getInstance()->draw(*renderer);
    renderer->endFrame();
    image.pixels.resize(image.width * image.height);
    // SDL reads from the bound target, so this must come before the target is reset.
    const int read = SDL_RenderReadPixels(device, nullptr, format, image.pixels.data(),
                                          image.width * sizeof(Color));
    // Done whether or not the read worked, so that later drawing does not land in the offscreen
    // target.
    SDL_SetRenderTarget(device, nullptr);
    if (read == 0) return image;
    log::error("{}, {}", caller, SDL_GetError());
    return {};
}

}  // namespace

Image captureFrame() { return drawAndRead(SDL_PIXELFORMAT_RGBA32, "captureFrame"); }

bool drawFrameOffscreen() { return !drawAndRead(kPixelFormat, "drawFrameOffscreen").empty(); }

Image captureScene() {
    Node& overlay = Director::getInstance()->overlay();
    overlay.setVisible(false);
    // A failed capture comes back as an empty image, so the overlay is shown again in that case
    // too.
    Image image = captureFrame();
    overlay.setVisible(true);
    return image;
}

}  // namespace umbrine
