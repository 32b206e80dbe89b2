/*
 * Gives tests a Box2dWorld with a downward pull of 18 and, in AddBlock, box bodies that carry the
 * kind a test asks for.
 */
#pragma once

#include "scene/MapObject.h"
#include "scene/physics/Box2dWorld.h"
#include "support/EngineTest.h"

namespace umbrine {

/// A bare physics world.
class WorldTest : public EngineTest {
protected:
    WorldTest() { world_.SetupBox2d({0.f, -18.f}); }

    void Simulate(int steps) {
        // Sixty steps make one second.
        for (int step = 0; step < steps; ++step) world_.Step(1.f / 60, 8, 3);
    }

    b2Body* AddBlock(Rect area, UniquenessIdentify kind = UniquenessIdentify::kRoad) {
        b2Body* body = world_.CreateBoxBody(area);
        RecordOf(body).identify = kind;
        return body;
    }

    Box2dWorld world_;
};

}  // namespace umbrine
