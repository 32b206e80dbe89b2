#pragma once

#include <box2d/b2_math.h>

#include <map>
#include <optional>
#include <utility>

class b2Body;
class b2Contact;

namespace umbrine {

class BaseScene;

/// The map's "portal" layer: places that send the boy to another place.
class Portals {
public:
    explicit Portals(BaseScene& scene);

    void updatePortalControll_BegainContact(b2Contact* contact);
    void updatePortalControll_EndContact(b2Contact* contact);

    /// How far the boy is to be moved, in metres, if he has entered a portal since the last call.
    std::optional<b2Vec2> TakeJump() { return std::exchange(jump_, std::nullopt); }

private:
    struct Portal {
        const b2Body* body = nullptr;
        int target = 0;
        /// The portal that he arrives in sleeps until he has left it.
        bool armed = true;
    };

    Portal* PortalMetByBoy(b2Contact* contact);

    std::map<int, Portal> portals_;
    std::optional<b2Vec2> jump_;
};

}  // namespace umbrine
