/*
 * Checks that the loading scene works through the resource lists of a stage and the common list,
 * and what it keeps or releases on the next load. The fixture writes small armatures, a sound and
 * the lists into the data folder, so loading can be followed frame by frame through
 * ArmatureDataManager and the log. Each load starts with Begin, which sets the stage before the
 * scene is made.
 */
#include "app/LoadScene.h"

#include <fmt/format.h>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/files/Plist.h"
#include "support/GameTest.h"
#include "support/Tone.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

/// No stage has these numbers, so their loads create nothing.
constexpr GameStageId kOne = 21;
constexpr GameStageId kOther = 22;

class LoadSceneTest : public GameTest {
protected:
    LoadSceneTest() {
        for (const char* name : {"own", "shared", "common", "next"}) {
            // The doubled braces are fmt's escape for single ones; for "own" the file reads
            // {"armatures": {"own": {"bones": []}}}.
            data_.Write(fmt::format("{}.ExportJson", name),
                        fmt::format(R"({{"armatures": {{"{}": {{"bones": []}}}}}})", name));
        }
        data_.Write("drip.ogg", ToneOgg(0.1));
        // A sound is listed without its extension, and x.tmx names a file that the fixture does
        // not write. The order counts, since the first test checks what is loaded after each step.
        List("stage_21", {"own.ExportJson", "shared.ExportJson", "drip", "x.tmx"});
        List("stage_22", {"next.ExportJson", "shared.ExportJson"});
        List("common", {"common.ExportJson"});
    }

    void List(const std::string& name, const ValueVector& resources) {
        writePlist(data_.path() + "ResourseData/gameResourse_" + name + ".plist", resources);
    }

    static void Begin(GameStageId stage) {
        Controller::SetGameStage(stage);
        Run(LoadScene::createScene());
    }

    static bool Loaded(const std::string& name) {
        return ArmatureDataManager::find(name) != nullptr;
    }
};

TEST_F(LoadSceneTest, LoadsOneResourceAFrameAndReleasesWhatIsNoLongerListed) {
    Controller::SetAsyAccountPlatform(2);
    Begin(kOne);
    EXPECT_EQ(Controller::GetAsyAccountPlatform(), 0);
    // The frame in which the scene appears already loads the first entry, and no more than that
    // one.
    EXPECT_TRUE(Loaded("own"));
    EXPECT_FALSE(Loaded("shared"));
    // Three steps take the other three entries of the stage's list; the common list comes after
    // them.
    Step(3);
    EXPECT_EQ(Logged("loading audio resource: drip.ogg"), 1);
    EXPECT_FALSE(Loaded("common"));
    Step(10);
    EXPECT_TRUE(Loaded("common"));
    EXPECT_EQ(Logged("release resource"), 0);
    EXPECT_TRUE(Showing<LoadScene>());

    Begin(kOther);
    EXPECT_FALSE(Loaded("own"));
    // One frame is enough because just "next" is new; the other two were kept from the load
    // before.
    EXPECT_TRUE(Loaded("next") && Loaded("shared") && Loaded("common"));
    EXPECT_EQ(Logged("full file name: drip.ogg"), 1);
    Run();
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kStage);
}

TEST_F(LoadSceneTest, AChapterWhoseSceneCannotBeMadeLeadsHome) {
    // Its loading list is empty: without the boy's armature the scene fails to start.
    List(fmt::format("stage_{}", kFirstStage), {});
    Begin(kFirstStage);
    // One step is not enough to leave: the failure shows in the log and the home scene follows
    // with the second.
    Step();
    EXPECT_TRUE(Showing<LoadScene>());
    Step();
    EXPECT_TRUE(Showing<HomeScene>());
    EXPECT_EQ(Logged(fmt::format("stage {} cannot be played", kFirstStage)), 1);
}

}  // namespace
}  // namespace umbrine
