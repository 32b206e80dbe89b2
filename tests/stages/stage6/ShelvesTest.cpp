/*
 * Checks two traps in which a push switch turns a stone, one on its own and one locked behind
 * three push boxes. The paired boxes fixture lays out its map objects first and builds the trap
 * from them at the end of SetUp. Throw and Hit then drive Box2D bodies in the player's place, and
 * the tests read the outcome from lamps, path indices and a saved flag.
 */
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/OnOffSwitch.h"
#include "roles/SquareBox.h"
#include "stages/stage6/S6Lamps.h"
#include "stages/stage6/S6RotationBodyAndPushSwitch.h"
#include "stages/stage6/S6RotationBodyAndPushSwitchAndThreePushBox.h"
#include "stages/stage6/S6Test.h"

namespace umbrine {
namespace {

using enum BoxSwitch::State;
using Row = S6RotationBodyAndPushSwitchAndThreePushBox::Row;

// Paired push boxes -----------------------------------------------------------------------------

class PairedBoxesTest : public StageSixTrapsTest {
protected:
    // Inner left edges in pixels. The rows stand side by side on one floor, each 300 wide between
    // walls 20 thick: the top one takes 1080 to 1420, the middle one starts at 1580.
    static constexpr float kRowLeft[] = {1100.f, 1600.f, 2100.f};  // top, middle, bottom

    void SetUp() override {
        const char* words[] = {"top", "mid", "buttom"};
        for (int row = 0; row < 3; ++row) {
            const std::string name = std::string("_pushBox_") + words[row];
            const float left = kRowLeft[row];
            // Starts a box one pixel off a wall. The top one has its middle at 1100 + 300 - 65 - 1
            // = 1334 and so its right edge at 1399; the bottom one starts on the left instead,
            // with its left edge at 2101.
            const float box =
                row == 2 ? left + kStone.width / 2 + 1.f : left + 300.f - kStone.width / 2 - 1.f;
            AddStone(name, box, {{"effect_name", "sound/Sstld01"}});
            Add(name + "_left", {left - 20.f, kFloorY, 20.f, 150.f});
            Add(name + "_right", {left + 300.f, kFloorY, 20.f, 150.f});
        }
        for (const char* lamp : {"green_top", "green_mid", "green_bottom", "green_left"}) {
            Add(lamp, {700.f, kFloorY + 400.f, 10.f, 10.f});
        }
        // The switch is pushed to the left, against its stop.
        Add("_pushSwich", {800.f, kFloorY + 1.f, 64.f, 64.f}, {{"backTime", 1}});
        Add("_blockSwichPush", {600.f, kFloorY, 20.f, 150.f});
        Add("_rotationOne", Rect::around({400.f, kFloorY + 500.f}, kStone),
            {{"type", 5}, {"speed", 90}, {"skewOne", 45}, {"skewTwo", 90}});
        trap_ = &StartWith<S6RotationBodyAndPushSwitchAndThreePushBox>();
        StepSeconds(1.f);
    }

    S6RotationBodyAndPushSwitchAndThreePushBox& trap() const {
        return dynamic_cast<S6RotationBodyAndPushSwitchAndThreePushBox&>(*trap_);
    }
    OnOffSwitch& row(Row which) const { return *trap().GetBoxSwitch(which); }

    // Anything but kLeft drives to the right. A failed ASSERT leaves only this helper, so the
    // calling test still goes on with its next line.
    void Throw(Row which, BoxSwitch::State side) const {
        b2Body* body = row(which).GetBoxBody();
        ASSERT_TRUE(Drive(body, side == kLeft ? -3.f : 3.f,
                          [&] { return row(which).GetOnState() == side; }));
        // Drive leaves its last speed on the body, which would otherwise carry it on during the
        // pause.
        body->SetLinearVelocity({0.f, 0.f});
        StepSeconds(0.5f);
    }

    /// Pushes the switch against its stop and waits until it is back.
    void Hit() const {
        S6RotationBodyAndPushSwitchAndThreePushBox& puzzle = trap();
        // The switch stops being pushable at the hit and is pushable again once it is back;
        // waiting for both keeps two hits from running together.
        ASSERT_TRUE(Drive(puzzle.GetSwitchBody(), -3.f,
                          [&] { return !puzzle.GetSwitch()->GetPushable(); }));
        ASSERT_TRUE(StepUntil([&] { return puzzle.GetSwitch()->GetPushable(); }));
        StepSeconds(0.5f);
    }

