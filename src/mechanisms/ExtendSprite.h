#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

namespace umbrine {

/// A sprite that remembers how it started, and goes back to that on a reset.
class ExtendSprite : public Sprite {
public:
    static ExtendSprite* create() { return make<ExtendSprite>(); }
    /// These give null, with a log line, when the picture is missing.
    static ExtendSprite* create(const std::string& file);
    static ExtendSprite* createWithSpriteFrame(SpriteFrame* frame) {
        return make<ExtendSprite>(frame);
    }
    static ExtendSprite* createWithSpriteFrameName(const std::string& name);
    /// Placed, with that as its start. A missing frame is logged and leaves it empty.
    static ExtendSprite* createAt(Vec2 position, const std::string& frameName);

    /// Makes the present position and rotation the start.
    void RecordStart();
    /// Makes the present scale part of the start. Without this a reset leaves the scale alone.
    void RecordScale() { initialScale = Vec2(getScaleX(), getScaleY()); }
    void Resetting();

    /// How far `Box2dWorld::FlipSpriteY` moves it, in pixels.
    Vec2 GetFlipOffset() const { return flipOffset_; }
    void SetFlipOffset(Vec2 offset) { flipOffset_ = offset; }

    Vec2 initialPosition;
    float initialRotation = 0.f;
    std::optional<Vec2> initialScale;

private:
    Vec2 flipOffset_;
};

}  // namespace umbrine
