/*
 * Counts the player's deaths, marks the entry checkpoint of the next stage as reached and awards
 * achievements. Awards come by two paths: updateAchievementData() walks the achievement records
 * and asks IsEarned() about each one not yet got, while the completeness check compares the map
 * with goals that the constructor read from the stage. Both end in AwardIfNew(), which records the
 * award before it shows the pop-up, so repeated calls do not award twice.
 */
#include "scene/StageAchievements.h"

#include "engine/actions/Actions.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Shape.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/Treasures.h"
#include "scene/BaseScene.h"
#include "ui/hud/GameLayer.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

using enum AchievementId;

constexpr float kAnnounceDelaySeconds = 3.f;
constexpr float kFiveHoursInSeconds = 18000.f;
constexpr GameStageId kDarkBridgeStage = 6;
constexpr int kStage2FragmentIds[] = {2, 3, 4, 5, 6, 7};
constexpr int kStage1RareTreasureId = 65;  // the other stages' follow it

constexpr std::pair<AchievementId, TrapFlag> kPuzzleAchievements[] = {
    {kRunePlatformRisen, TrapFlag::kRunePlatformRisen},
    {kChannelsSolved, TrapFlag::kChannelsSolved},
    {kThirdRoomSolved, TrapFlag::kThirdRoomSolved},
    {kPairedBoxesSolved, TrapFlag::kPairedBoxesSolved},
    {kCodeGrooveOpen, TrapFlag::kCodeGrooveOpen},
    {kTwoBoxesDropped, TrapFlag::kTwoBoxesDropped},
    {kFogEscaped, TrapFlag::kFogEscaped},
};

/// An achievement and the count that earns it.
using Threshold = std::pair<AchievementId, int>;

constexpr Threshold kTreasureCounts[] = {
    {kTreasures16, 16}, {kTreasures36, 36}, {kTreasures56, 56}};
// The order must fall, since the caller stops at the first count that is reached. With 9 rooms
// open, 16 and 12 fail and 8 is awarded; in rising order the search would stop at 4.
constexpr Threshold kSecretRoomCountsFalling[] = {
    {kSecretRooms16, 16}, {kSecretRooms12, 12}, {kSecretRooms8, 8}, {kSecretRooms4, 4}};

/// The treasure that alone earns the achievement, if there is one.
std::optional<int> RareTreasureOf(AchievementId id) {
    if (id < kStage1RareTreasure) return std::nullopt;
    // Relies on the rare treasure achievements being declared one after another in stage order.
    // The one two places after kStage1RareTreasure gives index 2 and so treasure 67.
    const int index = static_cast<int>(id) - static_cast<int>(kStage1RareTreasure);
    if (index >= kStageCount) return std::nullopt;
    return kStage1RareTreasureId + index;
}

/// After most awards the others wait for the next second.
bool LetsOthersFollow(AchievementId id) {
    return id == kStage2Fragments || id == kRunePlatformRisen || id == kChannelsSolved;
}

void CountOneMore(Additional counter) {
    AlterAdditionalData(counter, CountOf(GetAdditionalData(counter)) + 1);
}

}  // namespace

StageAchievements::StageAchievements(BaseScene& scene) : scene_(scene) {
    // Without this object group both goals keep their -1 and the completeness achievement is not
    // awarded.
    if (const ObjectGroup* goals = scene.FindGroup("achivement_data")) {
        completenessGoal_ = goals->properties().GetInt("_completeness");
        treasureGoal_ = goals->properties().GetInt("_treasureCount");
    }
}

void StageAchievements::AddDeadTimes() {
    ++g_deadCount;
    writeDataToFile();
}

void StageAchievements::processDeadType(RoleDeadType type) {
    if (IsCountedDeadType(type)) CountOneMore(RunDeathsBy(type));
    CountOneMore(Additional::kRunDeaths);
}

void StageAchievements::StageWillPass() const {
    const GameStageId next = scene_.GetStage() + 1;
    // Passing the last stage marks nothing, because next then lies beyond kLastStage.
    if (next <= kLastStage) {
        const GameSaveId entry = next == kLastStage ? kLastStageMenuCheckpoint : kFirstCheckpoint;
        AlterAdditionalData(CheckpointReached(next, entry), true);
    }
    if (GameLayer::InstanceIsExit()) GameLayer::getInstance()->CloseAllLayerAndDisableUI();
}

void StageAchievements::updateAchievementData() {
    for (const auto& [id, record] : g_AchievementData.records) {
        if (record.got || !IsEarned(id)) continue;
        const bool forTreasure = id == kStage2Fragments || RareTreasureOf(id);
        AwardIfNew(id, forTreasure ? Announce::kAfterDelay : Announce::kAtOnce);
        // The award is recorded by now, so the next call skips this one and goes on to whatever
        // else has been earned.
        if (!LetsOthersFollow(id)) return;
    }
}

bool StageAchievements::IsEarned(AchievementId id) const {
    for (const auto& [achievement, flag] : kPuzzleAchievements) {
        // An id found in this table is settled here, true or false, and the checks below are not
        // tried.
        if (achievement == id) return g_TrapVector[flag];
    }
    for (const auto& [achievement, count] : kTreasureCounts) {
        if (achievement == id) return GetisGetTreasureCount() >= count;
    }
    if (const auto treasure = RareTreasureOf(id)) return GetTreasureDataByID_Is_Got(*treasure);

    switch (id) {
        case kStage2Fragments:
            return std::ranges::all_of(kStage2FragmentIds, GetTreasureDataByID_Is_Got);
        case kBridgeCrossedInTheDark:
            return scene_.GetStage() == kDarkBridgeStage && scene_.IsReplay() &&
                   GetAdditionalData(Additional::kRunLostFooting).asInt() < 1 &&
                   g_TrapVector[TrapFlag::kBridgeCrossedInTheDark];
        case kFiveHoursPlayed:
            return g_totalGameTime >= kFiveHoursInSeconds;
        case kAllTreasures:
            return TreasureIsAllGot();
        default:
            // Stage completion and secret rooms, for example, are handled by
            // updateAchievementDataForCompletenessAndTreasureCount().
            return false;  // awarded elsewhere
    }
}

void StageAchievements::updateAchievementDataForCompletenessAndTreasureCount(Announce announce) {
    MapLayer* map = MapLayer::getInstance();
    // The sign test has to be there: with both goals at -1 the other comparisons would hold for
    // any count from zero up.
    if (completenessGoal_ >= 0 && TreasureDataBelongToThisStageCount() >= treasureGoal_ &&
        map->getCompleteness() >= completenessGoal_) {
        AwardIfNew(StageCompleteAchievement(scene_.GetStage()), announce);
    }
    for (const auto& [achievement, count] : kSecretRoomCountsFalling) {
        if (map->getOpenSecretRoomCount() >= count) return AwardIfNew(achievement, announce);
    }
}

void StageAchievements::AwardIfNew(AchievementId id, Announce announce) {
    if (GetAchievementDataByIDIsGot(id)) return;
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(id);

    // The delayed pop-up runs three seconds later, when the HUD may be gone, so it is held weakly
    // and tested at the time of showing.
    const Weak<GameLayer> hud = scene_.GetHud();
    const auto show = [hud, picture = GetAchievementDataByID(id)->picture] {
        if (hud) hud->showAchievement(picture);
    };
    if (announce == Announce::kAtOnce) {
        show();
    } else {
        scene_.runAction(act::after(kAnnounceDelaySeconds, show));
    }
}

}  // namespace umbrine
