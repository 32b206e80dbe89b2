/*
 * Lays ripple armatures side by side along the top of a map object, each with an optional strip of
 * water hung below it. Without the water_json key no ripples are made.
 */
#include "mechanisms/WaterSpray.h"

#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"

namespace umbrine {
namespace {

constexpr float kCrestPixels = 10.f;  // how far the ripples stand above the object
constexpr float kStripOverlapPixels = 2.f;

void Place(Armature& ripple, const MapObject& object, int index) {
    const auto own = [&](const std::string& key, float fallback) {
        // Map keys count from 1, so the ripple at index 0 reads water_xOffset1.
        return object.GetFloat(key + std::to_string(index + 1), fallback);
    };
    const Size size = ripple.getContentSize();
    // With an origin at 200 and ripples 100 wide, index 1 is placed at x = 200 + 1.5 * 100 = 350,
    // before its own offset.
    ripple.setPosition(
        object.origin().x + (index + 0.5f) * size.width + own("water_xOffset", 0.f),
        object.rect().maxY() - size.height / 2 + kCrestPixels + own("water_yOffset", 0.f));
    ripple.setScale(own("water_scaleX", 1.f), own("water_scaleY", 1.f));
}

/// The water under a ripple: one row of pixels, stretched downwards.
void HangStrip(Armature& ripple, float stretch) {
    Sprite* strip = Sprite::create("ui/AWaterEffectOPix.png");
    if (!strip) return;
    // Hung by its top edge, the strip grows only downwards when stretched, and as a child it
    // follows the ripple's place and scale.
    strip->setAnchorPoint(kAnchorMiddleTop);
    strip->setPositionY(-ripple.getContentSize().height / 2 + kStripOverlapPixels);
    strip->setScaleY(stretch);
    ripple.addChild(strip);
}

}  // namespace

void WaterSpray::Configure(const MapObject& object) {
    if (!object.Has("water_json")) return;
    for (int i = 0; i < object.GetCount("water_count"); ++i) {
        Armature* ripple = Armature::create(object.GetString("water_json"));
        if (!ripple) return;
        ripple->animation().playIndex(0);
        ripple->animation().setSpeedScale(object.GetFloat("water_speed", 1.f));
        Place(*ripple, object, i);
        if (object.Has("water_hight")) HangStrip(*ripple, object.GetFloat("water_hight"));
        addChild(ripple);
        ripples_.push_back(ripple);
    }
}

}  // namespace umbrine
