/*
 * Answers whether the save holds finds of each kind, and picks the pictures and the guide hand
 * that present them.
 */
#include "ui/hud/Finds.h"

#include <fmt/core.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Treasures.h"

namespace umbrine {

bool HasAnyTreasure() { return GetisGetTreasureCount() > 0; }

bool HasAnyAchievement() {
    return std::ranges::any_of(g_AchievementDataForSort, &AchievementRecord::got);
}

bool HasAnyDiaryPage() {
    return std::ranges::any_of(g_ScriptData.records,
                               [](const auto& page) { return page.second.got; });
}

std::string CountPicture(int count) {
    constexpr int kLargestDigit = 9;
    // A count of 7 gives "GameScene/Number/7.png"; 10 or 12 gives the n.png sign.
    if (count > kLargestDigit) return "GameScene/Number/n.png";
    return fmt::format("GameScene/Number/{}.png", count);
}

std::string TreasureLightFrame(int level) {
    constexpr const char* kFrames[kTreasureLevelCount] = {"light_0.png", "light.png", "light_1.png",
                                                          "light_2.png"};
    // The range test guards the array: -1 or kTreasureLevelCount gives an empty name, while 0
    // gives "light_0.png".
    return level >= 0 && level < kTreasureLevelCount ? kFrames[level] : "";
}

Armature* CreateGuideHand() {
    // The file is registered before create, which looks the armature up by name.
    ArmatureDataManager::addFile("course/shouzhidianji3.ExportJson");
    Armature* hand = Armature::create("shouzhidianji3");
    if (hand) hand->setName("guideHand");
    return hand;
}

}  // namespace umbrine
