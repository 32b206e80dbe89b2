/*
 * Launches the game with one resource damaged and checks that a player can still get somewhere.
 * WayOnTest goes through the title twice, first logged out and then as a guest who continues a
 * saved chapter; DamagedListTest goes straight to the loading scene. The cases run in child
 * processes, where a missed goal ends in _exit with a code that tells how far the case came.
 */
#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/GameApplication.h"
#include "app/LoadScene.h"
#include "foundation/save/AdditionalData.h"
#include "robustness/DamagedInputTest.h"
#include "scene/revive/Reviver.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

/// A resource that the way to play depends on, damaged: the game still reaches the title, and a
/// chapter still gives the boy control.
class WayOnTest : public DamagedInputTest, public ::testing::WithParamInterface<std::string> {
protected:
    static constexpr float kPatienceSeconds = 40.f;
    // Stands in for the opening film with two movements of 30 frames, so that little of the
    // patience goes on watching it.
    static constexpr const char* kShortFilm = R"({"armatures": {"OpenAnimation": {
        "bones": [], "movements": [{"name": "en", "frames": 30}, {"name": "cn", "frames": 30}]}}})";

    // The first entry is the whole resource, which shows that the route works without damage. The
    // others are an empty file, one cut in half, and two well-formed lists with the wrong content.
    std::vector<std::string> Damages() const {
        const std::string whole = Shadow(GetParam());
        return {whole, "", whole.substr(0, whole.size() / 2), "<plist><array/></plist>",
                "<plist><dict><key>frames</key><string/></dict></plist>"};
    }

    /// Whether the title comes, and offers that button to tap once it has faded in.
    static bool ReachesTitleWith(const std::string& button) {
        if (SecondsUntilShowing<HomeScene>(kPatienceSeconds) < 0) return false;
        return StepUntil(
            [&] {
                // Looked up again on each try, since the button may not exist yet. A button that
                // is still fading in does not count.
                const Node* found = Find(button);
                return found && found->isShown() && found->getOpacity() == kOpaque;
            },
            kPatienceSeconds);
    }

    static bool BoyHasControl() {
        // There may be no current scene while one gives way to the next.
        const BaseScene* scene = BaseScene::Current();
        return scene && scene->GetBoy()->IsActive() && scene->GetBoy()->IsControl() &&
               !scene->GetReviver()->IsReviving();
    }

    GameApplication application_;
};

TEST_P(WayOnTest, TheTitleLeadsIntoAChapterThatGivesControl) {
    const std::vector<std::string> damages = Damages();
    ForEachCase(
        std::ssize(damages),
        [&](int run) {
            director().reset();  // the case before left its scenes
            data_.Write(GetParam(), damages[run]);
            // Written again for each case, before the launch that plays it.
            data_.Write("Animation/OpenAnimation.ExportJson", kShortFilm);
            // A saved place in chapter 1 gives the second launch something to continue.
            AlterAdditionalData(Additional::kLastStage, 1);
            AlterAdditionalData(Additional::kLastCheckpoint, 1);
            SdkAgency::GetInstance()->GetCurrentUserState()->SetLoginState(LoginState::kNone);
            application_.onLaunch();
            // Ends the child at once, without the cleanup that belongs to the parent. Code 3 means
            // no title for a logged-out player, 4 none for a guest, and 5 a chapter that gave no
            // control.
            if (!ReachesTitleWith("Guest")) _exit(3);

            director().reset();
            SdkAgency::GetInstance()->GetCurrentUserState()->SetLoginState(LoginState::kGuest);
            application_.onLaunch();
            if (!ReachesTitleWith("Continue")) _exit(4);
            TapNode(*Find("Continue"));
            if (!StepUntil(BoyHasControl, kPatienceSeconds)) _exit(5);
        },
        [&](int run) {
            // Forty characters tell the damages apart without printing a whole resource.
            return fmt::format("{} as \"{}\"", GetParam(), damages[run].substr(0, 40));
        });
}

/// A loading list damaged at random: the chapter comes and gives control, or the home scene does.
class DamagedListTest : public WayOnTest {};

TEST_P(DamagedListTest, LeadsIntoTheChapterOrHome) {
    HideBackgrounds(1);
    ForEachMutation(Shadow(GetParam()), [&](const std::string& text, int) {
        director().reset();  // the case before left its scenes
        data_.Write(GetParam(), text);
        // The chapter must be chosen before the loading scene is made, as createScene is not told
        // which one to load.
        Controller::SelectGame(1, 1);
        Run(LoadScene::createScene());
        // A damaged list may make the chapter impossible to load, so landing on the home scene is
        // as good a result.
        const bool wayOn =
            StepUntil([] { return BoyHasControl() || Showing<HomeScene>(); }, kPatienceSeconds);
        if (!wayOn) _exit(3);
    });
}

// Deriving from WayOnTest shares its helpers but not its TEST_P, so these lists run through the
// random damage alone.
INSTANTIATE_TEST_SUITE_P(List, DamagedListTest,
                         ::testing::Values("ResourseData/gameResourse_common.plist",
                                           "ResourseData/gameResourse_stage_1.plist"));

INSTANTIATE_TEST_SUITE_P(Resource, WayOnTest,
                         ::testing::Values("international/0/UIText.plist",
                                           "international/0/ChapterWords.plist",
                                           "UIScene/Loginlayer/LoginLayerAtlas.plist"));

}  // namespace
}  // namespace umbrine
