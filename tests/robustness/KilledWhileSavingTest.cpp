/*
 * Kills a saving child process at random moments, 200 times over, and loads its files after each
 * kill. The child reports its last finished step through shared memory, and the parent checks that
 * everything up to that step is there. Each new child carries on from the data its parent has just
 * loaded.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/Random.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "support/GameTest.h"

namespace umbrine {
namespace {

constexpr int kKills = 200;
constexpr int kLongestLifeMicroseconds = 20000;
constexpr int kAchievements = 44;

int TreasureOf(int step) { return 1 + step % kWholeTreasureId; }
// Ids start at 1 and wrap round: step 43 gives 44, and step 44 gives 1.
AchievementId AchievementOf(int step) { return AchievementId{1 + step % kAchievements}; }

/// Gains and saves one thing in each table, over and over, and tells how far it has saved.
[[noreturn]] void SaveForEver(std::atomic<int>& saved) {
    for (int step = saved + 1;; ++step) {
        g_deadCount = step;
        writeDataToFile();
        AlterAdditionalData(RunDeathsBy(RoleDeadType{}), step);
        WriterTreasureIsGetTureByID(TreasureOf(step));
        WriteNewTreasureDatatoFile();
        WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementOf(step));
        // Set after the writes, so a kill can leave the files one step ahead of this number but
        // not behind it. That is why the parent compares with ASSERT_GE.
        saved = step;
    }
}

using KilledWhileSavingTest = GameTest;

TEST_F(KilledWhileSavingTest, TheNextLaunchFindsAllThatWasSaved) {
    // Ordinary memory is copied by fork, so the child's progress needs a shared mapping to reach
    // the parent.
    auto& saved = *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
    for (int kills = 0; kills < kKills; ++kills) {
        const int before = saved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(saved);
        // Waits for one finished step, so that the child is well into its saving. A result of 0
        // means that it still runs; if it has crashed, the test fails here and does not wait for
        // ever.
        for (; saved == before; usleep(100)) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
        usleep(random::between(0, kLongestLifeMicroseconds));
        kill(child, SIGKILL);
        // Once the child is reaped, it can write nothing more while the files are loaded.
        waitpid(child, nullptr, 0);

        LoadAllData();
        ASSERT_GE(g_deadCount, saved);
        ASSERT_GE(GetAdditionalData(RunDeathsBy(RoleDeadType{})).asInt(), saved);
        // Ids repeat, so the latest steps are enough to cover each treasure. Step 0 is skipped
        // because the child starts at 1.
        for (int step = std::max(1, saved - kWholeTreasureId); step <= saved; ++step) {
            ASSERT_TRUE(GetTreasureDataByID_Is_Got(TreasureOf(step)));
            ASSERT_TRUE(GetAchievementDataByIDIsGot(AchievementOf(step)));
        }
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

}  // namespace
}  // namespace umbrine
