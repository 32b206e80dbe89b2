#pragma once

#include "scene/physics/Box2dWorld.h"
#include "scene/physics/RayCallbacks.h"

namespace umbrine {

/// Casts a fresh ray between two points (pixels or metres) and returns it with what it found.
template <class Ray, class Point>
Ray CastRay(const Box2dWorld& world, Point from, Point to) {
    Ray ray;
    world.RayCast(&ray, from, to);
    return ray;
}

}  // namespace umbrine
