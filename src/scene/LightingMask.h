#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace umbrine {

class BoyRole;
class ObjectGroup;

/// The darkness around the boy. Zones of the map say how deep and how wide it is.
class LightingMask : public Sprite {
public:
    /// A missing frame is logged, and the mask then shows nothing.
    static LightingMask* createWithSpriteFrameName(const std::string& name);

    void SetBoyRole(const BoyRole* boy) { boy_ = boy; }
    void Configure(const ObjectGroup& group);
    void Listenning(float dt);

private:
    struct Zone {
        Rect area;
        float opacity;
        Vec2 scale;
    };

    const BoyRole* boy_ = nullptr;
    std::vector<Zone> zones_;
    /// Stays the last zone entered while the boy is in none.
    const Zone* current_ = nullptr;
    /// With its fraction, which the node would drop from every step.
    float opacity_ = 0.f;
};

}  // namespace umbrine
