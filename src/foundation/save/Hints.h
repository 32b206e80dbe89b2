#pragma once

#include <string>
#include <vector>

#include "foundation/save/VersionedTable.h"

namespace umbrine {

/// The hints that code asks for by number. All others are named only by the maps.
enum class HintId {
    kBoxLockedOnColumn = 204,
    kWhiteTurtle = 207,
    kRunesOpen = 316,
    kWaterPlatformRising = 405,
    kLeverDoorNeedsWater = 415,
    kRoofFalling = 623,
    kRoofFallingCaption = 624,
    kDogRunsOff = 625,
    kDogLostCaption = 626,
    kCodeEntered = 715,
    kFragmentsMissing = 811,
    kBlackHoleOpens = 812,
};

/// The hint shown for a message that names none.
inline constexpr const char* kFallbackHintKey = "001";

/// One hint bubble.
struct BubbleRecord {
    int id = 0;
    std::string topic;  ///< Only carried.
    bool shown = false;
    std::vector<std::string> texts;  ///< By language number.

    /// The text in the current language; empty when there is none.
    std::string Text() const;
};

/// Keyed by processIDToStr.
extern VersionedTable<std::string, BubbleRecord> g_BubbleData;

void LinkBubbleData();
void writeBubbleDataToFile();

/// The key of a hint: its id in decimal, two-digit ids behind a "0".
std::string processIDToStr(int id);

/// Null when the table has no such hint.
BubbleRecord* FindBubble(int id);

/// The hint's text in the current language; empty when there is none.
std::string GetStringFromBubbleDataByID(int id);

inline BubbleRecord* FindBubble(HintId id) { return FindBubble(static_cast<int>(id)); }
inline std::string GetStringFromBubbleDataByID(HintId id) {
    return GetStringFromBubbleDataByID(static_cast<int>(id));
}

}  // namespace umbrine
