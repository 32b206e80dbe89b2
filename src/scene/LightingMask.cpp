/*
 * Keeps the mask on the boy and moves its opacity and scale gradually toward those of the zone he
 * entered last. `SetBoyRole` has to come before the first `Listenning`, which reads his position
 * unchecked.
 */
#include "scene/LightingMask.h"

#include "foundation/Maths.h"
#include "roles/BoyRole.h"
#include "scene/MapObject.h"

namespace umbrine {
namespace {

constexpr float kOpacityPerSecond = 100.f;
constexpr float kScalePerSecond = 0.1f;

}  // namespace

LightingMask* LightingMask::createWithSpriteFrameName(const std::string& name) {
    auto* mask = make<LightingMask>();
    mask->setSpriteFrame(name);
    return mask;
}

void LightingMask::Configure(const ObjectGroup& group) {
    // Adding zones can move the vector's storage, which would leave this pointer dangling.
    current_ = nullptr;
    for (const MapObject& object : group.objects()) {
        zones_.push_back(
            {object.rect(), object.GetFloat("op"), {object.GetFloat("xs"), object.GetFloat("ys")}});
    }
}

void LightingMask::Listenning(float dt) {
    const Vec2 boyPosition = boy_->getPosition();
    setPosition(boyPosition);

    const auto entered = std::ranges::find_if(zones_, [&](const Zone& zone) {
        return &zone != current_ && zone.area.contains(boyPosition);
    });
    if (entered != zones_.end()) current_ = &*entered;
    // Until the boy first enters a zone, the mask follows him but keeps its opacity and scale.
    if (!current_) return;

    opacity_ = GetMoveTowards(opacity_, current_->opacity, dt * kOpacityPerSecond);
    setOpacity(static_cast<int>(opacity_));
    setScale(GetMoveTowards(getScaleX(), current_->scale.x, dt * kScalePerSecond),
             GetMoveTowards(getScaleY(), current_->scale.y, dt * kScalePerSecond));
}

}  // namespace umbrine
