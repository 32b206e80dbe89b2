/*
 * Sets up the stage's weather from one map group: a rain particle system for each "rianParticle"
 * object, then a single lightning player that is configured from the same group.
 */
#include "stages/stage2/S2RianPlayer.h"

#include "engine/particles/ParticleSystem.h"
#include "mechanisms/RandPlayer.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr int kRainZ = stage_z::kMiddleMap - 1;  // the ground hides the drops that fall into it

}  // namespace

void S2RianPlayer::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "rianParticle") CreateRainParticle(object);
    }
    CreateTianHit(group);
}

void S2RianPlayer::CreateRainParticle(const MapObject& object) {
    ParticleSystem* rain = ParticleSystem::create(object.GetString("type"));
    if (!rain) return;
    rain->setPosition(object.center());
    // Added to the scene, not to this trap, so that kRainZ is ordered among the scene's own
    // layers.
    scene_->addChild(rain, kRainZ);
}

void S2RianPlayer::CreateTianHit(const ObjectGroup& group) {
    RandPlayer* lightning = RandPlayer::create();
    lightning->Configure(group);
    addChild(lightning);
}

}  // namespace umbrine
