/*
 * Plays the code puzzle through on a small map of its own: a battery charges between two blocks,
 * four panels are thrown to their sides, and a full charge at the right block opens a groove. The
 * fixture lays the map out before the chapter starts, and its helpers move real physics bodies and
 * then step the scene, so the traps react through their own contacts. The order matters: a half
 * charge at the left block shows the digits, the panels are thrown next, and only then does the
 * second charging place work. Progress is read from the traps themselves and from the global trap
 * flags.
 */
#include <set>

#include "engine/render/SpriteFrame.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryGroove1.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7DisPlayer.h"
#include "stages/stage7/S7ForthBattery.h"
#include "stages/stage7/S7GrooveLamp.h"
#include "stages/stage7/S7NumberBuffer.h"
#include "stages/stage7/S7Test.h"

namespace umbrine {
namespace {

using Lamp = S7BatteryLamp;
using Side = BoxSwitch::State;

constexpr const char* kJetFile = "config/tanban.plist";
constexpr float kPanelX = 2000.f;
constexpr float kPanelSpacing = 400.f;

// Compares the picture itself with the cached frame. A lamp's tag is separate state, so the tests
// check both.
bool Shows(const Sprite& sprite, const std::string& frame) {
    return sprite.getSpriteFrame() == SpriteFrameCache::getInstance()->get(frame);
}

/// The code's battery between blocks at 960 and 1400, with its first charging place at 1100-1180
/// and its second at 1250-1330; four panels from 2000 on, 400 apart; the first groove far above.
class CodePuzzleTest : public S7Test {
protected:
    // Rects are left, bottom, width and height. The whole map has to be in place before SetUp
    // starts the chapter from it.
    CodePuzzleTest() {
        const std::string code = "S7ForthBattery";
        map_.Add(code, "oB0", {1000, kFloorY, 90, 100}, {{"shape_name", "battery"}});
        map_.Add(code, "oB0LBlock", {960, kFloorY, 20, 100});
        map_.Add(code, "oB0RBlock", {1400, kFloorY, 20, 100});
        map_.Add(code, "oB0LLight", {960, kFloorY + 150, 0, 0}, {{"type", 1}});
        map_.Add(code, "oB0RLight", {1400, kFloorY + 150, 0, 0}, {{"type", 1}});
        map_.Add(code, "lbcheker1", {1100, kFloorY, 20, 40});
        map_.Add(code, "rbcheker1", {1160, kFloorY, 20, 40});
        map_.Add(code, "lbcheker2", {1250, kFloorY, 20, 40});
        map_.Add(code, "rbcheker2", {1310, kFloorY, 20, 40});
        // Panel 1 has its left block at 1980-2000, its battery at 2001-2091 and its right block
        // from 2200. Each battery so begins one unit from its left block, which already counts as
        // the left side, and has 109 units to slide to the right one.
        for (int panel = 1; panel <= S7ForthBattery::kPanelCount; ++panel) {
            const std::string n = std::to_string(panel);
            const float x = kPanelX + (panel - 1) * kPanelSpacing;
            map_.Add(code, "oB" + n, {x + 1, kFloorY, 90, 100}, {{"shape_name", "battery"}});
            map_.Add(code, "oB" + n + "LBlock", {x - 20, kFloorY, 20, 100});
            map_.Add(code, "oB" + n + "RBlock", {x + 200, kFloorY, 20, 100});
            map_.Add(code, "oB" + n + "Light", {x, kFloorY + 150, 0, 0}, {{"type", 1}});
            map_.Add(code, "oB" + n + "Word", {x + 100, kFloorY + 300, 0, 0},
                     {{"xspace", 30}, {"yspace", 30}});
            map_.Add(code, "number" + n, {x + 100, kFloorY + 200, 0, 0});
        }
        // The two down beams start lit and the two up beams dark. The flicker test relies on this
        // to tell a switched beam from one left in its map state.
        for (const auto& [laser, on] : {std::pair{"laser1u", false},
                                        {"laser1d", true},
                                        {"laser2u", false},
                                        {"laser2d", true}}) {
            map_.Add(code, laser, {3800, kFloorY + 600, 0, 0},
                     {{"particleFimeName", kJetFile},
                      {"LaunchAngle", 180},
                      {"rayDistance", 100},
                      {"isActive", on}});
        }
        for (int lamp = 1; lamp <= 6; ++lamp) {
            map_.Add(code, "glight" + std::to_string(lamp),
                     {3500.f + lamp * 50, kFloorY + 500, 20, 20});
        }

        const std::string groove = "S7BatteryGroove1";
        const float up = kFloorY + 1200;
        map_.Add(groove, "btrig", {500, up, 128, 16}, {{"shape_name", "slab"}});
        map_.Add(groove, "door1", {700, up, 40, 200},
                 {{"shape_name", "door"}, {"distance", 3}, {"speed", 3}});
        map_.Add(groove, "d1trig", {660, up, 30, 60}, {{"type", 1}});
        map_.Add(groove, "pillar1", {700, up + 100, 0, 0});
        map_.Add(groove, "door2", {900, up, 40, 200},
                 {{"shape_name", "door"}, {"skewOne", 1}, {"skewTwo", 3}, {"speed", 3}});
        map_.Add(groove, "pillar2", {900, up + 100, 0, 0});
        map_.Add(groove, "d2trig", {860, up, 30, 60}, {{"type", 1}});
        map_.Add(groove, "groove1", {300, up, 40, 200},
                 {{"shape_name", "door"}, {"distance", 3}, {"speed", 3}});
        map_.Add(groove, "groove2", {400, up, 40, 200},
                 {{"shape_name", "door"}, {"distance", 3}, {"speed", 3}});
        map_.Add(groove, "light1", {300, up + 300, 0, 0}, {{"type", 1}});
        map_.Add(groove, "light2", {400, up + 300, 0, 0}, {{"type", 1}});
    }

