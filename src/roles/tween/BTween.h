#pragma once

#include "roles/tween/BaseTween.h"

namespace umbrine {

/// A tween towards fixed world points whose pull can be tuned; it lifts the dog onto ledges.
class BTween : public BaseTween {
public:
    explicit BTween(Box2dWorld& world) : BaseTween(world) {}

    bool EndAppend(b2Body* body, RoleActionState action) { return Load(body, action); }
    bool EndAppend(b2Body* body, b2Vec2 from, b2Vec2 to, int count, RoleActionState action) {
        return Append(from, to, count) && EndAppend(body, action);
    }

    using BaseTween::StartMoving;
    bool StartMoving(float dampingRatio, float frequencyHz, float forcePerKg) {
        return StartMouseJoint({dampingRatio, frequencyHz, forcePerKg});
    }
};

}  // namespace umbrine
