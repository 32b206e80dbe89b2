#include "stages/stage6/StageSix.h"

#include "stages/stage6/S6ActiveFog.h"
#include "stages/stage6/S6Blow_Left.h"
#include "stages/stage6/S6Blow_Right.h"
#include "stages/stage6/S6Laser.h"
#include "stages/stage6/S6RotationBodyAndPushSwitch.h"
#include "stages/stage6/S6RotationBodyAndPushSwitchAndThreePushBox.h"
#include "stages/stage6/S6ShakeStone.h"
#include "stages/stage6/TransparentBridge_left.h"

namespace umbrine {
namespace {

constexpr int kStage = 6;

}  // namespace

bool StageSix::init() {
    if (!Init(kStage) || !CreateDog()) return false;
    createTrap();
    Finished();
    return true;
}

void StageSix::createTrap() {
    // Each trap is in its layer before it builds itself: the bridge's dust lies just behind it,
    // and the roof's loose stones come after the laser room.
    auto* bridge = PlaceTrap<TransparentBridge_left>("TransparentBridge_left");
    auto* rotation = PlaceTrap<S6RotationBodyAndPushSwitch>("S6RotationBodyAndPushSwitch");
    auto* threeBoxes = PlaceTrap<S6RotationBodyAndPushSwitchAndThreePushBox>(
        "S6RotationBodyAndPushSwitchAndThreePushBox");
    auto* blowLeft = PlaceTrap<S6Blow_Left>("S6Blow_Left");
    auto* blowRight = PlaceTrap<S6Blow_Right>("S6Blow_Right");
    auto* laser = PlaceTrap<S6Laser>("S6Laser");
    // The mist drifts by its own actions, and is never stepped.
    PlaceTrap<S6ActiveFog>("S6ActiveFog", "m_pS6ActiveFog");
    auto* stones = PlaceTrap<S6ShakeStone>("S6ShakeStone", "m_pS6ShakeStone");

    routes_.listening = {bridge, rotation, threeBoxes, blowLeft, blowRight, laser, stones};
    routes_.beginContact = {rotation, threeBoxes, blowLeft, blowRight, laser, bridge};
    routes_.endContact = {threeBoxes, blowLeft, blowRight, laser};
}

}  // namespace umbrine
