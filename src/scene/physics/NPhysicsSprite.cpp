/*
 * Lets a Box2D body drive a sprite. Position and rotation are read from and written to the body,
 * with pixels and degrees converted on the way, so no second copy can drift from the simulation.
 * Between onEnter and onExit a listener rebuilds the drawn transform after each director update.
 */
#include "scene/physics/NPhysicsSprite.h"

#include "engine/scene/Director.h"
#include "scene/physics/Bodies.h"

namespace umbrine {

NPhysicsSprite* NPhysicsSprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const Ref<SpriteFrame> frame = new SpriteFrame(texture);
    return make<NPhysicsSprite>(frame.get());
}

NPhysicsSprite* NPhysicsSprite::createWithSpriteFrameName(const std::string& name) {
    return make<NPhysicsSprite>(SpriteFrameCache::getInstance()->get(name));
}

Vec2 NPhysicsSprite::getPosition() const { return PixelPositionOf(body_); }

void NPhysicsSprite::setPosition(Vec2 position) {
    body_->SetTransform(ToMetres(position), body_->GetAngle());
    // SetTransform alone does not wake a sleeping body, which would then hang where it was put.
    body_->SetAwake(true);
}

float NPhysicsSprite::getRotation() const { return toDegrees(body_->GetAngle()); }

void NPhysicsSprite::setRotation(float degrees) {
    body_->SetTransform(body_->GetPosition(), toRadians(degrees));
}

void NPhysicsSprite::syncPhysicsTransform() {
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 position = getPosition() + (ignoresAnchorForPosition() ? anchor : Vec2());
    setNodeToParentTransform(
        Transform::place(position, body_->GetAngle(), {getScaleX(), getScaleY()}, anchor));
}

void NPhysicsSprite::onEnter() {
    Sprite::onEnter();
    afterUpdate_ = Director::getInstance()->events().listen(
        Director::kAfterUpdateEvent, [this](void*) { syncPhysicsTransform(); });
}

void NPhysicsSprite::onExit() {
    // The listener's lambda captures a raw this, so the subscription is dropped as the sprite
    // leaves the scene.
    afterUpdate_ = {};
    Sprite::onExit();
}

}  // namespace umbrine
