#include "engine/render/Renderer.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <cstdlib>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Occlusion.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Camera.h"

namespace umbrine {

namespace {

constexpr int kOwnMappingBytes = 3 << 20;  // more than a frame, less than a page of tiles
// Without a graphics card, Mesa rasterizes on threads of its own, or with none on the thread that
// draws. Its threads cost CPU of their own: the heaviest frames of the design size take 19 to 27 ms
// on the drawing thread alone and 26 to 29 ms with two threads beside it, which finish them only a
// few ms sooner. So a frame is drawn on one thread while that still makes 30 frames a second, and
// only a larger one gets threads: one for each half a million pixels, two at least.
constexpr float kMostPixelsOnOneThread = 800'000;
constexpr float kPixelsPerRasterThread = 1 << 19;
constexpr int kFewestRasterThreads = 2;
constexpr int kMostRasterThreads = 4;
constexpr int kStaleErrors = 16;  // more than OpenGL keeps

Renderer* currentRenderer = nullptr;
int renderersMade = 0;

SDL_BlendMode premultipliedOver() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// SDL asks OpenGL for textures of a sized format, which Mesa keeps as red, green, blue and alpha
/// whatever order the pixels come in. Its software rasterizer takes a fast path, several times
/// quicker for opaque layers, only when textures and target hold blue first: asked for an unsized
/// format, Mesa keeps the order that it is given. The store is made again that way, if it can be.
/// The library may be loaded again for another window, so its functions are looked up each time.
bool storeAsGiven(SDL_Renderer* device, SDL_Texture* texture, int width, int height,
                  const void* pixels, int pitch) {
    using TexImage =
        void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using PixelStore = void(APIENTRY*)(GLenum, GLint);
    using GetError = GLenum(APIENTRY*)();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengl") {
        return false;
    }
    const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto pixelStore = reinterpret_cast<PixelStore>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    float texelsAcross = 0;
    float texelsDown = 0;
    if (!texImage || !pixelStore || !getError ||
        SDL_GL_BindTexture(texture, &texelsAcross, &texelsDown) != 0) {
        return false;
    }
    // Anything else is a rectangle texture or one padded to a power of two.
    const bool plain = texelsAcross == 1 && texelsDown == 1;
    if (plain) {
        for (int stale = 0; stale < kStaleErrors && getError() != GL_NO_ERROR; ++stale) {
        }
        pixelStore(GL_UNPACK_ALIGNMENT, 4);
        pixelStore(GL_UNPACK_ROW_LENGTH, pitch / static_cast<int>(sizeof(Color)));
        texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    }
    const bool stored = plain && getError() == GL_NO_ERROR;
    SDL_GL_UnbindTexture(texture);
    return stored;
}

SDL_Rect toPixels(const Rect& rect) {
    const int left = std::lround(rect.minX());
    const int top = std::lround(rect.minY());
    return {left, top, static_cast<int>(std::lround(rect.maxX())) - left,
            static_cast<int>(std::lround(rect.maxY())) - top};
}

}  // namespace

/// A quad that waits for the end of the frame, in design coordinates.
struct Renderer::Piece {
    Ref<Texture> texture;
    Quad quad;
    Color color;
    Blend blend;
    Rect clip;
    bool hidden = false;

    bool isUnfaded() const { return blend == Blend::kAlpha && color.a == kOpaque; }
    /// Whether its sides lie exactly along the axes, as Mesa needs to take it for a rectangle.
    bool isUpright() const {
        for (int side : {1, 3}) {
            const Vec2 along = quad.corners[side] - quad.corners[0];
            if (along.x != 0 && along.y != 0) return false;
        }
        return true;
    }
};

struct Renderer::State {
    SdlPtr<SDL_Renderer> device;
    int serial = ++renderersMade;
    long frameNumber = 0;
    SdlPtr<SDL_Texture> offscreenTarget;
    Size offscreenSize;

    Rect screen;    // the design area
    Rect drawable;  // what the clip leaves of it
    Transform screenToViewport;
    const Camera* camera = nullptr;
    std::optional<float> projectedDepth;
    Transform worldToScreen;
    std::vector<Piece> pieces;

    // Ends what OpenGL has been given so far as one scene of its own, or null.
    void(APIENTRY* handOver)() = nullptr;

    // The batch being gathered.
    Rect clip;
    Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
};

