#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace umbrine {

/// A node that shows one picture, anchored at its middle. Without a picture it is a point.
class Sprite : public Node {
public:
    /// These give null, with a log line, when the picture is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite() { setAnchorPoint(kAnchorMiddle); }

    using Node::init;
    /// `make<Sprite>(frame)`, also for derived classes that say `using Sprite::init`.
    bool init(SpriteFrame* frame);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    /// Takes the picture's size too. Null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    /// A missing frame, or file, is logged and changes nothing.
    void setSpriteFrame(const std::string& name);
    void setTexture(const std::string& file);

    /// Flips turn the picture over in its box; children stay where they are.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace umbrine
