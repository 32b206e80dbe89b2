#pragma once

#include <array>
#include <cstddef>

namespace umbrine {

/// A step of puzzle progress. Maps name these by number, to gate treasures, hints and diary pages.
enum class TrapFlag {
    // Stage 1
    kGearTreasureRevealed = 0,
    kFinalButtonPressed = 27,
    // Stage 2
    kSlidingStoneStarted = 14,
    // Stage 3
    kArrowTreasureReachable = 2,
    kEggDoorOpened = 3,
    kThroneTreasureReachable = 4,
    kEggArrowsRunning = 16,
    kEggDoorClosed = 17,
    kRunesOpen = 23,
    kRunePlatformRisen = 24,
    // Stage 4
    kChannelTreasureReachable = 5,
    kSecondPumpRunning = 18,
    kChannelsSolved = 19,
    kWaterPlatformDown = 20,  ///< Set at the start.
    kWaterPlatformRising = 21,
    // Stage 5
    kThirdRoomSolved = 38,
    // Stage 6
    kPairedBoxesSolved = 9,
    kBridgeColumnRaised = 28,
    kLaserPlatformLowered = 30,
    kBridgeCrossedInTheDark = 41,
    // Stage 7
    kCodeGrooveOpen = 12,
    kTwoBoxesDropped = 26,
    kShakingDoorOpen = 31,
    kBatteryPoppedUp = 32,
    kLaserGrooveShut = 33,  ///< Set at the start.
    kCodeGrooveShut = 34,   ///< Set at the start.
    kCodeShown = 40,
    // Stage 8
    kFogEscaped = 39,

    kAlways = 42,  ///< Set at the start and never cleared.
};

/// The puzzle progress since the saves were loaded. It is not saved itself.
class TrapFlags {
public:
    static constexpr int kCount = 43;

    bool& operator[](TrapFlag flag) { return slots_[static_cast<std::size_t>(flag)]; }
    bool operator[](TrapFlag flag) const { return slots_[static_cast<std::size_t>(flag)]; }

    /// For a number that comes from a map: false when there is no such slot.
    bool IsSet(int slot) const { return slot >= 0 && slot < kCount && slots_[slot]; }

private:
    std::array<bool, kCount> slots_{};
};

extern TrapFlags g_TrapVector;

/// Puts every flag back to its value at the start.
void initTrapData();

}  // namespace umbrine
