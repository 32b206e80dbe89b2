/*
 * Runs a per-bird loop of chained actions: BirdFly waits out the bird's delay once, PlayFly fades
 * it in along its curve and out again, and PlayFlyDown returns it to the start and calls PlayFly.
 * The lambdas copy the bird, since they run after the loop variable or argument has gone.
 */
#include "stages/stage1/S1SecondBird.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr int kBirdZ = stage_z::kMiddleBackground + 1;
constexpr Vec2 kFadeDrift{100.f, 0.f};

}  // namespace

void S1SecondBird::AddBird(const Bird& bird) {
    bird.armature->setScale(bird.object.GetFloat("spriteScaleX"),
                            bird.object.GetFloat("spriteScaleY"));
    bird.armature->setOpacity(0);
    scene_->addChild(bird.armature, kBirdZ);
}

void S1SecondBird::BirdFly() {
    for (const Bird& bird : birds_) {
        bird.BeatWings();
        bird.armature->runAction(
            act::after(bird.object.GetFloat("delayTime"), [this, bird] { PlayFly(bird); }));
    }
}

void S1SecondBird::PlayFly(const Bird& bird) {
    const float fade = bird.object.GetFloat("fadeTime");
    // With a fade of 1 s and a flight of 5 s, one round takes 6 s, as a spawn lasts as long as its
    // longer part.
    bird.armature->runAction(
        act::sequence(act::spawn(act::fadeIn(fade), bird.Flight()),
                      act::spawn(act::fadeOut(fade), act::moveBy(fade, kFadeDrift)),
                      act::call([this, bird] { PlayFlyDown(bird); })));
}

void S1SecondBird::PlayFlyDown(const Bird& bird) {
    bird.armature->setOpacity(0);
    bird.ReturnToStart();
    PlayFly(bird);
}

}  // namespace umbrine