    void SetUp() override {
        // The panels' shared state is static and would carry over from the test before, so it is
        // cleared before the scene builds new panels.
        S7DisPlayer::ResetSharedState();
        StartSeven();
    }

    S7ForthBattery& Code() const { return TrapNamed<S7ForthBattery>("S7ForthBattery"); }
    S7Battery& Battery() const { return *Code().GetSwitch()->GetBattery(); }

    /// Stands a battery with its left side at `x`, at rest.
    static void Put(S7Battery& battery, float x) {
        b2Body* body = battery.getB2Body();
        // The body is placed by its centre: half of the 90 width, and half of the 100 height plus
        // one, so that it starts just above the floor and not inside it. At x 1095 it spans
        // 1095-1185 and covers both checkers of the first charging place, 1100-1120 and 1160-1180.
        body->SetTransform(ToMetres(Vec2(x + 45, kFloorY + 51)), 0);
        StopBody(body);
        // Moving a body does not wake it in Box2D, and a sleeping one would not take part in new
        // contacts.
        body->SetAwake(true);
    }

    /// Leaves the battery in a charging place until it has stopped charging.
    void Charge(float x) const {
        Put(Battery(), x);
        // The contacts need a step or two to start the charging. Without them the wait below could
        // end at once, since nothing is charging yet.
        Step(2);
        // This ends when neither cell is charging, which does not tell how much was gained, so
        // callers check the quantity themselves.
        ASSERT_TRUE(StepUntil(
            [&] {
                return Battery().GetPowerState(S7Battery::kBottom) != Lamp::kCharging &&
                       Battery().GetPowerState(S7Battery::kTop) != Lamp::kCharging;
            },
            30.f));
    }

    /// Slides a switch's battery until it rests against a block.
    static void Throw(OnOffBattery& lever, Side side) {
        b2Body* body = lever.GetBoxBody();
        ASSERT_TRUE(SlideUntil(body, side == Side::kLeft ? -2.f : 2.f, [&] {
            const NPhysicsSprite* block =
                side == Side::kLeft ? lever.GetLeftBlock() : lever.GetRightBlock();
            // Both conditions are needed: the state may change before the battery has reached the
            // block, and the traps' answers are expected with it resting there.
            return lever.GetOnState() == side &&
                   IsAnyBodyTouched(body, std::vector{block->getB2Body()});
        }));
        StopBody(body);
        // A few steps at rest let the traps answer the new position before the caller checks them.
        Step(3);
    }

