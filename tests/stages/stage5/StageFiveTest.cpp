/*
 * Writes the small map that the room tests play on, and moves the boy through it. The shapes are
 * registered at construction, and the map helpers fill `map_` before Start launches the scene from
 * it. Pull, Uncover and OpenGate act on the running scene, so they come after Start.
 */
#include "StageFiveTest.h"

#include "stages/stage5/S5OpenBotton.h"
#include "support/Shapes.h"

namespace umbrine {

StageFiveTest::StageFiveTest() {
    // Eight corners stand in for a circle: the diagonal ones lie about 31 pixels out (22² + 22² =
    // 968), the others 32.
    const Value blade = ShapeEntry(
        {{32, 0}, {22, 22}, {0, 32}, {-22, 22}, {-32, 0}, {-22, -22}, {0, -32}, {22, -22}});
    // A tray whose floor is lower on the right, where the box lies.
    const Value groove = ShapeEntry({{-96, -16}, {96, -16}, {96, 8}, {0, 16}, {-96, 16}});
    AddShapes(data_, {{"s5plate", BoxShapeEntry({128, 16})},
                      {"s5box", BoxShapeEntry({64, 64})},
                      {"s5pillar", BoxShapeEntry({32, 128})},
                      {"s5blade", blade},
                      {"s5groove", groove}});
}

StageFive& StageFiveTest::Start() {
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. After a failed
    // start, five() still casts the scene, and throws if it is of another type.
    EXPECT_TRUE(StartOnMap(5, 1, StageFive::createScene));
    return five();
}

void StageFiveTest::SetLine(const std::string& group, float line) {
    // The key counts from the map's top: a line at 700 is written as 6400 - 700 = 5700.
    map_.SetLayerKeys(group, {{"center", kMapHeight - line}});
}

void StageFiveTest::Add(const std::string& group, const std::string& name, Vec2 centre, Size size,
                        ValueMap keys) {
    keys.insert({"sprite_filename", kFrame});
    map_.Add(group, name, Rect::around(centre, size), std::move(keys));
}

void StageFiveTest::AddLever(const std::string& group, float x) {
    Add(group, "oospedestal", {x, kFloorY + 40.f}, {40, 40});
    Add(group, "oospeleft", {x, kFloorY + 50.f}, {20, 20}, {{"distance", 20}, {"time", 0.2f}});
}

void StageFiveTest::AddCover(const std::string& group, const std::string& suffix, float x, float y,
                             ValueMap pedestalKeys) {
    pedestalKeys.insert({"type", kFrame});
    Add(group, "opedestal" + suffix, {x, y}, {80, 40}, std::move(pedestalKeys));
    // The halves are 20 wide and centred 10 to either side of x, so they meet exactly at x.
    const ValueMap half{{"distance", 30}, {"time", 0.2f}};
    Add(group, "opeleft" + suffix, {x - 10.f, y}, {20, 20}, half);
    Add(group, "operight" + suffix, {x + 10.f, y}, {20, 20}, half);
}

void StageFiveTest::Pull(const Node& pedestal) {
    // Thirty pixels is within the lever's reach; from 300 away a tap does nothing.
    PlaceBoy(pedestal.getPositionX() - 30.f);
    StepSeconds(1.f);  // for the camera
    TapNode(pedestal);
    Step();
}

void StageFiveTest::Uncover(const Node& button) {
    // The button's position is relative to its parent, while the boy is placed in world
    // coordinates.
    const Vec2 place = button.getParent()->convertToWorldSpace(button.getPosition());
    PlaceBoy(place.x);
    StepSeconds(1.f);
    TapNode(button);
    Step();
}

}  // namespace umbrine

namespace umbrine {

void StageFiveTest::OpenGate(int id) {
    auto* cover = make<S5OpenBotton>();
    cover->SetOwners(&scene(), &boy(), &dog());
    const auto object = [](Rect rect) {
        return MapObject(ValueMap{{"x", rect.minX()},
                                  {"y", rect.minY()},
                                  {"width", rect.size.width},
                                  {"height", rect.size.height},
                                  {"sprite_filename", kFrame},
                                  {"type", kFrame},
                                  {"distance", 30}});
    };
    cover->CreatePedestal(object({0, 0, 80, 40}));
    cover->CreateLeftSwitch(object({20, 10, 20, 20}), 1);
    cover->CreateRightSwitch(object({40, 10, 20, 20}), 1);
    scene().addChild(cover);
    // Opened directly, so neither the boy nor a tap is needed.
    cover->Breaking({});
    five().AddS5OpenBotton(cover, id);
}

void StageFiveTest::AddPlate(const std::string& group, const std::string& name, float x) {
    map_.Add(group, name, Rect::around({x, kFloorY}, {128, 40}),
             {{"type", 1}, {"shape_name", "s5plate"}, {"tread_move", 0.2f}, {"tread_speed", 1}});
}

}  // namespace umbrine
