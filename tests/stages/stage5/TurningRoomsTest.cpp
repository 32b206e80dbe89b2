/*
 * Plays the first two rooms, where a lever mirrors a room's contents about its line and an opened
 * cover in the first room lets the second one turn. Each test writes its rooms into the map before
 * Start, then acts through Pull and Uncover, or calls Breaking and Resetting to skip the walking.
 * The knob needs a moment to slide, so tests that pull a lever twice let time pass in between.
 */
#include "StageFiveTest.h"
#include "engine/widgets/Button.h"
#include "mechanisms/ExtendSprite.h"
#include "stages/stage5/S5FristRoom.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5SecondRoom.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

/// The first two rooms: a lever that turns a room over, and the cover that lets the next one turn.
class TurningRoomsTest : public StageFiveTest {
protected:
    static constexpr const char* kFirst = "S5FristRoom";
    static constexpr const char* kSecond = "S5SecondRoom";

    void AddFirstRoom() {
        SetLine(kFirst);
        AddLever(kFirst, 600.f);
        // This cover is open from the start. The one with suffix "1" starts closed; it is the one
        // GetCover returns, and opening it solves the room.
        AddCover(kFirst, "", 400.f);
        AddCover(kFirst, "1", 800.f);
        // The plate's top is at 508 and the box's bottom at 568, so the box first drops onto the
        // plate. Mirrored about 700, the plate goes from 500 to 900 and no longer holds the box
        // up.
        Add(kFirst, "plat1", {1100.f, 500.f}, {128, 16}, {{"shape_name", "s5plate"}});
        Add(kFirst, "box1", {1100.f, 600.f}, {64, 64}, {{"shape_name", "s5box"}});
    }

    void AddSecondRoom() {
        SetLine(kSecond);
        AddLever(kSecond, 1600.f);
        AddCover(kSecond, "1", 1800.f);
        Add(kSecond, "box1", {2200.f, kFloorY + 33.f}, {64, 64}, {{"shape_name", "s5box"}});
        Add(kSecond, "plat2", {2600.f, 400.f}, {128, 16},
            {{"shape_name", "s5plate"}, {"type", 0}, {"distance", 4}, {"speed", 2}});
        // Shares the box's x of 2200 and reaches 20 pixels above the floor, so the box, whose
        // bottom starts 1 pixel above it, lies in this trigger from the beginning.
        Add(kSecond, "plat2Tri", {2200.f, kFloorY + 10.f}, {40, 20});
        Add(kSecond, "plat2TriUp", {2400.f, 1100.f}, {40, 20});
    }

    S5FristRoom& first() const { return TrapNamed<S5FristRoom>(kFirst); }
    S5SecondRoom& second() const { return TrapNamed<S5SecondRoom>(kSecond); }
};

TEST_F(TurningRoomsTest, TheFirstRoomTurnsAtEveryPullAndBackAgain) {
    AddFirstRoom();
    Start();
    S5FristRoom& room = first();
    const float boxStart = room.GetBox()->getPositionY();
    ASSERT_TRUE(room.GetFirstCover()->IsOpened());
    ASSERT_FALSE(room.GetCover()->IsOpened());

    // By the name that the walkthroughs tap.
    Pull(*scene().findByName("S5FristRoom_lever"));
    EXPECT_TRUE(room.IsFlipped());
    // The plate has gone above the line, and the box that lay on it falls.
    StepSeconds(2.f);
    EXPECT_LT(room.GetBox()->getPositionY(), boxStart - 100.f);

    StepSeconds(1.f);
    Pull(*room.GetSwitch()->GetPedestal());
    EXPECT_FALSE(room.IsFlipped());
}

TEST_F(TurningRoomsTest, AnObjectWithoutANameIsIgnored) {
    AddFirstRoom();
    Add(kFirst, "", {1300.f, 600.f}, {64, 64});
    Start();
    Pull(*first().GetSwitch()->GetPedestal());
    EXPECT_TRUE(first().IsFlipped());
}

TEST_F(TurningRoomsTest, ACoverLackingAHalfCannotBeOpenedButItsRoomStillTurns) {
    SetLine(kFirst);
    AddLever(kFirst, 600.f);
    // With "operight1" left out, the cover gets no button and there is nothing to tap. The lever
    // does not depend on it.
    Add(kFirst, "opedestal1", {800.f, kFloorY + 30.f}, {80, 40}, {{"type", kFrame}});
    Add(kFirst, "opeleft1", {790.f, kFloorY + 30.f}, {20, 20}, {{"distance", 30}});
    Start();
    S5FristRoom& room = first();
    EXPECT_EQ(room.GetCover()->GetButton(), nullptr);
    Pull(*room.GetSwitch()->GetPedestal());
    EXPECT_TRUE(room.IsFlipped());
    EXPECT_FALSE(room.GetCover()->IsOpened());
}

TEST_F(TurningRoomsTest, APullDuringTheKnobsSlideIsIgnored) {
    AddFirstRoom();
    Start();
    S5UDBotton& lever = *first().GetSwitch();
    Pull(*lever.GetPedestal());
    // Tapped directly, because Pull would first wait a second and the 0.2 second slide would be
    // over.
    TapNode(*lever.GetPedestal());
    Step();
    EXPECT_TRUE(first().IsFlipped());
    EXPECT_EQ(lever.GetState(), 0);
    // Longer than the slide, so the next tap counts.
    StepSeconds(0.5f);
    TapNode(*lever.GetPedestal());
    Step();
    EXPECT_FALSE(first().IsFlipped());
    EXPECT_EQ(lever.GetState(), 1);
}

