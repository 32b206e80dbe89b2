#pragma once

#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {

/// A physics sprite that keeps a rotation of its own and can be let off its body for a while.
class RigidSprite : public NPhysicsSprite {
public:
    /// While sync is off the node moves freely, and the body stays behind.
    void SetSync(bool sync) { sync_ = sync; }
    bool IsSync() const { return sync_; }
    /// Brings the body to where the node has gone.
    void SyncBodyToSprite();
    Vec2 getPosFromPhysics() const;

    using NPhysicsSprite::setPosition;
    Vec2 getPosition() const override;
    /// Does not wake the body.
    void setPosition(Vec2 position) override;
    float getRotation() const override;
    void setRotation(float degrees) override;
    void syncPhysicsTransform() override;

private:
    void MoveBodyTo(Vec2 position);

    bool sync_ = true;
    /// The rotation that is read and set is the node's, not the body's.
    bool ignoreBodyRotation_ = true;
};

}  // namespace umbrine
