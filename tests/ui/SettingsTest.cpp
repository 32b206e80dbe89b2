/*
 * Works the settings panel over the real title, for a guest who has reached checkpoint 3 of stage
 * 2: sound, control scheme, replayed memories and the reset of the account. Most tests tap a label
 * by its text key and then count the layers on screen, so a panel that fails to open or close
 * shows up as a wrong count. The reset tests also look at the save data and at the guest's files.
 */
#include <filesystem>

#include "app/GameApplication.h"
#include "engine/files/UserDefault.h"
#include "engine/render/SpriteFrame.h"
#include "foundation/AnimationScene.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Treasures.h"
#include "scene/controls/OperationChooseLayer.h"
#include "support/Tone.h"
#include "ui/MenuSounds.h"
#include "ui/MenuTest.h"
#include "ui/settings/MemoryChapterContent.h"
#include "ui/settings/MemoryLayer.h"
#include "ui/settings/OperationTipsLayer.h"
#include "ui/settings/SettingLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

// Free of buttons, so a tap here dismisses tips and messages without choosing anything.
constexpr Vec2 kNowhere{900, 500};

class SettingsTest : public MenuTest {
protected:
    SettingsTest() {
        data_.Write("sound/Mbjyy01.ogg", ToneOgg(0.2));
        agency().LoginWithTourist();
        AlterAdditionalData(Additional::kHighestStage, 2);
        AlterAdditionalData(Additional::kLastStage, 2);
        AlterAdditionalData(Additional::kLastCheckpoint, 3);
        // The home scene is built from the login and progress stored above, so it has to come
        // last.
        OpenTitle();
        TapOn("Settings");
    }

    static void ConfirmReset() {
        TapOn("SettingLayer_ClickToReset");
        TapOn("SettingLayer_ResetConfim");
    }
};

TEST_F(SettingsTest, TheSoundSwitchPausesTheMusicAndIgnoresAHastySecondTap) {
    TapOn("SettingLayer_SoundOff");
    // Comes right after the first tap and must be ignored, so the music stays silent; 0.3 seconds
    // later the same tap works.
    TapOn("SettingLayer_SoundOn");
    EXPECT_FALSE(Audio3D::IsAudioPlaying(menu_sound::kHomeMusic));
    const int music = Audio3D::GetAudioId(menu_sound::kHomeMusic);

    StepSeconds(0.3f);
    TapOn("SettingLayer_SoundOn");
    EXPECT_TRUE(Audio3D::IsAudioPlaying(menu_sound::kHomeMusic));
    // The same id means that the music was paused and resumed, not started anew.
    EXPECT_EQ(Audio3D::GetAudioId(menu_sound::kHomeMusic), music);
}

TEST_F(SettingsTest, SoundStaysOffAfterARestart) {
    TapOn("SettingLayer_SoundOff");
    // Turns the sound on in memory, so that the false read after the launch can only come from
    // what the tap stored.
    SettingLayer::SetSoundToggle(true);
    GameApplication().onLaunch();
    EXPECT_FALSE(SettingLayer::GetSoundToggle());
}

TEST_F(SettingsTest, OnlyAChangeOfSchemeIsStoredAndExplained) {
    TapOn("SettingLayer_Layer_TouchChoose");
    EXPECT_EQ(Count<OperationTipsLayer>(), 0);
    TapOn("SettingLayer_Layer_KeyChoose");
    EXPECT_EQ(Count<OperationTipsLayer>(), 1);
    EXPECT_FALSE(Controller::IsTouchHandlePlan());
    // The default is true, so a scheme that was never stored would fail here.
    EXPECT_FALSE(UserDefault::getBool(kTouchPlanKey, true));
    Tap(kNowhere);
    TapOn("Back");
    EXPECT_EQ(Count<SettingLayer>(), 0);
}

TEST_F(SettingsTest, APanelThatCannotBeMadeLeavesTheSettingsAlive) {
    // Without these pictures the memory panel cannot be created. The settings must then stay
    // usable, which the tap on Back proves.
    SpriteFrameCache::getInstance()->removeAtlas(Localised("SettingLayerAtlasWords.plist"));
    TapOn("SettingLayer_ClickToShow");
    ASSERT_EQ(Count<MemoryLayer>(), 0);
    TapOn("Back");
    EXPECT_EQ(Count<SettingLayer>(), 0);
}