TEST_F(TurningRoomsTest, ALeverOrACoverTooFarAwayIsNotPulled) {
    AddFirstRoom();
    Start();
    // The lever is 300 pixels away and the cover 500. Both taps hit their nodes, so the distance
    // alone must stop them.
    PlaceBoy(300.f);
    TapNode(*first().GetSwitch()->GetPedestal());
    TapNode(*first().GetCover()->GetButton());
    Step(10);
    EXPECT_FALSE(first().IsFlipped());
    EXPECT_FALSE(first().GetCover()->IsOpened());
}

TEST_F(TurningRoomsTest, TheSecondRoomTurnsOnlyOnceTheFirstTreasureIsUncovered) {
    AddFirstRoom();
    AddSecondRoom();
    Start();
    S5UDBotton& lever = *second().GetSwitch();
    Pull(*lever.GetPedestal());
    EXPECT_FALSE(second().IsFlipped());
    EXPECT_EQ(lever.GetState(), 0);  // the knob moves all the same

    // The first room is solved by its opened cover, although it has not been turned itself.
    Uncover(*first().GetCover()->GetButton());
    ASSERT_TRUE(first().GetCover()->IsOpened());
    EXPECT_TRUE(first().IsSolved());
    StepSeconds(0.5f);
    Pull(*lever.GetPedestal());
    EXPECT_TRUE(second().IsFlipped());
}

TEST_F(TurningRoomsTest, ACoverTakesOneTapUntilItIsReset) {
    AddFirstRoom();
    Start();
    S5OpenBotton& cover = *first().GetCover();
    const float left = cover.GetLeftHalf()->getPositionX();
    Uncover(*cover.GetButton());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(cover.GetLeftHalf()->getPositionX(), left - 30.f);
    // An open cover ignores a tap: the half stays 30 pixels out instead of going to 60.
    TapNode(*cover.GetButton());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(cover.GetLeftHalf()->getPositionX(), left - 30.f);
    EXPECT_TRUE(cover.IsOpened());

    // The reset closes the cover and puts the half back at once, with no step in between.
    cover.Resetting({});
    EXPECT_FALSE(cover.IsOpened());
    EXPECT_FLOAT_EQ(cover.GetLeftHalf()->getPositionX(), left);
    // A cover broken open again parts a further distance.
    cover.Breaking({});
    // Unlike a tap, Breaking has no check for an open cover, so the half moves 30 pixels twice.
    cover.Breaking({});
    StepSeconds(0.5f);
    EXPECT_TRUE(cover.IsOpened());
    EXPECT_FLOAT_EQ(cover.GetLeftHalf()->getPositionX(), left - 60.f);
}

TEST_F(TurningRoomsTest, ACoverTurnsOverWithItsRoomAndBackOnAReset) {
    AddFirstRoom();
    AddSecondRoom();
    map_.SetLayerKeys(kSecond, {{"center", kMapHeight - kLine}});
    Start();
    S5OpenBotton& cover = *first().GetCover();
    const float pedestal = cover.GetSwitchBack()->getPositionY();
    Pull(*first().GetSwitch()->GetPedestal());
    // A height y becomes 2 * 700 - y, so 130 would turn into 1270. The sprite is flipped as well
    // as moved.
    EXPECT_FLOAT_EQ(cover.GetSwitchBack()->getPositionY(), Mirrored(pedestal));
    EXPECT_TRUE(cover.GetSwitchBack()->isFlippedY());
    // Resetting the cover alone puts it upright again, though the room itself is not reset.
    cover.Resetting({});
    EXPECT_FLOAT_EQ(cover.GetSwitchBack()->getPositionY(), pedestal);
    EXPECT_FALSE(cover.GetSwitchBack()->isFlippedY());
}

TEST_F(TurningRoomsTest, AResetLeavesTheFirstRoomTurnedAndPutsItsBoxBack) {
    AddFirstRoom();
    Start();
    Pull(*first().GetSwitch()->GetPedestal());
    StepSeconds(2.f);
    first().Resetting({});
    Step();
    EXPECT_TRUE(first().IsFlipped());
    EXPECT_NEAR(first().GetBox()->getPositionX(), 1100.f, 1.f);
    // The box returns to the height written in the map, not to its mirror image at 800. The
    // tolerance allows for the one frame it has had to fall.
    EXPECT_NEAR(first().GetBox()->getPositionY(), 600.f, 1.f);
}

TEST_F(TurningRoomsTest, UpsideDownTheLiftStartsAsTheBoxLeavesTheLowerTrigger) {
    AddFirstRoom();
    AddSecondRoom();
    Start();
    // Solves the first room without a walk, as the second would otherwise stay upright when its
    // lever is pulled.
    first().Breaking({});
    Pull(*second().GetSwitch()->GetPedestal());
    ASSERT_TRUE(second().IsFlipped());
    StepSeconds(3.f);  // the box falls back onto the trigger
    EXPECT_TRUE(second().GetPlatform()->IsReachedOriginal());

    b2Body* box = second().GetBox()->getB2Body();
    // Slid off, as the boy would push it.
    EXPECT_TRUE(StepUntil(
        [&] {
            // Set anew at every check, since friction would slow the box down before it left the
            // trigger.
            box->SetLinearVelocity({-2.f, 0.f});
            return second().GetPlatform()->IsActivity();
        },
        2.f));
}

TEST_F(TurningRoomsTest, AResetOfTheUprightSecondRoomDoesNothing) {
    AddFirstRoom();
    AddSecondRoom();
    Start();
    b2Body* box = second().GetBox()->getB2Body();
    // Moved away from its start at 2200, so a reset that did act would show. No step follows, so
    // the box must still be at exactly 2100.
    box->SetTransform({ToMetres(2100.f), box->GetPosition().y}, 0.f);
    second().Resetting({"group0"});
    EXPECT_FLOAT_EQ(X(box), 2100.f);
}

}  // namespace
}  // namespace umbrine
