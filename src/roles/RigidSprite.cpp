/*
 * Switches position between body and node by the sync flag, and rotation by a flag of its own, so
 * a sprite can leave its body and later bring it along.
 */
#include "roles/RigidSprite.h"

#include "scene/physics/Bodies.h"

namespace umbrine {

// Asks the base class for the node's position, since the override would answer with the body's own
// while sync is on.
void RigidSprite::SyncBodyToSprite() { MoveBodyTo(Sprite::getPosition()); }

Vec2 RigidSprite::getPosFromPhysics() const { return PixelPositionOf(getB2Body()); }

void RigidSprite::MoveBodyTo(Vec2 position) {
    // Passes the present angle back in, so that only the position changes.
    getB2Body()->SetTransform(ToMetres(position), getB2Body()->GetAngle());
}

Vec2 RigidSprite::getPosition() const {
    return sync_ ? getPosFromPhysics() : Sprite::getPosition();
}

void RigidSprite::setPosition(Vec2 position) {
    if (sync_) {
        MoveBodyTo(position);
    } else {
        Sprite::setPosition(position);
    }
}

float RigidSprite::getRotation() const {
    return ignoreBodyRotation_ ? Sprite::getRotation() : NPhysicsSprite::getRotation();
}

void RigidSprite::setRotation(float degrees) {
    if (ignoreBodyRotation_) {
        Sprite::setRotation(degrees);
    } else {
        NPhysicsSprite::setRotation(degrees);
    }
}

void RigidSprite::syncPhysicsTransform() {
    if (sync_) {
        NPhysicsSprite::syncPhysicsTransform();
        // Keeps the node's own position up to date, so the sprite does not jump when sync goes
        // off.
        Sprite::setPosition(getPosFromPhysics());
    } else {
        setNodeToParentTransform(
            Transform::place(Sprite::getPosition(), -toRadians(Sprite::getRotation()),
                             {getScaleX(), getScaleY()}, getAnchorPointInPoints()));
    }
}

}  // namespace umbrine
