/*
 * Builds small maps out of made-up rooms and checks how rooms are lit, saved, counted and shown,
 * then how the statistics panel adds up the account. Chart has to come before Start, because the
 * stage reads its map data as it is created. Rooms are lit by walking into a trigger or directly
 * through Visit, and completeness, achievements and the marks on the frame follow from the lit
 * rooms. Starting a stage again shows what was saved.
 */
#include <fmt/core.h>

#include <numeric>

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveFiles.h"
#include "ui/HudFixture.h"
#include "ui/map/LoginMapLayer.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

/// A grid of 15 by 10 cells of 100 by 80 pixels.
class SmallMapTest : public HudFixture {
protected:
    void Chart(const std::vector<int>& rooms, int needed, int version = 1) {
        ValueMap frames;
        // A room exists for the map if the atlas has a frame with its number. One texel of a
        // picture that is already there is enough for each.
        for (int id : rooms) frames[fmt::format("{}.png", id)] = OneTexel();
        frames["small_map_back.png"] = OneTexel();
        const std::string atlas = FileUtils::writablePath() + "rooms.plist";
        const std::string texture = FileUtils::fullPath("UIScene/MapLayer/back_Ground.png");
        writePlist(atlas, ValueMap{{"texture", texture}, {"scale", 1}, {"frames", frames}});
        SpriteFrameCache::getInstance()->addAtlas(atlas);
        map_.SetLayerKeys("small_map_data", {{"_numberOfLine", 10},
                                             {"_numberOfColumn", 15},
                                             {"_spriteSize_width", 101},
                                             {"_spriteSiz_height", 81},
                                             {"_roomCount", needed},
                                             {"_version", version}});
    }

    static MapLayer& map() { return *MapLayer::getInstance(); }
    // Lights the room without a trigger or a walk.
    static void Visit(int room) { map().roomShouldLight({{room}, room, true}); }
    static int LitMarks() {
        // Looks among the siblings of the first mark, so the frame with its marks must be open.
        return std::ranges::count_if(Find("mark")->getParent()->getChildren(), [](Node* node) {
            return node->getName() == "mark" && node->getOpacity() == kOpaque;
        });
    }

private:
    static Value OneTexel() {
        return ValueMap{{"rect", ValueVector{0, 0, 1, 1}},
                        {"size", ValueVector{1, 1}},
                        {"offset", ValueVector{0, 0}}};
    }
};

TEST_F(SmallMapTest, WalkingLightsRoomsAndTheyStayLitUntilTheMapChanges) {
    Chart({12, 13, 14}, 3);
    // A room number counts only if an asterisk follows it, so this trigger lights 12 but not 13.
    map_.Add("small_map", "", OnFloor(500), {{"index", "12*13"}});
    Start({.stage = 3});
    WalkTo(520);
    // One room of three; the percentage is cut down to a whole number, so two rooms give 66.
    EXPECT_EQ(map().getCompleteness(), 33);
    const ValueVector saved{ValueVector{12, true}, ValueVector{13, false}, ValueVector{14, false}};
    // The key is the map's version. A changed version finds no entry of its own, which is why the
    // last part starts again at 0.
    EXPECT_EQ(readPlist("mySmallMapData_3.plist"), Value(ValueMap{{"1", saved}}));

    Run();
    Start({.stage = 3});
    Visit(13);
    EXPECT_EQ(map().getCompleteness(), 66);

    Run();
    Chart({12, 13, 14}, 3, /*version=*/2);
    Start({.stage = 3});
    EXPECT_EQ(map().getCompleteness(), 0);
}

TEST_F(SmallMapTest, TheLastRoomNeededLightsAllTheRest) {
    Chart({2, 3, 4}, 2);
    Start({.stage = kLastStage});
    Visit(77);  // no room
    Visit(1);   // the last stage's room without a picture
    EXPECT_EQ(map().getAlreadyLightRoomCount(), 1);
    // Rooms 1 and 2 make up the two that are needed, so 3 and 4 light up by themselves and the
    // count jumps from 1 to 4.
    Visit(2);
    EXPECT_EQ(map().getAlreadyLightRoomCount(), 4);
    EXPECT_EQ(map().getCompleteness(), 100);
}

