/*
 * Builds a sprite for each stone in the map group and pairs it with a reusable shake set up from
 * the same map object. Listening adds up frame time, and each time the wait is over it draws once
 * per stone to decide whether that stone trembles.
 */
#include "stages/stage6/S6ShakeStone.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "mechanisms/Shake.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr int kStoneZ = 70;

}  // namespace

void S6ShakeStone::Configure(const ObjectGroup& group) {
    shakes_.clear();
    for (const MapObject& object : group.objects()) CreateShakeStoneAndAction(object);
}

void S6ShakeStone::CreateShakeStoneAndAction(const MapObject& object) {
    const Vec2 rest = object.center();
    Sprite* stone = Sprite::createWithSpriteFrameName(object.GetString("sprite_filename"));
    // A stone with no sprite gets no entry, so the index of GetStone counts the stones made, not
    // the map objects.
    if (!stone) return;
    scene_->addChild(stone, kStoneZ);
    stone->setScaleX(object.GetFloat("scale_X"));
    stone->setScaleY(object.GetFloat("scale_Y"));
    stone->setFlippedX(object.GetBool("flip_X"));
    stone->setFlippedY(object.GetBool("flip_Y"));
    stone->setRotation(object.GetFloat("rotation"));
    stone->setPosition(rest);

    Ref<Shake> shake =
        Shake::create(object.GetFloat("shake_time"), object.GetFloat("shake_strength_x"),
                      object.GetFloat("shake_strength_y"));
    shake->SetCurPos(rest);
    shake->SetStep(object.GetFloat("step"));
    shakes_.emplace_back(stone, shake);
}

bool S6ShakeStone::IsPassRand(int percent) { return random::between(0, 100) <= percent; }

void S6ShakeStone::Listening(float dt) {
    timer_ += dt;
    if (timer_ < kShakeInterval) return;
    // The wait starts again from zero, so the part of the frame beyond the interval is dropped.
    timer_ = 0.f;
    for (const auto& [stone, shake] : shakes_) {
        if (!IsPassRand(kShakePercent)) continue;
        // The one Shake object is used for each run, so an earlier run is ended before it starts
        // again.
        stone->stopAction(shake.get());
        stone->runAction(shake);
    }
}

void S6ShakeStone::Resetting(const ReviveArgs&) { timer_ = 0.f; }

}  // namespace umbrine