Quad Quad::of(const Rect& area, const Rect& texels) {
    return {{area.origin,
             {area.maxX(), area.minY()},
             {area.maxX(), area.maxY()},
             Vec2(area.minX(), area.maxY())},
            {Vec2(texels.minX(), texels.maxY()),
             {texels.maxX(), texels.maxY()},
             {texels.maxX(), texels.minY()},
             texels.origin}};
}

Renderer* Renderer::current() { return currentRenderer; }

void Renderer::prepareDriver(Size pixels) {
    const float count = pixels.width * pixels.height;
    const int wanted = static_cast<int>(std::ceil(count / kPixelsPerRasterThread));
    const int threads = count <= kMostPixelsOnOneThread
                            ? 0
                            : std::clamp(wanted, kFewestRasterThreads, kMostRasterThreads);
    // One who sets it keeps it.
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

std::unique_ptr<Renderer> Renderer::open(SDL_Window* window) {
    // Without a graphics card, textures live on the heap. Left alone, malloc raises these limits
    // after the first large block is freed, and never gives back the holes that later ones leave.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kOwnMappingBytes);
    SDL_Renderer* device =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    return std::unique_ptr<Renderer>(device ? new Renderer(device) : nullptr);
}

Renderer::Renderer(SDL_Renderer* device) : state_(std::make_unique<State>()) {
    state_->device.reset(device);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device, &info) == 0 && std::string_view(info.name) == "opengl") {
        state_->handOver = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    currentRenderer = this;
}

Renderer::~Renderer() {
    if (currentRenderer == this) currentRenderer = nullptr;
}

SDL_Renderer* Renderer::device() const { return state_->device.get(); }

SDL_Texture* Renderer::offscreenTarget(Size size) {
    State& s = *state_;
    if (!s.offscreenTarget || s.offscreenSize != size) {
        s.offscreenSize = size;
        s.offscreenTarget.reset(SDL_CreateTexture(device(), kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                                  size.width, size.height));
        if (s.offscreenTarget) {
            storeAsGiven(device(), s.offscreenTarget.get(), size.width, size.height, nullptr, 0);
        }
    }
    return s.offscreenTarget.get();
}

void Renderer::fill(SDL_Texture* texture, const SDL_Surface& surface) const {
    if (!storeAsGiven(device(), texture, surface.w, surface.h, surface.pixels, surface.pitch)) {
        SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch);
    }
}

int Renderer::serial() const { return state_->serial; }

long Renderer::frameNumber() const { return state_->frameNumber; }

int Renderer::drawCalls() const { return state_->drawCalls; }

void Renderer::beginFrame(Size designSize, const Rect& viewport) {
    State& s = *state_;
    s.screen = s.drawable = s.clip = {{}, designSize};
    const Vec2 scale{viewport.size.width / designSize.width,
                     -viewport.size.height / designSize.height};
    s.screenToViewport = Transform::place({0, viewport.size.height}, 0, scale);
    s.drawCalls = 0;
    ++s.frameNumber;
    s.camera = nullptr;
    s.projectedDepth.reset();

    const SDL_Rect pixels = toPixels(viewport);
    SDL_RenderSetViewport(device(), &pixels);
    SDL_RenderSetClipRect(device(), nullptr);
    SDL_SetRenderDrawColor(device(), 0, 0, 0, kOpaque);
    SDL_RenderClear(device());
}

void Renderer::endFrame() {
    State& s = *state_;
    dropHiddenPieces();
    // Mesa's software rasterizer takes its fast path in a tile only where every quad in the scene
    // that touches it is an upright rectangle: one turned limb or stone sends all the layers under
    // it in its tiles down the slow path. The backgrounds come first and are upright, so they go
    // over as a scene of their own before the first turned quad.
    bool handedOver = false;
    for (const Piece& piece : s.pieces) {
        if (!handedOver && !piece.isUpright()) {
            handedOver = true;
            flush();
            SDL_RenderFlush(device());
            if (s.handOver) s.handOver();
        }
        addToBatch(piece);
    }
    flush();
    s.pieces.clear();
}

void Renderer::setCamera(const Camera* camera) {
    if (std::exchange(state_->camera, camera) != camera) state_->projectedDepth.reset();
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    state_->drawable = clip ? state_->screen.intersection(*clip) : state_->screen;
}

const Transform& Renderer::worldToScreen(float depth) const {
    State& s = *state_;
    if (std::exchange(s.projectedDepth, depth) != depth) {
        s.worldToScreen = s.camera ? s.camera->getWorldToScreen(depth) : Transform();
    }
    return s.worldToScreen;
}