TEST_F(SettingsTest, AfterAReplayedFilmEveryPanelAndTheLoginButtonsStillOpen) {
    TapOn("SettingLayer_ClickToShow");
    TapOn("Memory1");
    ASSERT_GE(SecondsUntilShowing<AnimationScene>(1), 0);
    ASSERT_GE(SecondsUntilShowing<HomeScene>(), 0);
    EXPECT_EQ(Count<Loginlayer>(), 1);
    // The film returns to the title with the memory's text already open again.
    EXPECT_EQ(Count<MemoryChapterContent>(), 1);
    StepSeconds(15);
    EXPECT_TRUE(Audio3D::IsAudioPlaying(menu_sound::kHomeMusic));

    // The first Back leaves the memories for the settings, the second leaves the settings for the
    // title.
    TapOn("Back");
    TapOn("SettingLayer_Layer_KeyChoose");
    EXPECT_EQ(Count<OperationTipsLayer>(), 1);
    Tap(kNowhere);
    TapOn("Back");
    TapOn("LogOut");
    StepSeconds(3);
    EXPECT_EQ(Opacity("Guest"), kOpaque);
}

TEST_F(SettingsTest, AMemorysLinesEndByThemselvesOrWaitForASecondTap) {
    TapOn("SettingLayer_ClickToShow");
    TapOn("Memory3");
    EXPECT_EQ(Count<MemoryChapterContent>(), 0);

    TapOn("Memory2");
    // The text ends about seven seconds plus one for each counted line after it opens: with four
    // lines it would still stand at 10.8 seconds and be gone at 11.2.
    StepSeconds(MemoryChapterContent::GetDescribeCount(2) + 6.8f);
    EXPECT_EQ(Count<MemoryChapterContent>(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Count<MemoryChapterContent>(), 0);

    TapOn("Memory2");
    // The first tap stops the text from ending by itself, so it is still there after 30 seconds;
    // the second closes it.
    Tap(kNowhere);
    StepSeconds(30);
    EXPECT_EQ(Count<MemoryChapterContent>(), 1);
    Tap(kNowhere);
    StepSeconds(2.2f);
    EXPECT_EQ(Count<MemoryChapterContent>(), 0);
}

TEST_F(SettingsTest, AConfirmedResetErasesTheAccountAndRebuildsTheMenu) {
    WriterTreasureIsGetTureByID(9);
    WriteNewTreasureDatatoFile();
    const std::string map = data_.Write("guest-mySmallMapData_1.plist", "");
    TapOn("SettingLayer_ClickToReset");
    // Must not close the question, or the Cancel button tapped next could not be found.
    Tap(kNowhere);
    TapOn("SettingLayer_ResetCancel");
    EXPECT_EQ(Saved(Additional::kLastCheckpoint), 3);

    ConfirmReset();
    EXPECT_TRUE(Find("SettingLayer_ResetSuccess"));
    EXPECT_EQ(Saved(Additional::kHighestStage), 0);
    EXPECT_FALSE(GetTreasureDataByID_Is_Got(9));
    EXPECT_FALSE(std::filesystem::exists(map));

    Tap(kNowhere);
    StepSeconds(3);
    EXPECT_EQ(Count<SettingLayer>(), 0);
    EXPECT_EQ(Opacity("Start"), kOpaque);
    // Opacity gives 0 for a missing node and is never negative, so a sum of 0 means that none of
    // the three can be seen.
    EXPECT_EQ(Opacity("Continue") + Opacity("Chapters") + Opacity("Language"), 0);
}

TEST_F(SettingsTest, AResetThatLeavesAFileBehindSaysSo) {
    // Writing a file below this path makes a folder of the name that the reset wants to delete, so
    // that deletion fails.
    data_.Write("guest-curNotesPos.plist/a folder cannot be unlinked", "");
    ConfirmReset();
    EXPECT_TRUE(Find("SettingLayer_ResetFailure"));
    EXPECT_FALSE(Find("SettingLayer_ResetSuccess"));
}

}  // namespace
}  // namespace umbrine
