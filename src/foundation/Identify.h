#pragma once

#include <cstdint>

namespace umbrine {

/// The kind of a physics body. From 20 on, a kind belongs to the trap that sets it, and traps of
/// different stages may share a number.
enum class UniquenessIdentify : std::int32_t {
    kNone = 0,
    kRoad = 1,
    kBoy = 2,
    kDog = 3,
    kDogBlock = 5,
    kBox = 6,
    kLadder = 7,
    kTreadPlate = 8,
    kDeathArea = 9,
    kBoxBlock = 10,
    kBasket = 11,
    kWater = 12,
    kDuckweedBlock = 13,
    kTutorialDog = 14,
    kTutorialTreasure = 15,
    kTutorialDogCall = 16,
    kSwitchSide = 17,
    kKillingSurface = 18,
    kStopTrigger = 19,

    kArrow = 20,
    kSpike = 21,
    kFinalStone1 = 23,
    kFinalStone2 = 24,
    kFinalStone3 = 25,
    kTrapSensor = 26,
    kColumnTrigger1 = 26,
    kColumnTrigger2 = 27,
    kColumnTrigger3 = 28,
    kColumnTrigger4 = 29,
    kDragonZone1 = 30,
    kDragonZone2 = 31,
    kThreeBoxSensor1 = 32,
    kThreeBoxSensor2 = 33,
    kThreeBoxSensor3 = 34,
    kThreeBoxSensor4 = 35,
    kThreeBoxSensor5 = 36,
    kThreeBoxSensor6 = 37,
    kSlidingStoneStart = 38,
    kSlidingStoneStop = 39,
    kSeesawTrigger1 = 40,
    kSeesawTrigger2 = 41,
    kSeesawTrigger3 = 42,
    kLeverDoorTrigger = 40,
    kBlowerTrigger = 40,
    kConeTrigger = 43,
    kCone = 44,
    kDustTrigger = 45,
    kBirdTrigger = 1000,
};

/// The kind `offset` places after `first`, for traps that number a row of sensors.
constexpr UniquenessIdentify NthIdentify(UniquenessIdentify first, int offset) {
    return static_cast<UniquenessIdentify>(static_cast<int>(first) + offset);
}

/// The kind of a fixture.
enum class FixtureIdentify : std::int32_t {
    kNone = 0,
    kSlipperyRoad = 1,
    kRoad = 2,
    kRollingStone = 4,  ///< Kills the boy when it is fast.
};

/// The tags of a stage scene's main children.
enum class ComponentIdentify {
    kFarBackground = 0,
    kMiddleBackground = 1,
    kNearBackground = 2,
    kMiddleMap = 3,
    kBoy = 4,
    kDog = 5,
    kReviver = 6,
    kSceneAlter = 6,
};

/// How the boy died, as the statistics count it.
enum class RoleDeadType : std::int32_t {
    kNone = -1,
    kCrushed = 0,
    kShot = 1,
    kDrowned = 2,
    kScraped = 3,
    kLostFooting = 4,
};

inline constexpr int kDeadTypeCount = 5;

/// Whether the statistics have a counter for the type.
constexpr bool IsCountedDeadType(RoleDeadType type) {
    return type >= RoleDeadType::kCrushed && type <= RoleDeadType::kLostFooting;
}

}  // namespace umbrine
