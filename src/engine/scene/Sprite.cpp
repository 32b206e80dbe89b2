/*
 * Shows a sprite frame, found by file or by name, as a node whose content size follows the frame.
 * The setters all end in the one that takes a frame, so picture and size change together.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace umbrine {

Sprite* Sprite::create(const std::string& file) {
    return make<Sprite>(SpriteFrame::fromFile(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make<Sprite>(SpriteFrameCache::getInstance()->get(name));
}

bool Sprite::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& name) {
    // The check matters: passing null on would empty the sprite.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->get(name)) setSpriteFrame(frame);
}

void Sprite::setTexture(const std::string& file) {
    if (SpriteFrame* frame = SpriteFrame::fromFile(file)) setSpriteFrame(frame);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame_) return;
    const Vec2 middle = frame_->getSize().center();
    const Vec2 mirror{flippedX_ ? -1.f : 1.f, flippedY_ ? -1.f : 1.f};
    // The mirror turns about the picture's middle: at width 100, x = 10 lands on 90.
    renderer.drawFrame(*frame_, toWorld * Transform::place(middle, 0, mirror, middle),
                       getDisplayedColor(), Blend::kAlpha);
}

}  // namespace umbrine