TEST_F(SmallMapTest, EachSecretRoomCountsOnceTowardsTheAchievement) {
    Chart({1, 2, 3, 4, 5}, 5);
    map_.Add("small_map", "", OnFloor(500), {{"index", "1*2*"}, {"isSecretRoom", true}});
    // Room 2 was already counted by the first trigger, so this one adds only 3 and 4 and the total
    // is 4, not 5.
    map_.Add("small_map", "", OnFloor(700), {{"index", "2*3*4*"}, {"isSecretRoom", true}});
    Start({.stage = 3});
    WalkTo(520);
    EXPECT_EQ(map().getOpenSecretRoomCount(), 2);
    EXPECT_FALSE(GetAchievementDataByIDIsGot(AchievementId::kSecretRooms4));
    WalkTo(720);
    EXPECT_TRUE(GetAchievementDataByIDIsGot(AchievementId::kSecretRooms4));
    Run();
    Start({.stage = 4});
    EXPECT_EQ(map().getOpenSecretRoomCount(), 4);
}

TEST_F(SmallMapTest, TheFirstStageOffersItsMapOnTheWayAndPansItOnlySideways) {
    Chart({96, 97, 109, 110}, 4);
    Start();
    Visit(96);
    EXPECT_FALSE(map().smallMapIsCouldOpen());
    Visit(97);
    StepSeconds(1.f);
    TapOn("hudMap");
    // Rooms are numbered from 1 in rows of 15, so 97 is the seventh in its row and its middle lies
    // at x = 650. The map is moved to bring that to the screen's middle, 510.
    EXPECT_EQ(map().getPosition(), Vec2(510 - 650, 0));
    Drag({500, 300}, {450, 100});
    // Only the 50 units to the left count; the 200 downwards are dropped in this stage.
    EXPECT_EQ(map().getPosition(), Vec2(510 - 700, 0));

    EXPECT_FALSE(GetAchievementDataByIDIsGot(AchievementId::kEnteredTheTomb));
    Visit(109);
    EXPECT_TRUE(GetAchievementDataByIDIsGot(AchievementId::kEnteredTheTomb));
    Run();
    Start();
    EXPECT_TRUE(map().smallMapIsCouldOpen());
}

TEST_F(SmallMapTest, TheSecondStageRewardsOnlyAQuickReplay) {
    Chart({134, 135}, 2);
    Start({.stage = 2});
    const auto arrivesAfter = [](float seconds) {
        g_curLostTime = seconds;
        Visit(135);
        return GetAchievementDataByIDIsGot(AchievementId::kStage2ReplayInTime);
    };
    EXPECT_FALSE(arrivesAfter(100));
    EXPECT_FALSE(arrivesAfter(100));
    // Counts as having passed stage 2 before. From here only the time decides, and it must be
    // under 540 seconds.
    AlterAdditionalData(Additional::kHighestStage, 3);
    EXPECT_FALSE(arrivesAfter(540));
    EXPECT_TRUE(arrivesAfter(539));
}

TEST_F(SmallMapTest, OneFingerDragsItWithinItsEdgesEvenAfterACancelledDrag) {
    Chart({68, 69}, 2);
    Start({.stage = 3});
    Visit(68);
    Open("hudMap");
    const Vec2 opened = map().getPosition();
    EXPECT_EQ(map().convertToScreen(Find("marker")->getPosition()), Vec2(510, 286.5f));

    // This finger stays down and owns the map, so the drag by another finger must not move it.
    director().input().touchDown(7, {600, 300});
    Drag({500, 300}, {450, 280});
    EXPECT_EQ(map().getPosition(), opened);

    director().input().touchCancel(7);
    Drag({900, 500}, {100, 100});
    // The map is 1500 by 800 on a screen of 1020 by 573. The long drag would go further, but stops
    // where the map's top right corner meets the screen's.
    EXPECT_EQ(map().getPosition(), Vec2(1020 - 1500, 573 - 800));
}

TEST_F(SmallMapTest, AMapWithoutItsCountsIsHarmless) {
    Chart({1}, 0);
    Start({.stage = 3});
    Visit(1);
    // With no rooms needed there is nothing to divide by, and the result is 0.
    EXPECT_EQ(map().getCompleteness(), 0);

    Run();
    map_.RemoveLayer("small_map_data").SetLayerKeys("small_map_data", {{"_numberOfLine", 3}});
    Start({.stage = 4});
    Open("hudMap");
    EXPECT_FALSE(map().isVisible());
    hud().CloseAllLayerAndDisableUI();
}