    /// Half charges the battery and shows the code.
    void ShowTheCode() const {
        // The first place fills two of the four cells, bottom and left, and the left block then
        // reveals the digits.
        Charge(1095);
        ASSERT_EQ(Battery().GetPowerQuantity(), 2);
        Throw(*Code().GetSwitch(), Side::kLeft);
        ASSERT_TRUE(Code().GetPanel(1)->GetBatteryNumberSprite()->isVisible());
    }

    void EnterTheCode() const {
        for (int panel = 1; panel <= S7ForthBattery::kPanelCount; ++panel) {
            // Panels that belong on the left are skipped because their batteries start there, so
            // exactly two are thrown.
            if (Code().GetPanel(panel)->GetCorrectState() == Side::kRight) {
                Throw(*Code().GetPanel(panel)->GetSwitch(), Side::kRight);
            }
        }
    }
};

TEST_F(CodePuzzleTest, TheCodeIsTwoOfFourDifferentDigitsAndEachPanelKnowsItsSide) {
    const auto& digits = Code().GetChosenDigits();
    ASSERT_EQ(digits.size(), 4u);
    EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), 4u);
    ASSERT_EQ(Code().GetCorrectDigits().size(), 2u);
    int thrown = 0;
    for (int panel = 1; panel <= 4; ++panel) {
        // Digits are stored in panel order, from index 0 for panel 1. A panel belongs on the right
        // exactly when its digit is one of the two in the code.
        const bool inCode = std::ranges::count(Code().GetCorrectDigits(), digits[panel - 1]) > 0;
        EXPECT_EQ(Code().GetPanel(panel)->GetCorrectState(), inCode ? Side::kRight : Side::kLeft);
        thrown += inCode;
        EXPECT_FALSE(Code().GetPanel(panel)->GetBatteryNumberSprite()->isVisible());
    }
    EXPECT_EQ(thrown, 2);

    // The two halves of the words share none.
    S7NumberBuffer buffer;
    const auto first = buffer.GetFirstWords();
    const auto last = buffer.GetLastWords();
    std::set<std::string> all(first.begin(), first.end());
    // The set drops repeats, so a size of 14 means that the second list brings new words to the
    // seven of the first.
    all.insert(last.begin(), last.end());
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(all.size(), 14u);
}

TEST_F(CodePuzzleTest, BeforeTheCodeOnlyOneBeamFlickers) {
    const S7LaserCycle& cycle = Code().GetCycle();
    // Stops one step before the change, so the checks on either side pin the frame in which the
    // beam lights again. The map had it lit, so by now the flicker has put it out.
    ASSERT_TRUE(StepUntil([&] { return cycle.counter == 143; }, 30.f));
    EXPECT_FALSE(cycle.lasers[S7LaserCycle::k1Down]->GetIsActive());
    Step();
    EXPECT_TRUE(cycle.lasers[S7LaserCycle::k1Down]->GetIsActive());
    EXPECT_EQ(cycle.lamps[1]->GetLampSprite(1)->GetPowerState(), Lamp::kPowered);
    // The others keep their map state.
    EXPECT_TRUE(cycle.lasers[S7LaserCycle::k2Down]->GetIsActive());
    EXPECT_FALSE(cycle.lasers[S7LaserCycle::k1Up]->GetIsActive());
}

