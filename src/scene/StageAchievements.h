#pragma once

#include "foundation/Identify.h"
#include "foundation/save/Achievements.h"

namespace umbrine {

class BaseScene;

/// When the pop-up of an achievement comes. The delay lets a treasure's own pop-up go first.
enum class Announce { kAtOnce, kAfterDelay };

/// The player's statistics while a stage runs: deaths, achievements and the passing of the stage.
class StageAchievements {
public:
    explicit StageAchievements(BaseScene& scene);

    static void AddDeadTimes();
    static void processDeadType(RoleDeadType type);
    void StageWillPass() const;

    /// Awards what has become true. Called once a second.
    void updateAchievementData();
    /// Awards the achievements for the stage's rooms and treasures, and for secret rooms.
    void updateAchievementDataForCompletenessAndTreasureCount(Announce announce);

private:
    bool IsEarned(AchievementId id) const;
    void AwardIfNew(AchievementId id, Announce announce);

    BaseScene& scene_;
    /// Per cent of the small map; negative when the stage has no such achievement.
    int completenessGoal_ = -1;
    int treasureGoal_ = -1;
};

}  // namespace umbrine
