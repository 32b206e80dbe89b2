/*
 * Saves checkpoints while files cannot grow, then again once they can, and compares the game's
 * memory with what its files hold. A limit on file size plays the full disk: a write past it
 * fails, provided that SIGXFSZ, which by default ends the process, is ignored.
 */
#include <sys/resource.h>

#include <csignal>

#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveFiles.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

/// Chapter 1 on a disk that fills up and is then given room again.
class FullDiskTest : public StageTest {
protected:
    FullDiskTest() {
        log::setSink([](auto...) {});  // nothing may print while files cannot grow
        SaveFile::SetFailureNotice([this](const std::string&) { ++told_; });
        HideBackgrounds(1);
    }
    // The limit belongs to the whole process and the notice captures this fixture, so neither may
    // outlive the test.
    ~FullDiskTest() override {
        SetDiskFull(false);
        SaveFile::SetFailureNotice({});
    }

    void SetDiskFull(bool full) {
        // Read once, before the limit is first lowered. A later read could take 16 bytes for the
        // roomy value.
        static const rlimit roomy = [] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            return limit;
        }();
        static const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes. Lowering the hard one could not be undone without
        // privileges.
        const rlimit limit{full ? 16 : roomy.rlim_cur, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!full) std::signal(SIGXFSZ, handler);
    }

    // Gives -1 if no save can be read.
    static int SavedCheckpoint() {
        const std::optional<ValueVector> saved = ReadSavedAdditionalData();
        if (!saved) return -1;
        return valueAt(*saved, static_cast<size_t>(Additional::kLastCheckpoint)).asInt();
    }

    // Watches the value in memory, so it succeeds even when the save fails.
    bool ReachCheckpoint(int point) const {
        PlaceBoyAt("checkpoint" + std::to_string(point));
        return StepUntil(
            [&] { return GetAdditionalData(Additional::kLastCheckpoint).asInt() == point; });
    }

    int told_ = 0;
};

TEST_F(FullDiskTest, ThePlayerIsToldAndTheLastGoodSaveIsKeptUntilThereIsRoomAgain) {
    ASSERT_TRUE(StartChapter(1, 1));
    ASSERT_EQ(SavedCheckpoint(), 1);

    SetDiskFull(true);
    const bool reached = ReachCheckpoint(2);
    // Room comes back before the assertions, so that a failure can be written out.
    SetDiskFull(false);
    ASSERT_TRUE(reached);
    const int told = told_;
    EXPECT_GE(told, 1) << "once for each file that failed";
    EXPECT_EQ(SavedCheckpoint(), 1);

    ASSERT_TRUE(ReachCheckpoint(3));
    EXPECT_EQ(SavedCheckpoint(), 3);
    EXPECT_EQ(told_, told);
    // Forgetting the loaded data first makes the last two checks depend on the files.
    ClearLoadedData();
    LoadAllData();
    EXPECT_EQ(GetAdditionalData(Additional::kLastCheckpoint).asInt(), 3);
    EXPECT_TRUE(GetAdditionalData(CheckpointReached(1, 3)).asBool());
}

}  // namespace
}  // namespace umbrine
