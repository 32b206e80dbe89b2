/*
 * Keeps a joint equally soft whatever its bodies weigh. SetSpring turns a frequency and damping
 * ratio into stiffness and damping for the present masses and stores the pair in the joint;
 * RetuneSprings reads it back to repeat the sum.
 */
#include "scene/physics/Spring.h"

#include <box2d/box2d.h>

#include <bit>

namespace umbrine {
namespace {

// Joint must be the joint's real class, for the casts are unchecked; SetSpring chooses it by
// GetType().
template <class Joint>
void Tune(b2Joint* joint, Spring spring, decltype(b2LinearStiffness) convert) {
    float stiffness = 0.f;
    float damping = 0.f;
    convert(stiffness, damping, spring.hertz, spring.dampingRatio, joint->GetBodyA(),
            joint->GetBodyB());
    static_cast<Joint*>(joint)->SetStiffness(stiffness);
    static_cast<Joint*>(joint)->SetDamping(damping);
}

}  // namespace

void SetSpring(b2Joint* joint, Spring spring) {
    // Packs both floats into the user data, which therefore has no room for anything else.
    joint->GetUserData().pointer = std::bit_cast<uintptr_t>(spring);
    switch (joint->GetType()) {
        case e_mouseJoint:
            return Tune<b2MouseJoint>(joint, spring, b2LinearStiffness);
        case e_distanceJoint:
            return Tune<b2DistanceJoint>(joint, spring, b2LinearStiffness);
        case e_weldJoint:
            return Tune<b2WeldJoint>(joint, spring, b2AngularStiffness);
        default:
            return;
    }
}

void RetuneSprings(b2Body* body) {
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        const auto spring = std::bit_cast<Spring>(edge->joint->GetUserData().pointer);
        // User data of 0 reads as 0 hertz, so joints that were given no spring are left alone.
        if (spring.hertz > 0.f) SetSpring(edge->joint, spring);
    }
}

}  // namespace umbrine
