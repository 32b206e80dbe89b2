#include "stages/stage6/StageSix.h"

#include "scene/StageLayers.h"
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

template <class Trap>
Trap* StageSix::Place(std::string_view groupName, const std::string& name) {
    const ObjectGroup* group = RequireGroup(groupName);
    if (!group) return nullptr;
    if constexpr (requires { Trap::kRequiredObjects; }) {
        if (!RequireObjects(*group, Trap::kRequiredObjects)) return nullptr;
    }
    Trap* trap = MakeTrap<Trap>();
    // In its layer first: a trap lays some of its pieces out by its own place among the scene's
    // children, and the pieces that it adds to the scene come after it.
    addChild(trap, stage_z::kTrap);
    trap->Configure(*group);
    trap->Register(name);
    return trap;
}

void StageSix::createTrap() {
    auto* bridge = Place<TransparentBridge_left>("TransparentBridge_left");
    auto* rotation = Place<S6RotationBodyAndPushSwitch>("S6RotationBodyAndPushSwitch");
    auto* threeBoxes = Place<S6RotationBodyAndPushSwitchAndThreePushBox>(
        "S6RotationBodyAndPushSwitchAndThreePushBox");
    auto* blowLeft = Place<S6Blow_Left>("S6Blow_Left");
    auto* blowRight = Place<S6Blow_Right>("S6Blow_Right");
    auto* laser = Place<S6Laser>("S6Laser");
    // The mist drifts by its own actions, and is never stepped.
    Place<S6ActiveFog>("S6ActiveFog", "m_pS6ActiveFog");
    auto* stones = Place<S6ShakeStone>("S6ShakeStone", "m_pS6ShakeStone");

    routes_.listening = {bridge, rotation, threeBoxes, blowLeft, blowRight, laser, stones};
    routes_.beginContact = {rotation, threeBoxes, blowLeft, blowRight, laser, bridge};
    routes_.endContact = {threeBoxes, blowLeft, blowRight, laser};
}

}  // namespace umbrine
