/*
 * Checks which stage and checkpoint Controller chooses when the player continues, selects or
 * passes a stage. The choice is read from g_nextStage and the born point, and the saved progress
 * from the additional data, which the tests also use to set up the starting state.
 */
#include "app/Controller.h"

#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "support/GameTest.h"

namespace umbrine {
namespace {

class ControllerTest : public GameTest {
protected:
    static std::pair<int, int> Next() { return {g_nextStage, Controller::GetBornPoint()}; }
    static int Saved(Additional index) { return GetAdditionalData(index).asInt(); }
};

TEST_F(ControllerTest, PlayContinuesOnlyWithBothStageAndCheckpoint) {
    AlterAdditionalData(Additional::kLastStage, 3);
    Controller::PlayGame();
    // A stage without a checkpoint is not enough, so stage 3 is dropped for 1 and 1.
    EXPECT_EQ(Next(), std::pair(1, 1));
    EXPECT_EQ(Saved(Additional::kLastCheckpoint), 1);
    EXPECT_TRUE(Controller::IsEnterGameFromUI());

    AlterAdditionalData(Additional::kLastCheckpoint, 4);
    Controller::PlayGame();
    EXPECT_EQ(Next(), std::pair(3, 4));
}

TEST_F(ControllerTest, SelectingStartsAFreshRun) {
    AlterAdditionalData(Additional::kRunLostFooting, 2);
    Controller::SelectGame(2, 5);
    EXPECT_EQ(Next(), std::pair(2, 5));
    EXPECT_EQ(Saved(Additional::kRunLostFooting), 0);

    Controller::SelectGame(8, 4);
    // Stage 8 begins at point 1 whatever was selected, yet the run records the selected 4.
    EXPECT_EQ(Next(), std::pair(8, 1));
    EXPECT_EQ(Saved(Additional::kRunStartCheckpoint), 4);
}

TEST_F(ControllerTest, PassingLeadsOnUntilTheLastStage) {
    Controller::SelectGame(7, 6);
    g_curStage = 7;
    EXPECT_TRUE(Controller::AlterGame());
    EXPECT_EQ(Next(), std::pair(8, 1));
    EXPECT_EQ(Saved(Additional::kLastCheckpoint), 1);

    g_curStage = 8;
    EXPECT_FALSE(Controller::AlterGame());
    EXPECT_EQ(Next(), std::pair(8, 1));
    // Passing stage 8 stores 9, one beyond the last stage, while the next stage stays at 8.
    EXPECT_EQ(Saved(Additional::kHighestStage), 9);
}

}  // namespace
}  // namespace umbrine
