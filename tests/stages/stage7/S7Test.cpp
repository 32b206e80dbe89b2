/*
 * Supplies what the chapter 7 tests share: shapes and sounds in the test data, the scene's start,
 * map objects and a way to push bodies. The constructor writes the data before StartSeven runs,
 * since the scene loads from it.
 */
#include "stages/stage7/S7Test.h"

#include "foundation/audio/Audio3D.h"
#include "stages/stage7/StageSeven.h"
#include "support/Shapes.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

constexpr const char* kSounds[] = {
    "sound/7Sdccd01", "sound/Sdc01",   "sound/Sdc02",    "sound/7Szdm01",  "sound/7Szdm02",
    "sound/7Szdm03",  "sound/7Szdm04", "sound/Sstld01",  "sound/7Sstgl01", "sound/7Sstgl02",
    "sound/Sdcld01",  "sound/Sdcld02", "sound/7Sqxfh01", "sound/click"};

}  // namespace

S7Test::S7Test() {
    AddShapes(data_, {{"battery", BoxShapeEntry({90, 100})},
                      {"crate", BoxShapeEntry({64, 64})},
                      {"door", BoxShapeEntry({40, 200})},
                      {"slab", BoxShapeEntry({128, 16})}});

    // Every sound gets the same tone, so tests can tell sounds apart only by name.
    const std::string tone = ToneOgg(3.0, 8000);
    for (const std::string sound : kSounds) data_.Write(sound + ".ogg", tone);
}

void S7Test::StartSeven(int checkpoint) {
    // A failed start returns from this method only; the caller goes on.
    ASSERT_TRUE(StartOnMap(7, checkpoint, [] { return StageSeven::createScene(); }));
}

MapObject S7Test::Object(Rect rect, ValueMap keys) {
    keys.insert({{"x", rect.minX()},
                 {"y", rect.minY()},
                 {"width", rect.size.width},
                 {"height", rect.size.height}});
    return keys;
}

MapObject S7Test::BatteryObject(float x, ValueMap lamps) {
    lamps.insert({{"shape_name", "battery"}});
    return Object({x, kFloorY, 90, 100}, std::move(lamps));
}

bool S7Test::Plays(const std::string& sound) { return Audio3D::IsAudioPlaying(sound); }

bool S7Test::SlideUntil(b2Body* body, float metresPerSecond, const std::function<bool()>& condition,
                        float seconds) {
    return StepUntil(
        [&] {
            // The sideways speed is set again at each check, because friction and contacts would
            // slow the body, while its vertical speed is kept so that it still falls. Nothing
            // stops the body at the end.
            body->SetLinearVelocity({metresPerSecond, body->GetLinearVelocity().y});
            body->SetAwake(true);
            return condition();
        },
        seconds);
}

}  // namespace umbrine
