#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace umbrine {

class Camera;

/// Four corners, and the texels (from the texture's top left) that they show, in order round it.
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> texels;

    /// Upright: bottom left, bottom right, top right, top left.
    static Quad of(const Rect& area, const Rect& texels);
};

/// Turns the nodes' quads into few draw calls: neighbours with one texture and blend share a call,
/// and quads that are off screen, transparent or hidden are dropped.
class Renderer {
public:
    /// The one that exists, or null.
    static Renderer* current();

    /// Settles what OpenGL reads when the first window that can show it opens, for a window of
    /// that many pixels.
    static void prepareDriver(Size pixels);
    /// Null when the window is, or when it cannot be drawn to with OpenGL.
    static std::unique_ptr<Renderer> open(SDL_Window* window);
    ~Renderer();

    // For `Node::draw`. `toWorld` places the local coordinates.

    /// A null texture draws plain colour.
    void drawQuad(Texture* texture, const Quad& quad, const Transform& toWorld, Color color,
                  Blend blend = Blend::kAlpha);
    /// The frame's bottom left corner is at the local origin.
    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, Color color,
                   Blend blend = Blend::kAlpha);
    void fillRect(const Rect& area, const Transform& toWorld, Color color);
    /// The box of local coordinates that is on screen.
    Rect visibleRect(const Transform& toWorld) const;

    // For the director and the window.

    /// Clears the target; the design area will fill `viewport` (pixels from the top left).
    void beginFrame(Size designSize, const Rect& viewport);
    /// With no camera, the world is the design area.
    void setCamera(const Camera* camera);
    /// In design coordinates.
    void setClip(const std::optional<Rect>& clip);
    void endFrame();
    /// Of the last frame.
    int drawCalls() const;

    SDL_Renderer* device() const;
    /// A texture to draw into, or null. It is kept: a new one for every frame fragments the heap.
    SDL_Texture* offscreenTarget(Size size);
    /// Gives a texture made in `kPixelFormat` the surface's pixels, of its size.
    void fill(SDL_Texture* texture, const SDL_Surface& surface) const;

private:
    friend class Texture;
    struct Piece;
    struct State;

    explicit Renderer(SDL_Renderer* device);

    int serial() const;
    long frameNumber() const;
    const Transform& worldToScreen(float depth) const;
    void dropHiddenPieces();
    void addToBatch(const Piece& piece);
    void flush();

    std::unique_ptr<State> state_;
};

}  // namespace umbrine
