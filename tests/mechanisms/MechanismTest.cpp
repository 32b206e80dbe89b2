/*
 * Supplies the shapes, sounds, map objects and bodies that the mechanism tests share. The
 * constructor writes the data, since SetUp starts the stage after it.
 */
#include "mechanisms/MechanismTest.h"

#include "support/Shapes.h"
#include "support/Tone.h"

namespace umbrine {

MechanismTest::MechanismTest() {
    AddShapes(data_, {{"slab", BoxShapeEntry({128, 16})},
                      {"crate", BoxShapeEntry({64, 64})},
                      {"pebble", BoxShapeEntry({32, 32}, 0)}});

    const std::string tone = ToneOgg(0.5, 8000);
    for (const std::string sound : {kHum, kClick}) data_.Write(sound + ".ogg", tone);
}

MapObject MechanismTest::Object(Rect rect, ValueMap keys) {
    keys.insert({{"x", rect.minX()},
                 {"y", rect.minY()},
                 {"width", rect.size.width},
                 {"height", rect.size.height}});
    return keys;
}

b2Body* MechanismTest::DropCrate(Vec2 centre, float density) const {
    b2Body* crate = stage().CreateBoxBody(Rect::around(centre, {64, 64}),
                                          {.type = b2_dynamicBody, .density = density});
    RecordOf(crate).identify = UniquenessIdentify::kBox;
    return crate;
}

// Teleports the body and keeps its velocity. SetTransform does not wake a sleeping body, and
// contacts begin and end only during a step, hence the wake and the three frames.
void MechanismTest::Move(b2Body* body, Vec2 pixels) {
    body->SetTransform(ToMetres(pixels), 0.f);
    body->SetAwake(true);
    Step(3);
}

}  // namespace umbrine
