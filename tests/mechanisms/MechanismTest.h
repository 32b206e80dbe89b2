#pragma once

#include "support/StageTest.h"

namespace umbrine {

/// A running stage, with boy and dog, to which a test adds mechanisms. It has the shapes "slab"
/// (128 x 16), "crate" (64 x 64) and "pebble" (which meets nothing), and the sounds below.
class MechanismTest : public StageTest {
protected:
    static constexpr const char* kHum = "sound/hum";
    static constexpr const char* kClick = "sound/click";
    static constexpr const char* kFrame = "Glight.png";

    MechanismTest();
    void SetUp() override { ASSERT_TRUE(Start({.dog = true})); }

    /// A mechanism that gets every frame and contact. The test configures it.
    template <class Mechanism>
    Mechanism* Add() const {
        Mechanism* mechanism = stage().MakeTrap<Mechanism>();
        stage().addChild(mechanism);
        stage().RouteAllTo(mechanism);
        return mechanism;
    }

    static MapObject Object(Rect rect, ValueMap keys = {});
    /// A loose 64 x 64 box whose centre is at that place.
    b2Body* DropCrate(Vec2 centre, float density = 1.f) const;
    static void Move(b2Body* body, Vec2 pixels);
};

}  // namespace umbrine
