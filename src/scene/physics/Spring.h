#pragma once

class b2Body;
class b2Joint;

namespace umbrine {

/// How soft a mouse, distance or weld joint is, whatever its bodies weigh.
struct Spring {
    float hertz = 0.f;
    float dampingRatio = 0.f;
};

/// Gives the joint the stiffness and damping that its bodies' masses ask for, and remembers the
/// spring in the joint's user data.
void SetSpring(b2Joint* joint, Spring spring);

/// Works out the springs of a body's joints anew, after its mass has changed.
void RetuneSprings(b2Body* body);

}  // namespace umbrine