TEST_F(CodePuzzleTest, AHalfChargeShowsTheCodeTheCodeAllowsAFullChargeAndThatOpensTheGroove) {
    auto& groove = TrapNamed<S7BatteryGroove1>("S7BatteryGroove1");
    // The second place does nothing before the code is entered.
    Put(Battery(), 1245);
    // At 1245 the battery covers both checkers of the second place, so it stays empty for want of
    // the code and not for want of contact.
    Step(30);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kBottom), Lamp::kEmpty);

    ShowTheCode();
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kEmpty);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kCodeShown]);
    EXPECT_EQ(Code().GetLamp(true)->getTag(), S7BaseTrap::kLampGreen);
    // Thrown before the code is entered, a panel's pilot lamp turns green.
    EnterTheCode();
    ASSERT_TRUE(Code().IsCodeSolved());
    // Entering the code also ends the panels' flicker.
    for (int panel = 1; panel <= 4; ++panel)
        EXPECT_FALSE(Code().GetPanel(panel)->AreEffectsRunning());

    Charge(1245);
    EXPECT_EQ(Battery().GetPowerQuantity(), 4);
    // A full charge is not enough by itself: the groove waits until the battery is thrown to the
    // right block.
    EXPECT_FALSE(groove.IsOpened());
    Throw(*Code().GetSwitch(), Side::kRight);
    EXPECT_TRUE(groove.IsOpened());
    EXPECT_TRUE(Code().IsSolved());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kCodeGrooveOpen]);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kCodeGrooveShut]);
    EXPECT_EQ(Code().GetLamp(false)->getTag(), S7BaseTrap::kLampGreen);
}

TEST_F(CodePuzzleTest, TakenOutOfItsPlaceAFullChargeFallsBackToHalf) {
    ShowTheCode();
    EnterTheCode();
    // With the code entered, the first place also charges beyond half. Thirty steps catch the top
    // cell midway.
    Put(Battery(), 1095);
    Step(30);
    ASSERT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kCharging);
    // Now it spans 1005-1095, five units short of the first checker and clear of the left block,
    // so only leaving the place can cause the loss. The bottom and left cells keep their power.
    Put(Battery(), 1005);
    Step(2);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kEmpty);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kRight), Lamp::kEmpty);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kBottom), Lamp::kPowered);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kLeft), Lamp::kPowered);
}

TEST_F(CodePuzzleTest, AfterARevivesTheBlocksLampsLightAgain) {
    ShowTheCode();
    ExtendSprite& left = *Code().GetLamp(true);
    ExtendSprite& right = *Code().GetLamp(false);
    // A half charge already turns the right block's lamp green, although it does not open the
    // groove.
    Throw(*Code().GetSwitch(), Side::kRight);
    ASSERT_EQ(right.getTag(), S7BaseTrap::kLampGreen);

    Code().Resetting({});
    for (ExtendSprite* lamp : {&left, &right}) {
        EXPECT_TRUE(Shows(*lamp, "Rlight.png"));
        EXPECT_EQ(lamp->getTag(), S7BaseTrap::kLampRed);
        // Enough steps for a lamp that still blinked to change, before its visibility is checked.
        Step(90);
        EXPECT_TRUE(lamp->isVisible());  // it blinks no more
    }
    EXPECT_FALSE(g_TrapVector[TrapFlag::kCodeShown]);

    // The battery is still half charged: at either block its lamp turns green again.
    Throw(*Code().GetSwitch(), Side::kLeft);
    EXPECT_TRUE(Shows(left, "Glight.png"));
    Throw(*Code().GetSwitch(), Side::kRight);
    EXPECT_TRUE(Shows(right, "Glight.png"));
}

TEST_F(CodePuzzleTest, TheBlocksSoundDullUntilTheBatteryIsHalfCharged) {
    // Cells are set directly to skip the charging places. One powered cell is a quarter, and the
    // left one added below makes it half.
    Battery().SetPowerState(Lamp::kPowered, S7Battery::kBottom);
    Throw(*Code().GetSwitch(), Side::kLeft);
    EXPECT_TRUE(Plays("sound/Sdc01"));
    // This must hold before the second throw, or hearing the sound there would prove nothing about
    // the charge.
    EXPECT_FALSE(Plays("sound/Sdc02"));
    Battery().SetPowerState(Lamp::kPowered, S7Battery::kLeft);
    Throw(*Code().GetSwitch(), Side::kRight);
    EXPECT_TRUE(Plays("sound/Sdc02"));
}

