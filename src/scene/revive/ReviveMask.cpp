/*
 * Plays the fade of a revive as action sequences on a layer under the UI camera mask: a callback
 * runs only when the step before it has ended, so work given as `first` happens under full black.
 */
#include "scene/revive/ReviveMask.h"

#include "engine/actions/Actions.h"

namespace umbrine {

ReviveMask::ReviveMask() : ColorLayer(kTransparent) {
    setScale(2.f);
    setCameraMask(CameraFlag::kUI);
}

void ReviveMask::FadeIning(float inSeconds, std::function<void()> first, float delaySeconds,
                           std::function<void()> second) {
    runAction(act::sequence(act::fadeIn(inSeconds), act::call(std::move(first)),
                            act::after(delaySeconds, std::move(second))));
}

void ReviveMask::FadeOuting(float outSeconds, std::function<void()> done) {
    runAction(act::sequence(act::fadeOut(outSeconds), act::call(std::move(done))));
}

}  // namespace umbrine
