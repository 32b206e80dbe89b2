/*
 * Parents the birds to this trap at their own scale, then starts wingbeats and flights together in
 * one loop, with a single sound for the flock.
 */
#include "stages/stage1/S1FisrtBird.h"

#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"

namespace umbrine {

void S1FisrtBird::AddBird(const Bird& bird) {
    bird.armature->setScale(bird.object.GetFloat("spriteScale"));
    addChild(bird.armature);
}

void S1FisrtBird::BirdFly() {
    for (const Bird& bird : birds_) {
        bird.BeatWings();
        bird.armature->runAction(bird.Flight());
    }
    Audio3D::play2d("sound/1Snqjf01");
}

}  // namespace umbrine
