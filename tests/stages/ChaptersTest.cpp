#include <gmock/gmock.h>

#include "app/StageFactories.h"
#include "engine/files/FileUtils.h"
#include "scene/revive/Reviver.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

std::vector<GameStageId> PlayableStages() {
    std::vector<GameStageId> stages;
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        if (FindStageFactory(stage)) stages.push_back(stage);
    }
    return stages;
}

/// What must hold between each chapter's map and its code, which the bake cannot see.
class ChaptersTest : public StageTest, public testing::WithParamInterface<GameStageId> {};

TEST_P(ChaptersTest, ItsLoadingListBringsAllThatItIsBuiltFrom) {
    StartChapter(GetParam(), kFirstCheckpoint);
    EXPECT_THAT(FileUtils::badResources(), testing::IsEmpty());
}

// The reviver passes over a name that it cannot find in silence.
TEST_P(ChaptersTest, ItsCheckpointsNameOnlyTrapsThatAreThere) {
    StartChapter(GetParam(), kFirstCheckpoint);
    for (const Checkpoint& point : scene().GetReviver()->GetCheckpoints()) {
        for (const auto* list :
             {&point.refers, &point.strike, &point.uiStrike, &point.fileStrike}) {
            for (const TrapReference& trap : *list) {
                EXPECT_TRUE(scene().FindTrap(trap.path))
                    << trap.path << " at checkpoint " << point.number;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ChaptersTest, testing::ValuesIn(PlayableStages()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace umbrine
