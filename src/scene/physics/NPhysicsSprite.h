#pragma once

#include <string>

#include "engine/core/Events.h"
#include "engine/scene/Sprite.h"

class b2Body;

namespace umbrine {

class Box2dWorld;

/// A sprite whose place and angle are those of a body, which it does not own. It must have its
/// body before it is placed or enters a running scene.
class NPhysicsSprite : public Sprite {
public:
    static NPhysicsSprite* create() { return make<NPhysicsSprite>(); }
    static NPhysicsSprite* createWithTexture(Texture* texture);
    /// Null, with a log line, when the frame is missing.
    static NPhysicsSprite* createWithSpriteFrameName(const std::string& name);

    virtual b2Body* getB2Body() const { return body_; }
    virtual void setB2Body(b2Body* body) { body_ = body; }
    Box2dWorld* getB2World() const { return world_; }
    virtual void setB2World(Box2dWorld* world) { world_ = world; }

    /// Where a box's creator put it, in pixels.
    Vec2 getStartPosition() const { return startPosition_; }
    void setStartPosition(Vec2 position) { startPosition_ = position; }

    Vec2 getPosition() const override;
    /// Moves the body and wakes it.
    void setPosition(Vec2 position) override;
    using Sprite::setPosition;
    /// Unlike other nodes' rotation, this runs anticlockwise, as the body's angle does.
    float getRotation() const override;
    void setRotation(float degrees) override;

    /// Rebuilds the node's transform from the body; done after every update.
    virtual void syncPhysicsTransform();

    void onEnter() override;
    void onExit() override;

private:
    Box2dWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 startPosition_;
    Subscription afterUpdate_;
};

}  // namespace umbrine
