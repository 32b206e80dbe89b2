/*
 * Puts hints, treasures, diary pages, portals, sounds and other triggers on a map and checks what
 * the boy sets off by entering, leaving or tapping them. The tests mostly fill the map first, call
 * Start, then move him with PlaceBoy: 1030 is inside the triggers set at x = 1000, and 800 is
 * outside. Trap flags, treasures and achievements live in global save data that the stage reads
 * too, so a test meets a condition by writing there directly. The treasure tests build on the hint
 * tests because a treasure may answer a tap with a hint.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "foundation/save/Treasures.h"
#include "scene/MainCamera.h"
#include "scene/SpyTrap.h"
#include "scene/triggers/BubbleWindow.h"
#include "scene/triggers/StageTreasures.h"
#include "support/StageTest.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

// Map objects name a flag by its number, so the tests pass this one as a parameter and set it
// themselves when the condition should hold.
constexpr TrapFlag kSomeFlag = TrapFlag::kRunesOpen;

class HintTest : public StageTest {
protected:
    /// A hint whose text is its id, with its trigger at x = 1000.
    void AddHint(int id, int parameter = 0) {
        // With the id as text, the label itself tells which hint it shows.
        const std::string text = std::to_string(id);
        g_BubbleData.records[processIDToStr(id)] = {.id = id, .texts = {text, text}};
        map_.Add("bubble", "", OnFloor(1000), {{"id", id}, {"parameter", parameter}});
    }

    Label& label() const { return *stage().getChildByName<Label>(BubbleWindow::kLabelName); }

    /// Whether walking into the trigger shows a hint. The window is free again afterwards.
    bool VisitShowsHint() const {
        // Emptying the label first means that any text found at the end was written during this
        // visit. Going back to 800 makes the next visit a new entry, and the seven seconds let the
        // window close.
        label().setString("");
        PlaceBoy(1030);
        PlaceBoy(800);
        StepSeconds(7);
        return !label().getString().empty();
    }
};

TEST_F(HintTest, TheIdDecidesOnWhichVisitsAHintShows) {
    // Four visits: one, another, one after the flag is set and he has died, and one in a replay.
    struct Case {
        int id;
        int parameter;
        std::array<bool, 4> shows;
    };
    const int flag = static_cast<int>(kSomeFlag);
    // Hint 216, given the flag's number, stays away for two visits, shows once the flag is set,
    // and shows again in the replay. Hint 604 shows on the first visit only, and 116 in the replay
    // only.
    const Case cases[] = {
        {415, 0, {true, true, true, true}},       {102, 0, {false, false, true, false}},
        {216, flag, {false, false, true, true}},  {113, flag, {false, false, true, false}},
        {604, flag, {true, false, false, false}}, {101, 0, {true, false, false, false}},
        {116, 0, {false, false, false, true}},    {821, 0, {false, false, false, true}},
        {801, 0, {true, true, true, false}},      {201, 0, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        // Each case starts from cleared flags and a first play, since the one before it left the
        // flag set and the highest stage at 2.
        initTrapData();
        AlterAdditionalData(Additional::kHighestStage, 1);
        // The trigger of the previous case would otherwise stand in the same place and show its
        // own hint.
        map_.RemoveLayer("bubble");
        AddHint(c.id, c.parameter);

        std::array<bool, 4> shows{};
        Start();
        shows[0] = VisitShowsHint();
        shows[1] = VisitShowsHint();
        // The flag and the death both come before the third visit, so a hint that waits for either
        // one is due by then.
        g_TrapVector[kSomeFlag] = true;
        ASSERT_TRUE(DieAndRevive());
        shows[2] = VisitShowsHint();
        // A highest stage above the one being started is what turns the next Start into a replay.
        AlterAdditionalData(Additional::kHighestStage, 2);
        Start();
        shows[3] = VisitShowsHint();
        EXPECT_EQ(shows, c.shows) << "hint " << c.id;
    }
}

TEST_F(HintTest, AHintThatFindsTheWindowBusyStaysDue) {
    AddHint(207);
    Start();
    int announcements = 0;
    MessageDispatchManager::getInstance()->registEventDispatch(message::kTreasureShouldAddTouch,
                                                               [&](Message) { ++announcements; });
    ASSERT_TRUE(stage().showBubbleWindow("first"));
    SendMessage(message::kShowHint, 207);
    // No hint has this id; asking for it must leave the label as it is.
    SendMessage(message::kShowHint, 999);
    EXPECT_TRUE(label().getString().starts_with("first"));

    // By now the first window has closed. That 207 can still show proves that the refused request
    // did not mark it as shown.
    StepSeconds(7.7f);
    SendMessage(message::kShowHint, 207);
    EXPECT_TRUE(label().getString().starts_with("207"));
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(FindBubble(207)->shown);
}

TEST_F(HintTest, AHiddenHintDoesNotDisturbTheNext) {
    Start();
    const float restingX = label().getPositionX();
    ASSERT_TRUE(stage().showBubbleWindow("first"));
    // Hiding the window this early leaves the rest of its course unfinished, and none of that may
    // reach the next one.
    StepSeconds(0.3f);
    stage().hideBubbleWindow();
    StepSeconds(3);
    EXPECT_EQ(label().getOpacity(), 0);

    ASSERT_TRUE(stage().showBubbleWindow("second"));
    StepSeconds(6);
    EXPECT_EQ(label().getOpacity(), kOpaque);
    // Shown in full, the label rests its own width to the left of where it started. A leftover
    // step of the first window would have moved or faded it.
    EXPECT_NEAR(label().getPositionX(), restingX - label().getContentSize().width, 0.1f);
    EXPECT_FALSE(stage().showBubbleWindow("third"));
}

class TreasureTest : public HintTest {
protected:
    static constexpr float kX = 600;

    void AddTreasure(int id, int way, ValueMap keys = {}) {
        keys.insert({{"id", id}, {"getway", way}});
        // The treasure is centred at the boy's own height, so the distance given to TapCollects is
        // purely horizontal.
        map_.Add("treasure", "", Rect::around({kX, kFloorY + BoyRole::kHalfHeight}, {20, 20}),
                 keys);
    }

    // Places the boy that many pixels left of the treasure, taps its button and reads the result
    // from the saved data. The button must exist, since the pointer from the map is used
    // unchecked; a hidden one will do.
    bool TapCollects(int id, float distance = 60) const {
        PlaceBoy(kX - distance);
        TapNode(*GetTreasureButtonByIDFromTreasureButtonMap(id));
        return GetTreasureDataByID_Is_Got(id);
    }
};

TEST_F(TreasureTest, ATapWithinReachCollectsATreasureForGood) {
    AddTreasure(11, 1, {{"sprite_filename", "bingo.png"}, {"sprite_tag", 50}});
    Start();
    // The reach ends between these two distances: 101 pixels is too far, 99 is enough.
    EXPECT_FALSE(TapCollects(11, 101));
    EXPECT_TRUE(TapCollects(11, 99));

    // Reading the save back before the second start shows that the treasure was stored and not
    // just remembered. It then has no button, and its sprite shows the open picture.
    LoadAllData();
    Start();
    EXPECT_EQ(GetTreasureButtonByIDFromTreasureButtonMap(11), nullptr);
    EXPECT_EQ(stage().getChildByTag<Sprite>(50)->getSpriteFrame(),
              SpriteFrameCache::getInstance()->find("bingo_open.png"));
}

TEST_F(TreasureTest, ATreasureThatNeedsAnotherShowsItsHintUntilThatIsGot) {
    AddHint(415);
    // Treasure 12 is the one needed, and 415 is the hint that answers a tap until then. The boy
    // taps from x = 540, far from the hint's own trigger at 1000, so the text can come only from
    // the tap.
    AddTreasure(11, 0, {{"specific_parameter", 12}, {"relate_bubble", 415}});
    Start();
    EXPECT_FALSE(TapCollects(11));
    EXPECT_TRUE(label().getString().starts_with("415"));
    WriterTreasureIsGetTureByID(12);
    EXPECT_TRUE(TapCollects(11));
}

TEST_F(TreasureTest, ATrapsTreasureMustBeRevealedAndItsFlagSet) {
    // The trap is built while the stage starts, and its button becomes its child, so the button's
    // place follows from the trap's position.
    Start({.traps = [](TestStage& stage) {
        auto* trap = stage.MakeTrap<SpyTrap>();
        stage.addChild(trap);
        Button* button = trap->CreateMyTreasure(ValueMap{
            {"id", 11}, {"getway", 3}, {"specific_parameter", static_cast<int>(kSomeFlag)}});
        trap->setPosition(kX, kFloorY + 50);
        trap->addChild(button);
    }});
    EXPECT_TRUE(RevealTreasure(11));
    // The second call finds the treasure already revealed and reports that it changed nothing.
    EXPECT_FALSE(RevealTreasure(11));
    // Being revealed is not enough while the flag is unset.
    EXPECT_FALSE(TapCollects(11));
    g_TrapVector[kSomeFlag] = true;
    EXPECT_TRUE(TapCollects(11));
}

TEST_F(TreasureTest, WalkingOverAHiddenTreasureRevealsItButTheBridgesOnlyWithItsFlag) {
    AddTreasure(11, 2);
    AddTreasure(32, 2);
    Start();
    const auto shows = [](int id) {
        return GetTreasureButtonByIDFromTreasureButtonMap(id)->isVisible();
    };
    // At 60 pixels he is within reach but not yet on it, so the tap falls on a hidden button and
    // collects nothing.
    EXPECT_FALSE(TapCollects(11));
    PlaceBoy(kX);
    EXPECT_TRUE(shows(11));
    EXPECT_FALSE(shows(32));

    // He steps away before the flag is set, so that coming back is a new entry with the condition
    // met.
    PlaceBoy(kStartX);
    g_TrapVector[TrapFlag::kBridgeColumnRaised] = true;
    PlaceBoy(kX);
    EXPECT_TRUE(shows(32));
}

TEST_F(TreasureTest, ACoffinOpensBeforeItsTreasureCanBeTaken) {
    AddTreasure(11, 1,
                {{"isButton", true}, {"sprite_filename", "1EXSG001.png"}, {"sprite_tag", 50}});
    Start();
    const Node& lid = *stage().getChildByTag(20086);
    // The first tap only opens the coffin. Its lid then slides aside by 0.3 of its width, and the
    // second tap takes the treasure.
    EXPECT_FALSE(TapCollects(11));
    StepSeconds(1.1f);
    EXPECT_NEAR(lid.getPositionX(), kX + 0.3f * lid.getContentSize().width, 0.1f);
    EXPECT_TRUE(TapCollects(11));
}

TEST_F(TreasureTest, TheHangingTreasureFallsOnlyOnceHoweverOftenItIsTold) {
    // At 220 pixels above the floor it hangs out of reach. The fall is 0.3 * 573, about 172
    // pixels, which leaves it 48 above the floor; a second fall would take it to 124 below.
    const Vec2 hanging{kX, kFloorY + 220};
    map_.Add("treasure", "", Rect::around(hanging, {20, 20}), {{"id", 7}, {"getway", 1}});
    Start({.stage = 2});
    EXPECT_FALSE(TapCollects(7));
    SendMessage(message::kStage2TreasureShouldFall);
    SendMessage(message::kStage2TreasureShouldFall);
    EXPECT_NEAR(GetTreasureButtonByIDFromTreasureButtonMap(7)->getPositionY(),
                hanging.y - 0.3f * 573, 0.1f);
    EXPECT_TRUE(TapCollects(7));
}

using TriggersTest = StageTest;

TEST_F(TriggersTest, DiaryPagesWaitForTheirConditionsButAnOpeningPageIsGotAtOnce) {
    // The last number is what the condition refers to: the flag for page 3, the treasure for page
    // 4, and nothing for the others.
    const std::tuple<int, PageCondition, int> pages[] = {
        {1, PageCondition::kNever, 0},
        {2, PageCondition::kTouch, 0},
        {3, PageCondition::kTrapFlagSet, static_cast<int>(kSomeFlag)},
        {4, PageCondition::kTreasureGot, 11},
        {5, PageCondition::kDiedAtCheckpoint, 0},
        {7, PageCondition::kNever, 0},
    };
    for (const auto& [id, condition, parameter] : pages) {
        g_ScriptData.Find(id)->condition = condition;
        map_.Add("script", "", OnFloor(1000), {{"id", id}, {"condition", parameter}});
    }
    // Joins the ids of the pages he has, so one string such as "12" checks both which pages came
    // and which did not.
    const auto got = [] {
        std::string ids;
        for (const auto& [id, page] : g_ScriptData.records)
            ids += page.got ? std::to_string(id) : "";
        return ids;
    };

    Start();
    // Pages 1 and 7 share the same condition, yet only the opening page is there from the start;
    // page 7 stays missing to the end.
    EXPECT_EQ(got(), "1");
    PlaceBoy(1030);
    // Touching gives page 2 alone, as the flag, the treasure and the death that the next three
    // wait for are still to come.
    EXPECT_EQ(got(), "12");

    g_TrapVector[kSomeFlag] = true;
    WriterTreasureIsGetTureByID(11);
    ASSERT_TRUE(DieAndRevive());
    PlaceBoy(1030);
    // Page 6 has no trigger on this map, so walking cannot bring it.
    SendMessage(message::kStage1FinalTrapBegins);
    // Loading the save again shows that the pages were written to it.
    LoadAllData();
    EXPECT_EQ(got(), "123456");
}

TEST_F(TriggersTest, APortalTakesBoyAndCameraAlongAndSendsHimBackOnlyOnceHeHasLeftIt) {
    // Each portal carries its own number and that of the one it leads to, so these two form a
    // pair.
    map_.Add("portal", "", OnFloor(400), {{"self_target", 1}, {"target", 2}});
    map_.Add("portal", "", OnFloor(3000), {{"self_target", 2}, {"target", 1}});
    Start();
    const auto isAcross = [&] { return boy().getPositionX() > 2000; };

    Hold(PadKey::kRight);
    ASSERT_TRUE(StepUntil(isAcross));
    Step(2);
    // Merely following, at a few percent of the gap each frame, the camera would still be over
    // 2000 pixels behind after two frames; it has to jump along with him.
    EXPECT_NEAR(stage().GetMainCamera()->getPosition2D().x, boy().getPositionX(), 100);
    Release(PadKey::kRight);
    Step(2);
    // He arrives inside the second portal, which must not send him straight back. Only after
    // walking clear of it does turning round take him home.
    ASSERT_TRUE(WalkTo(3150));

    Hold(PadKey::kLeft);
    EXPECT_TRUE(StepUntil([&] { return !isAcross(); }));
}

TEST_F(TriggersTest, CommandRectanglesActOnEnteringAndLeaving) {
    data_.Write("drip.ogg", ToneOgg(1));
    data_.Write("wind.ogg", ToneOgg(1));
    data_.Write("song.ogg", ToneOgg(1));
    map_.Add("command", "rmove", OnFloor(1000), {{"type", 0}});
    map_.Add("command", "rmusic", OnFloor(1000), {{"type", "drip"}, {"oc", 1}});
    map_.Add("command", "amusic", OnFloor(1000), {{"type", "wind"}});
    map_.Add("command", "bmusic", OnFloor(1000), {{"type", "song"}, {"in", 0.5}, {"out", 0.2}});
    Start();
    // The names come in a fixed order, so the sounds heard can be compared as one string.
    const auto heard = [] {
        std::string names;
        for (const char* name : {"drip", "wind", "song"}) {
            if (Audio3D::IsAudioPlaying(name)) names += name;
        }
        return names;
    };

    PlaceBoy(1030);
    EXPECT_TRUE(boy().GetState().IsSlowWalk());
    EXPECT_EQ(heard(), "dripwindsong");
    StepSeconds(1);
    PlaceBoy(800);
    EXPECT_FALSE(boy().GetState().IsSlowWalk());
    // The song is still heard because it fades out after he leaves, while the wind stops at once.
    // Two seconds later it is gone as well.
    EXPECT_EQ(heard(), "song");
    StepSeconds(2);
    EXPECT_EQ(heard(), "");
    PlaceBoy(1030);
    // The drip has "oc" set and does not play on a second entry.
    EXPECT_EQ(heard(), "windsong");
}

TEST_F(TriggersTest, ACircleSoundIsFullAroundItsShiftedSourceAndFallsOffBeyond) {
    data_.Write("fire.ogg", ToneOgg(1));
    const Vec2 centre{1000, kFloorY + BoyRole::kHalfHeight};
    map_.Add("command", "cmusic", Rect::around(centre, {400, 400}),
             {{"type", "fire"}, {"ox", 30}, {"cr", 50}, {"mv", 0.8}});
    Start();
    // The source lies at 1000 + 30. At 1070 he is 40 pixels from it, within the 50 of full volume;
    // at 930 he is 100 away and hears half; at 850, 180 away, nothing.
    for (const auto& [x, volume] : {std::pair(1070.f, 0.8f), {930.f, 0.4f}, {850.f, 0.f}}) {
        PlaceBoy(x);
        EXPECT_NEAR(AudioEngine::volume(Audio3D::GetAudioId("fire")), volume, 0.01f) << x;
    }
    // This is outside the rectangle, which begins at 800, so the sound ends altogether; at 850 it
    // was only silent.
    PlaceBoy(700);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("fire"));
}

TEST_F(TriggersTest, ARandomSoundPlaysByItsChanceOnEachEntry) {
    constexpr int kEntries = 40;
    for (const auto& [name, percent] : {std::pair("sure", 100), {"rare", 25}}) {
        data_.Write(Audio3D::GetFullAudioName(name), ToneOgg(1));
        map_.Add("command", "rmusic", OnFloor(1000), {{"type", name}, {"rd", percent}});
    }
    Start();
    for (int entry = 0; entry < kEntries; ++entry) {
        PlaceBoy(1030);
        // Leaving each time makes the next placement count as an entry.
        PlaceBoy(800);
    }
    EXPECT_EQ(Logged("playing: sure"), kEntries);
    // A quarter of 40 entries is 10, and since chance decides, anything from 2 to 18 passes.
    EXPECT_NEAR(Logged("playing: rare"), kEntries / 4, 8);
}

TEST_F(TriggersTest, DeathsAreCountedByTypeAndInAll) {
    Start();
    SendMessage(message::kInformDeadType, RoleDeadType::kScraped);
    // A death of another type raises the total to 2 but leaves the count of scrapes at 1.
    SendMessage(message::kInformDeadType, 5);
    EXPECT_EQ(GetAdditionalData(Additional::kRunScraped).asInt(), 1);
    EXPECT_EQ(GetAdditionalData(Additional::kRunDeaths).asInt(), 2);
    EXPECT_EQ(GetAdditionalData(Additional::kHighestStage).asInt(), 0);
}

TEST_F(TriggersTest, AchievementsThatComeTogetherAreSpreadOverSeconds) {
    using enum AchievementId;
    Start();
    g_TrapVector[TrapFlag::kRunePlatformRisen] = true;
    g_TrapVector[TrapFlag::kThirdRoomSolved] = true;
    g_TrapVector[TrapFlag::kBridgeCrossedInTheDark] = true;
    WriterTreasureIsGetTureByID(66);

    // All the conditions are met at once, but the first round awards only these two; the
    // treasure's achievement comes about a second later.
    ASSERT_TRUE(StepUntil([] { return GetAchievementDataByIDIsGot(kRunePlatformRisen); }, 1.1f));
    EXPECT_TRUE(GetAchievementDataByIDIsGot(kThirdRoomSolved));
    EXPECT_FALSE(GetAchievementDataByIDIsGot(RareTreasureAchievement(2)));
    StepSeconds(1.1f);
    EXPECT_TRUE(GetAchievementDataByIDIsGot(RareTreasureAchievement(2)));
    EXPECT_FALSE(GetAchievementDataByIDIsGot(kBridgeCrossedInTheDark)) << "that needs stage 6";
}

TEST_F(TriggersTest, ATreasuresAchievementIsAnnouncedThreeSecondsAfterItsAward) {
    Start();
    // The log is the witness here: the announcement counts as made once its sound has been played.
    const auto announced = [&] { return Logged("playing: sound/Shdcj02") > 0; };
    WriterTreasureIsGetTureByID(65);
    ASSERT_TRUE(StepUntil([] { return GetAchievementDataByIDIsGot(RareTreasureAchievement(1)); }));
    // The second wait goes on where this one ends, so the sound must come between 2.8 and 3.2
    // seconds after the award.
    EXPECT_FALSE(StepUntil(announced, 2.8f));
    EXPECT_TRUE(StepUntil(announced, 0.4f));
}

TEST_F(TriggersTest, EnteringARoomAwardsTheStageOnceItsGoalsAreMet) {
    // The stage asks for one treasure, so the first entry without any awards nothing, and the
    // second, with treasure 11, does.
    map_.SetLayerKeys("achivement_data", {{"_completeness", 0}, {"_treasureCount", 1}});
    map_.Add("small_map", "", OnFloor(1000), {{"index", "12*13*"}});
    Start();
    PlaceBoy(1030);
    PlaceBoy(800);
    EXPECT_FALSE(GetAchievementDataByIDIsGot(AchievementId::kStage1Complete));
    WriterTreasureIsGetTureByID(11);
    PlaceBoy(1030);
    EXPECT_TRUE(GetAchievementDataByIDIsGot(AchievementId::kStage1Complete));
}

}  // namespace
}  // namespace umbrine
