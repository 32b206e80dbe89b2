/*
 * Pins down the edge cases of small helpers for strings, numbers, angles, rectangles and map
 * objects. The string and maths tests call plain functions on literal input, while the map tests
 * build objects from value maps, and the last of them loads an armature file first so that an
 * object can be turned into an armature.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/armature/Armature.h"
#include "foundation/MapFunctions.h"
#include "foundation/Maths.h"
#include "foundation/Strings.h"
#include "foundation/save/Hints.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using testing::ElementsAre;

TEST(StringsTest, CutsNamesAndLists) {
    EXPECT_EQ(getPostFix("a.b.png"), "png");
    EXPECT_EQ(getPostFix("name"), "");
    // The result lies between the last underscore and the first dot after it, hence "12" and not
    // "12.x".
    EXPECT_EQ(getStrFromFrontPostFix("a_b_12.x.png"), "12");
    EXPECT_EQ(getStrFromStrToLastStr("a_b_12.png"), "12.png");
    // Empty pieces are kept, also at the end: three separators always make four pieces.
    EXPECT_THAT(CutStringIntoVessol("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(CutStringIntoVessol("a", '|'), ElementsAre("a"));

    std::string text = "a*b";
    // With false the text stays whole; with true the piece and its separator are cut off, leaving
    // "b". The last piece has no separator, so it is returned whole and the text ends up empty.
    EXPECT_EQ(GetSubString(text, '*', false), "a");
    EXPECT_EQ(GetSubString(text, '*', true), "a");
    EXPECT_EQ(GetSubString(text, '*', true), "b");
    EXPECT_EQ(text, "");
}

TEST(StringsTest, ReadsAndWritesNumbers) {
    EXPECT_EQ(StringToInt(""), 0);
    EXPECT_EQ(StringToInt("-12*"), -12);
    std::string hex = "0xF?F";
    UpperToLower(hex);
    // The number is added to what the variable holds. The "?" counts as a zero digit that keeps
    // its place, so the text reads as 0xf0f, and with the 1 already there the sum is 0xf10.
    long value = 1;
    to16Str_toLong(hex, value);
    EXPECT_EQ(value, 0xf10);
    // Only two-digit numbers gain a leading zero; a single digit stays as it is.
    EXPECT_THAT((std::vector{processIDToStr(9), processIDToStr(10), processIDToStr(99),
                             processIDToStr(100)}),
                ElementsAre("9", "010", "099", "100"));
}

TEST(MathsTest, AnglesRunCounterClockwiseAndStayBelow360) {
    EXPECT_NEAR(GetAngleFromVec2(Vec2(0, -3)), 270, 1e-3);
    EXPECT_NEAR(GetAngleFromVec2(RotationB2Vec2_ZBN({2, 0}, 135)), 135, 1e-3);
    // This direction lies a hair below the x axis. Adding 360 to so small a negative angle rounds
    // to exactly 360 in a float, which the range from 0 up to but not including 360 must not
    // contain.
    EXPECT_LT(GetAngleFromVec2(Vec2(1, -1e-9f)), 360);
    // The two vectors point at 45 and 315 degrees.
    EXPECT_TRUE(InAngularRange(b2Vec2(1, 1), 40, 140));
    EXPECT_FALSE(InAngularRange(b2Vec2(1, -1), 40, 140));
    EXPECT_EQ(ConvertNormal({0, 5}, {0, 1}, {1, 0}), b2Vec2(0, -1));
}

TEST(MathsTest, NumbersAndRectangles) {
    EXPECT_EQ(GetMoveTowards(0, -10, 3), -3);
    // A step of 3 from 9 would reach 12, so it stops at the target.
    EXPECT_EQ(GetMoveTowards(9, 10, 3), 10);
    // 7379.9 seconds are two hours and 179.9 seconds. Parts are dropped and not rounded, so this
    // is 2 minutes, just short of 3.
    EXPECT_EQ(GetHourCount(7379.9f), 2);
    EXPECT_EQ(GetMinutesCount(7379.9f), 2);
    std::set<int> drawn;
    // Both bounds can be drawn. With 200 draws from three values, missing one of them by chance is
    // practically impossible.
    for (int i = 0; i < 200; ++i) drawn.insert(GetRandomNumber(-1, 1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(GetRandomNumber(5, 4), 5);

    const Rect outer(0, 0, 10, 10);
    EXPECT_TRUE(IsContainRect(outer, outer));
    // This rectangle runs from -20 to 30 in height, far beyond the outer one at both ends, and is
    // still accepted.
    EXPECT_TRUE(IsContainRectCenterSideBoard(outer, {-2, -20, 5, 50}, 2));
    EXPECT_FALSE(IsContainRectCenterSideBoard(outer, {6, 0, 5, 5}, 2));
    // The centre is the middle of the bounding box, (2 + 10) / 2 and (2 + 8) / 2, and not the mean
    // of the points, whose x would be 5.
    EXPECT_EQ(GetVertexsCenter(std::vector<Vec2>{{2, 2}, {3, 8}, {10, 3}}), Vec2(6, 5));
}

using MapFunctionsTest = EngineTest;

TEST_F(MapFunctionsTest, SelectsObjects) {
    const MapObject typed(ValueMap{{"type", "1"}});
    // Group "b" begins with an object that lacks the property. The lookup within a group then
    // returns nothing although the next object matches, while the lookup by group name finds it.
    const std::vector<ObjectGroup> map = {{"a", {typed, {}, typed}}, {"b", {{}, typed}}};
    EXPECT_EQ(GetObjectsFromTMXObjectGroup(map[0], "type", "1").size(), 2u);
    EXPECT_TRUE(GetObjectsFromTMXObjectGroup(map[1], "type", "1").empty());
    EXPECT_EQ(GetObjectsByObjectTypeFromTMXTileMap(map, "b", "1").size(), 1u);
    EXPECT_TRUE(GetObjectsByObjectTypeFromTMXTileMap(map, "c", "1").empty());
}

TEST_F(MapFunctionsTest, BuildsAnArmatureFromAnObject) {
    ArmatureDataManager::addFile(data_.Write("e.ExportJson", R"({"armatures": {"effect1": {
        "bones": [], "movements": [{"name": "yc", "frames": 9}]}}})"));
    // The object names no armature, and "effect1" is used. Its place is the middle of the
    // rectangle: 10 + 40 / 2 is 30, and the missing y counts as 0, so 0 + 8 / 2 is 4. A missing
    // scaleX gives 0, and flipY turns the scale of 2 into -2.
    const MapObject object(ValueMap{{"x", 10},
                                    {"width", 40},
                                    {"height", 8},
                                    {"opacity", "99"},
                                    {"action_name", "yc"},
                                    {"scaleY", "2"},
                                    {"flipY", "true"}});
    const Armature* armature = CreateAnimationFromCustomTools(object);
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->getPosition(), Vec2(30, 4));
    EXPECT_EQ(Vec2(armature->getScaleX(), armature->getScaleY()), Vec2(0, -2));
    EXPECT_EQ(armature->getOpacity(), 99);
    EXPECT_FALSE(armature->isVisible());
    EXPECT_EQ(armature->animation().currentMovement(), "yc");
    EXPECT_FALSE(CreateAnimationFromCustomTools(object.With("animation_name", "absent")));
}

}  // namespace
}  // namespace umbrine
