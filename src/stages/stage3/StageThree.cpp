#include "stages/stage3/StageThree.h"

#include "scene/StageLayers.h"
#include "stages/stage3/S3ArrowTreasure.h"
#include "stages/stage3/S3CollapseStone.h"
#include "stages/stage3/S3ContinuousArrow.h"
#include "stages/stage3/S3EatEggsRiddle.h"
#include "stages/stage3/S3Glowworm.h"
#include "stages/stage3/S3PushableBridge.h"
#include "stages/stage3/S3RisablePlatform.h"
#include "stages/stage3/S3ThornStoneBridge.h"
#include "stages/stage3/S3ThroneTreasure.h"
#include "stages/stage3/S3WoodSkeleton.h"

namespace umbrine {
namespace {

constexpr int kStage = 3;

}  // namespace

bool StageThree::init() {
    if (!Init(kStage)) return false;
    CreateDog();
    CreateTraps();
    Finished();
    return true;
}

void StageThree::CreateTraps() {
    auto* arrow = AddGroupTrap<S3ContinuousArrow>("S3ContinuousArrow", stage_z::kTrap);
    auto* riddle = AddGroupTrap<S3EatEggsRiddle>("S3EatEggsRiddle", stage_z::kBackDecoration);
    if (riddle) riddle->SetS3ContinuousArrow(arrow);
    auto* platform = AddGroupTrap<S3RisablePlatform>("S3RisablePlatform", stage_z::kTrap);
    auto* bridge = AddGroupTrap<S3PushableBridge>("S3PushableBridge", stage_z::kTrap);
    auto* stones = AddGroupTrap<S3CollapseStone>("S3CollapseStone", stage_z::kTrap);
    auto* skeleton = AddGroupTrap<S3WoodSkeleton>("S3WoodSkeleton", stage_z::kTrap);
    auto* thorns = AddGroupTrap<S3ThornStoneBridge>("S3ThornStoneBridge", stage_z::kTrap);
    const ObjectGroup* rightBridge = RequireGroup("S3HoleRightCollapse");
    if (thorns && rightBridge) thorns->ConfigureRightRupture(*rightBridge);
    auto* arrows = AddGroupTrap<S3ArrowTreasure>("S3ArrowTreasure", stage_z::kTrap);
    auto* throne = AddGroupTrap<S3ThroneTreasure>("S3ThroneTreasure", stage_z::kTrap);
    auto* glowworms = AddGroupTrap<S3Glowworm>("S3Glowworm", stage_z::kTrap);

    routes_.listening = {arrow, riddle, platform, bridge, stones, skeleton, thorns, arrows, throne};
    routes_.beginContact = routes_.listening;
    routes_.beginContact.emplace_back(glowworms);
    routes_.endContact = {riddle};
}

template <class Trap>
Trap* StageThree::AddGroupTrap(const std::string& name, int z) {
    return AddTrap<Trap>(name, name, z);
}

}  // namespace umbrine