TEST_F(SmallMapTest, ItOpensAndClosesWithoutItsFrame) {
    Chart({1}, 1);
    Start({.stage = 3});
    // Spoils the frame's picture before it is loaded. The close button goes missing with the
    // frame, but the HUD can still close the map.
    data_.Write("UIScene/MapLayer/Smap01.png", "no picture");
    Open("hudMap");
    EXPECT_TRUE(map().isVisible());
    EXPECT_FALSE(Find("closeMap"));
    hud().CloseAllLayerAndDisableUI();
    EXPECT_FALSE(map().isVisible());
}

TEST_F(SmallMapTest, TheFrameShowsTimeTreasuresAndCompleteness) {
    std::vector<int> rooms(100);
    std::iota(rooms.begin(), rooms.end(), 1);
    Chart(rooms, 100);
    Start({.stage = 3});
    // One mark lights at 30 percent, a second at 75, and all four at 100. With 100 rooms each room
    // is one percent.
    const std::pair<int, int> marksAtPercent[] = {{29, 0}, {30, 1}, {74, 1},
                                                  {75, 2}, {99, 2}, {100, 4}};
    for (const auto& [percent, marks] : marksAtPercent) {
        // Starts from room 1 every time; rooms that are already lit do not count again.
        for (int room = 1; room <= percent; ++room) Visit(room);
        Open("hudMap");
        EXPECT_EQ(TextOf("completeness"), fmt::format("Explored  {}%", percent));
        EXPECT_EQ(LitMarks(), marks) << percent;
        // Checked with no time in between, so the map and its button must vanish at once.
        TapOn("closeMap", 0.f);
        EXPECT_FALSE(IsShown("smallMap") || IsShown("closeMap"));
        StepSeconds(4.f);
    }
    EXPECT_EQ(TextOf("bestTime"), "Best time  -- h -- min");

    AlterAdditionalData(BestTimeOf(3), 3725.0);
    GiveTreasures({9, 14, 15});  // the first is another stage's
    Open("hudMap");
    // 3725 seconds are one hour, two minutes and five seconds; the seconds are dropped.
    EXPECT_EQ(TextOf("bestTime"), "Best time  1 h 2 min");
    // Four marks for completeness and one for each of the two treasures of this stage.
    EXPECT_EQ(LitMarks(), 4 + 2);
}

class StatisticsTest : public HudFixture {
protected:
    static void Light(GameStageId stage, int count, int version = 1) {
        // All entries carry the same room number, as only how many are lit matters here.
        RoomList{version, std::vector<RoomList::Room>(count, {1, true})}.Write(stage);
    }
    static void OpenPanel() { Run(LoginMapLayer::Create({}, true)); }
};

TEST_F(StatisticsTest, AddsUpTheAccount) {
    OpenPanel();
    EXPECT_EQ(TextOf("Text_8"), "0 h 0 min");
    EXPECT_EQ(TextOf("Text_9"), "0.00%");

    g_deadCount = 12;
    AlterAdditionalData(Additional::kTotalPlayTime, 100 * 3600.0 + 150);
    GiveTreasures({9, 10});
    GiveAchievement(3);
    Light(1, 14);
    Light(2, 35, /*version=*/2);
    Light(8, 6);
    // The panel is created anew to pick up the changed account.
    OpenPanel();
    EXPECT_EQ(TextOf("Text_7"), "12");
    // The 150 seconds beyond the 100 hours show as two full minutes.
    EXPECT_EQ(TextOf("Text_8"), "100 h 2 min");
    EXPECT_EQ(TextOf("Text_9"), "18.53%");
    EXPECT_EQ(TextOf("Text_10"), "2/73");
    EXPECT_EQ(TextOf("Text_11"), "1/44");
}

TEST_F(StatisticsTest, CannotBeClosedUntilItsPictureIsTaken) {
    OpenPanel();
    Showing<LoginMapLayer>()->onShareCallback();
    // Called in the same frame as the sharing, before the picture is taken, so it must have no
    // effect. Two frames later the file exists and the close button works.
    Showing<LoginMapLayer>()->closeCallback();
    ASSERT_TRUE(Showing<LoginMapLayer>());
    Step(2);
    EXPECT_TRUE(FileUtils::exists("sCaptureed.jpg"));
    EXPECT_EQ(Logged("LoginMapLayer::ScreenCaptured"), 1);
    TapOn("btn_close");
    EXPECT_FALSE(Showing<LoginMapLayer>());
}

}  // namespace
}  // namespace umbrine