Rect Renderer::visibleRect(const Transform& toWorld) const {
    const Transform toScreen = worldToScreen(toWorld.z) * toWorld;
    const Rect box = toScreen.inverse().apply(state_->drawable);
    return std::isfinite(box.size.width + box.size.height) ? box : Rect();
}

void Renderer::drawQuad(Texture* texture, const Quad& quad, const Transform& toWorld, Color color,
                        Blend blend) {
    if (color.a == 0) return;
    State& s = *state_;
    const Transform toScreen = worldToScreen(toWorld.z) * toWorld;
    std::array<Vec2, 4> corners;
    std::ranges::transform(quad.corners, corners.begin(),
                           [&](Vec2 p) { return toScreen.apply(p); });
    Rect box{corners[0], {}};
    for (Vec2 corner : corners) box = box.united({corner, {}});
    const Size seen = box.intersection(s.drawable).size;
    if (!(seen.width > 0 && seen.height > 0)) return;

    if (texture) texture->upload();
    if (texture && !texture->handle_) return;
    s.pieces.push_back({texture, {corners, quad.texels}, color, blend, s.drawable});
}

void Renderer::drawFrame(const SpriteFrame& frame, const Transform& toWorld, Color color,
                         Blend blend) {
    drawQuad(frame.getTexture(), Quad::of(frame.getTrimmedRect(), frame.getTexels()), toWorld,
             color, blend);
}

void Renderer::fillRect(const Rect& area, const Transform& toWorld, Color color) {
    drawQuad(nullptr, Quad::of(area, {}), toWorld, color);
}

void Renderer::dropHiddenPieces() {
    Occlusion occlusion(state_->screen.size);
    for (Piece& piece : state_->pieces | std::views::reverse) {
        piece.hidden = !occlusion.trim(piece.quad);
        if (piece.hidden || !piece.isUnfaded() || piece.clip != state_->screen) continue;
        occlusion.cover(piece.quad, piece.texture ? &piece.texture->opaqueTexels_ : nullptr);
    }
    std::erase_if(state_->pieces, [](const Piece& piece) { return piece.hidden; });
}

void Renderer::addToBatch(const Piece& piece) {
    State& s = *state_;
    const bool covers = piece.isUnfaded() && (!piece.texture || piece.texture->opaque_);
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : premultipliedOver();
    if (piece.texture != s.texture || blend != s.blend || piece.clip != s.clip) flush();
    s.texture = piece.texture;
    s.blend = blend;
    if (std::exchange(s.clip, piece.clip) != piece.clip) {
        const SDL_Rect pixels = toPixels(s.screenToViewport.apply(piece.clip));
        SDL_RenderSetClipRect(device(), piece.clip == s.screen ? nullptr : &pixels);
    }

    // Light adds its colour and hides nothing, which needs no blend mode of its own.
    const uint8_t opacity = piece.color.a;
    Color color = piece.color * Color{opacity, opacity, opacity};
    if (piece.blend == Blend::kAdditive) color.a = 0;

    const int first = static_cast<int>(s.vertices.size());
    for (int corner : {0, 1, 2, 0, 2, 3}) s.indices.push_back(first + corner);
    const Size size = piece.texture ? piece.texture->getSize() : Size(1, 1);
    for (size_t i = 0; i < piece.quad.corners.size(); ++i) {
        const Vec2 pixel = s.screenToViewport.apply(piece.quad.corners[i]);
        const Vec2 texel = piece.quad.texels[i];
        s.vertices.push_back({{pixel.x, pixel.y},
                              {color.r, color.g, color.b, color.a},
                              {std::clamp(texel.x / size.width, 0.f, 1.f),
                               std::clamp(texel.y / size.height, 0.f, 1.f)}});
    }
}

void Renderer::flush() {
    State& s = *state_;
    if (s.vertices.empty()) return;
    SDL_Texture* handle = s.texture ? s.texture->handle_ : nullptr;
    if (handle) {
        SDL_SetTextureBlendMode(handle, s.blend);
    } else {
        SDL_SetRenderDrawBlendMode(device(), s.blend);
    }
    SDL_RenderGeometry(device(), handle, s.vertices.data(), static_cast<int>(s.vertices.size()),
                       s.indices.data(), static_cast<int>(s.indices.size()));
    s.vertices.clear();
    s.indices.clear();
    ++s.drawCalls;
}

}  // namespace umbrine
