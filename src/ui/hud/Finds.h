#pragma once

#include <string>

/// What the HUD and its panels share in showing the player's finds.
namespace umbrine {

class Armature;

/// Whether any is got.
bool HasAnyTreasure();
bool HasAnyAchievement();
bool HasAnyDiaryPage();

/// The picture of a badge's count: a digit, or one sign for ten and more.
std::string CountPicture(int count);

/// The light behind a treasure of that level; empty for a level that has none.
std::string TreasureLightFrame(int level);

/// The hand that shows where to tap, unseen until it plays `kGuideMovement`. Null if it is missing.
Armature* CreateGuideHand();
inline constexpr const char* kGuideMovement = "hand";

}  // namespace umbrine
