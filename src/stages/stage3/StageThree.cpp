/*
 * Builds the stage in a fixed order: the base scene and the dog, then the traps, then the lists
 * that say which trap is told of frames and contacts. Traps that depend on one another are linked
 * as they are added.
 */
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
    // If either step fails, init stops before a trap is made.
    if (!Init(kStage) || !CreateDog()) return false;
    CreateTraps();
    Finished();
    return true;
}

void StageThree::CreateTraps() {
    // The arrow trap comes before the riddle, which is handed a pointer to it.
    auto* arrow = AddTrap<S3ContinuousArrow>("S3ContinuousArrow");
    auto* riddle = AddTrap<S3EatEggsRiddle>("S3EatEggsRiddle", stage_z::kBackDecoration);
    if (riddle) riddle->SetS3ContinuousArrow(arrow);
    auto* platform = AddTrap<S3RisablePlatform>("S3RisablePlatform");
    auto* bridge = AddTrap<S3PushableBridge>("S3PushableBridge");
    auto* stones = AddTrap<S3CollapseStone>("S3CollapseStone");
    auto* skeleton = AddTrap<S3WoodSkeleton>("S3WoodSkeleton");
    auto* thorns = AddTrap<S3ThornStoneBridge>("S3ThornStoneBridge");
    const ObjectGroup* rightBridge = RequireGroup("S3HoleRightCollapse");
    // The thorn bridge draws on two groups, and its right half is set up only if both are there.
    if (thorns && rightBridge) thorns->ConfigureRightRupture(*rightBridge);
    auto* arrows = AddTrap<S3ArrowTreasure>("S3ArrowTreasure");
    auto* throne = AddTrap<S3ThroneTreasure>("S3ThroneTreasure");
    auto* glowworms = AddTrap<S3Glowworm>("S3Glowworm");

    // The glowworms are told of beginning contacts but get no frame updates from this list; only
    // the riddle hears contacts end.
    routes_.listening = {arrow, riddle, platform, bridge, stones, skeleton, thorns, arrows, throne};
    routes_.beginContact = routes_.listening;
    routes_.beginContact.emplace_back(glowworms);
    routes_.endContact = {riddle};
}

}  // namespace umbrine
