#include "mechanisms/MechanismTest.h"

#include <fmt/format.h>

#include "engine/files/Plist.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

Value BoxShapeOf(Size size, int mask = category::kAll) {
    ValueVector corners;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 point = size.at(corner / 2);
        corners.emplace_back(fmt::format("{{{}, {}}}", point.x, point.y));
    }
    const ValueMap fixture{{"density", 1},
                           {"friction", 0.5f},
                           {"filter_maskBits", mask},
                           {"fixture_type", "POLYGON"},
                           {"polygons", ValueVector(1, corners)}};
    return ValueMap{{"anchorpoint", "{0.5, 0.5}"}, {"fixtures", ValueVector(1, fixture)}};
}

}  // namespace

MechanismTest::MechanismTest() {
    const std::string shapeFile = "config/peconfig.plist";
    ValueMap file = readPlist(shapeFile).asMap();
    ValueMap bodies = file["bodies"].asMap();
    bodies["slab"] = BoxShapeOf({128, 16});
    bodies["crate"] = BoxShapeOf({64, 64});
    bodies["pebble"] = BoxShapeOf({32, 32}, 0);
    file["bodies"] = bodies;
    writePlist(data_.path() + shapeFile, file);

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

void MechanismTest::Move(b2Body* body, Vec2 pixels) {
    body->SetTransform(ToMetres(pixels), 0.f);
    body->SetAwake(true);
    Step(3);
}

}  // namespace umbrine