TEST_F(CodePuzzleTest, BreakingShowsTheCodeSolvedAndLeavesTheGrooveToItsOwnBreaking) {
    // No battery is charged or moved here: the call alone brings the puzzle to its solved state.
    Code().Breaking({});
    EXPECT_TRUE(Code().IsSolved());
    EXPECT_TRUE(Code().IsCodeSolved());
    EXPECT_TRUE(Code().GetPanel(1)->GetBatteryNumberSprite()->isVisible());
    EXPECT_FALSE(Code().GetPanel(1)->AreEffectsRunning());
    EXPECT_EQ(Code().GetLamp(true)->getTag(), S7BaseTrap::kLampGreen);
    EXPECT_EQ(Code().GetLamp(false)->getTag(), S7BaseTrap::kLampGreen);
    EXPECT_FALSE(TrapNamed<S7BatteryGroove1>("S7BatteryGroove1").IsOpened());
    // Solved, the beams run the laser room's cycle.
    ASSERT_TRUE(StepUntil([&] { return Code().GetCycle().counter == 241; }, 30.f));
    EXPECT_EQ(Code().GetCycle().phase, 1);
}

TEST(CodePanelTest, AFlickerNeverDimsOrBlinksTheCellThatTheLastOneDid) {
    struct Case {
        int dim, draw, last, dimmed;
    };
    // A last cell of -1 means there is none to avoid. Those rows follow the sum of the first two
    // numbers, counted round eight cells: 3 and 6 make 9, which is cell 1. When the sum meets the
    // last cell another is taken: 2 becomes 6, and 4 becomes 5. The last row keeps 0 after 0.
    for (const Case& c : {Case{0, 8, -1, 0}, Case{3, 2, -1, 5}, Case{3, 6, -1, 1}, Case{2, 2, 4, 5},
                          Case{1, 1, 2, 6}, Case{0, 0, 0, 0}}) {
        EXPECT_EQ(S7DisPlayer::DimmedCell(c.dim, c.draw, c.last), c.dimmed)
            << c.dim << " " << c.draw << " " << c.last;
    }
    // A draw unlike the last cell is used as it is, as 3 after 5. Repeats move on: 4 to 7, 2 to 6
    // and 7 to 1, while 0 stays 0.
    for (const auto& [draw, last, blinking] :
         {std::tuple{3, 5, 3}, {4, 4, 7}, {2, 2, 6}, {0, 0, 0}, {7, 7, 1}}) {
        EXPECT_EQ(S7DisPlayer::BlinkingCell(draw, last), blinking) << draw << " " << last;
    }
}

TEST_F(CodePuzzleTest, APanelIsRightOnlyOnceItsDigitShows) {
    S7DisPlayer& panel = *Code().GetPanel(1);
    // Sets the side by hand, so the outcome does not depend on which digits were chosen. The
    // battery already stands at the left, so only the hidden digit makes the panel wrong here.
    panel.SetCorrectState(Side::kLeft);
    EXPECT_FALSE(panel.IsBatteryStateCorrect());
    ShowTheCode();
    EXPECT_TRUE(panel.IsBatteryStateCorrect());  // at its left block
    panel.SetCorrectState(Side::kRight);
    EXPECT_FALSE(panel.IsBatteryStateCorrect());
    // Two panels were chosen for the right side, so at least one of the other three is still
    // unthrown. The code stays unentered and the flicker goes on for the check below.
    Throw(*panel.GetSwitch(), Side::kRight);
    EXPECT_TRUE(panel.IsBatteryStateCorrect());
    EXPECT_EQ(panel.GetPilotLamp()->getTag(), S7BaseTrap::kLampGreen);

    // Shown once, the text does not start a second flicker.
    EXPECT_TRUE(panel.AreEffectsRunning());
    // Stopping must also bring back any cell caught dimmed, which the opacity check at the end
    // confirms.
    panel.StopAllEffectsAndActions();
    panel.SetTextVisible(true, 0);
    EXPECT_FALSE(panel.AreEffectsRunning());
    for (const ExtendSprite* cell : panel.GetCells()) EXPECT_EQ(cell->getOpacity(), 255);
}

}  // namespace
}  // namespace umbrine