    bool Lamps(bool top, bool middle, bool bottom) const {
        return s6lamp::IsGreen(trap().GetRowLamp(Row::kTop)) == top &&
               s6lamp::IsGreen(trap().GetRowLamp(Row::kMiddle)) == middle &&
               s6lamp::IsGreen(trap().GetRowLamp(Row::kBottom)) == bottom;
    }
};

TEST_F(PairedBoxesTest, ALampShowsWhatItsBoxDoesAlsoAfterARevive) {
    ASSERT_EQ(row(Row::kTop).GetOnState(), kRight);
    ASSERT_EQ(row(Row::kBottom).GetOnState(), kLeft);
    // Home is the left side for all three boxes, so throwing the bottom one to the right puts its
    // lamp out while the other two light.
    Throw(Row::kTop, kLeft);
    Throw(Row::kMiddle, kLeft);
    Throw(Row::kBottom, kRight);
    ASSERT_TRUE(Lamps(true, true, false));

    // The boxes go back: the top and middle ones away from home, the bottom one at it.
    trap().Resetting({});
    EXPECT_TRUE(Lamps(false, false, true));
    StepSeconds(1.f);
    EXPECT_TRUE(Lamps(false, false, true));
    EXPECT_EQ(row(Row::kTop).GetOnState(), kRight);
}

TEST_F(PairedBoxesTest, TheSwitchTurnsTheStoneOnlyOnceAllThreeBoxesAreHome) {
    const KinematicStepIn& stone = *trap().GetRotationBody();
    Hit();
    EXPECT_EQ(stone.GetPathindex(), 0);
    EXPECT_GT(trap().GetReturnSpeed(), 0.f);

    // The middle box goes first: once it is home the top one no longer moves the bottom one, which
    // starts at home and has to stay there.
    Throw(Row::kMiddle, kLeft);
    Throw(Row::kTop, kLeft);
    EXPECT_TRUE(trap().IsProblemSolved());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kPairedBoxesSolved]);
    for (int expected : {1, 2, 0, 1}) {
        Hit();
        EXPECT_EQ(stone.GetPathindex(), expected);
    }

    trap().Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kPairedBoxesSolved]);
    trap().Breaking({});
    EXPECT_EQ(stone.GetPathindex(), 1);
}

TEST_F(PairedBoxesTest, TheTopAndBottomBoxesMirrorEachOtherUntilTheMiddleOneIsHome) {
    SquareBox& top = *row(Row::kTop).GetBox();
    b2Body* topBody = top.getB2Body();
    const b2Body* bottomBody = row(Row::kBottom).GetBoxBody();
    const float bottomStart = bottomBody->GetPosition().x;

    top.Grabbing(&boy());
    for (int frame = 0; frame < 10; ++frame) {
        topBody->SetTransform(topBody->GetPosition() - b2Vec2(0.05f, 0.f), 0.f);
        Step();
    }
    // Ten shifts of 0.05 m to the left make 0.5 m to the right here. The tolerance is a little
    // more than one frame's shift.
    EXPECT_NEAR(bottomBody->GetPosition().x - bottomStart, 0.5f, 0.06f);

    top.Freeing();
    Throw(Row::kMiddle, kLeft);
    const float bottomNow = bottomBody->GetPosition().x;
    top.Grabbing(&boy());
    for (int frame = 0; frame < 10; ++frame) {
        topBody->SetTransform(topBody->GetPosition() - b2Vec2(0.05f, 0.f), 0.f);
        Step();
    }
    top.Freeing();
    EXPECT_NEAR(bottomBody->GetPosition().x, bottomNow, 0.01f);
}

// Rotating body with push switch ----------------------------------------------------------------

TEST_F(StageSixTrapsTest, EachHitOfTheSwitchTurnsTheStoneOneStepInACycleOfThree) {
    Add("_pushSwich", {1000.f, kFloorY + 1.f, 64.f, 64.f}, {{"backTime", 2}});
    Add("_blockSwichPush", {1300.f, kFloorY, 20.f, 150.f});
    Add("_rotationL", Rect::around({600.f, kFloorY + 500.f}, kStone),
        {{"type", 4}, {"speed", 90}, {"skewOne", 30}, {"skewTwo", 60}});
    Add("green_left", {700.f, kFloorY + 400.f, 10.f, 10.f});
    auto& trap = StartWith<S6RotationBodyAndPushSwitch>();
    StepSeconds(1.f);
    const KinematicStepIn& stone = *trap.GetRotationBody();

    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(
            Drive(trap.GetSwitchBody(), 3.f, [&] { return !trap.GetSwitch()->GetPushable(); }));
        Step(2);
        EXPECT_TRUE(s6lamp::IsGreen(trap.GetLamp()));
        ASSERT_TRUE(StepUntil([&] { return trap.GetSwitch()->GetPushable(); }));
        EXPECT_TRUE(s6lamp::IsRed(trap.GetLamp()));
        StepSeconds(1.5f);
        EXPECT_EQ(stone.GetPathindex(), expected);
    }
    // Pushed 300 - 64 - 1 pixels, and back over two seconds.
    EXPECT_NEAR(trap.GetReturnSpeed(), ToMetres(235.f) / 2, 0.2f);

    // Breaking takes the stone from index 0, where the loop ended, to index 2, turned by the 60 of
    // skewTwo. A negative angle is clockwise in Box2D.
    trap.Breaking({});
    EXPECT_EQ(stone.GetPathindex(), 2);
    EXPECT_NEAR(stone.GetBody()->GetAngle(), -toRadians(60.f), 0.01f);
}

}  // namespace
}  // namespace umbrine
