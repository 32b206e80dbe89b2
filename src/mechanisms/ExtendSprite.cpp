/*
 * A sprite with a stored start position and rotation, and a scale if one was recorded, which
 * Resetting puts back.
 */
#include "mechanisms/ExtendSprite.h"

namespace umbrine {

ExtendSprite* ExtendSprite::create(const std::string& file) {
    ExtendSprite* sprite = create();
    sprite->setTexture(file);
    // Having no frame after setTexture is how a missing picture shows.
    return sprite->getSpriteFrame() ? sprite : nullptr;
}

ExtendSprite* ExtendSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->get(name));
}

ExtendSprite* ExtendSprite::createAt(Vec2 position, const std::string& frameName) {
    ExtendSprite* sprite = create();
    sprite->setSpriteFrame(frameName);
    sprite->setPosition(position);
    // Recorded only after the placing, or a reset would send the sprite to its earlier position.
    sprite->RecordStart();
    return sprite;
}

void ExtendSprite::RecordStart() {
    initialPosition = getPosition();
    initialRotation = getRotation();
}

void ExtendSprite::Resetting() {
    setPosition(initialPosition);
    setRotation(initialRotation);
    if (initialScale) setScale(initialScale->x, initialScale->y);
}

}  // namespace umbrine
