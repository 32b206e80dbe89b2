#pragma once

#include <box2d/b2_math.h>

#include "roles/Character.h"
#include "roles/RoleStates.h"

class b2Fixture;

namespace umbrine {

enum class DogAction {
    kLanded = 0,  ///< Just back in the hands of physics; it turns into standing at once.
    kStanding = 1,
    kRunning = 2,
    kJumping = 4,
    kSeated = 5,
    kPulledUp = 6,
};

/// What the dog is doing and what it stands on.
struct DogHuangState {
    Character::Orientation orientation = Character::Orientation::kRight;
    Character::Direction direction = Character::Direction::kRight;
    bool alive = true;
    /// The unit direction of running, along the ground.
    b2Vec2 moveDirection{1.f, 0.f};
    bool seated = false;
    /// It has a master to run to, and takes no other until it stops.
    bool rushing = false;
    /// The jump under way ends with a pull over the ledge.
    bool highJump = false;
    bool playsIdleAnimation = false;
    bool inAir = true;
    /// Set from the take-off of a high jump to the end of its pull; contacts are off meanwhile.
    RoleActionState tweenAction = RoleActionState::kNone;

    const b2Fixture* lastGround = nullptr;
    const b2Fixture* ground = nullptr;
    /// Where it first saw that ground, in metres.
    b2Vec2 groundPoint{0.f, 0.f};
    b2Vec2 groundNormal{1.f, 0.f};
};

}  // namespace umbrine
