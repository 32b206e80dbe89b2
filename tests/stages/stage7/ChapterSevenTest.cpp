/*
 * Plays the seventh chapter on its own map, checkpoint by checkpoint, to show that its traps can
 * be solved with the objects where the map puts them. Enter loads the scene anew, Where and Put
 * turn map objects into places for the boy, boxes and batteries, and Slide pushes a body until a
 * condition holds. One battery, owned by S7BatteryPopup, is carried through the corridor, the
 * laser room and the first groove; the code vault and the second groove have batteries of their
 * own. References to traps belong to the scene they were taken from and have to be fetched again
 * after another Enter.
 */
#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "foundation/GameIds.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/SquareBox.h"
#include "scene/physics/NPhysicsSprite.h"
#include "scene/revive/Reviver.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryGroove1.h"
#include "stages/stage7/S7BatteryGroove2.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7BatteryLaser.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7DisPlayer.h"
#include "stages/stage7/S7DroppingBox.h"
#include "stages/stage7/S7ForthBattery.h"
#include "stages/stage7/S7ShakingDoor.h"
#include "stages/stage7/S7TwoPushableBoxs.h"
#include "stages/stage7/StageSeven.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

constexpr int kStage = 7;
constexpr const char* kTraps[] = {
    "S7TwoPushableBoxs", "S7BatteryPopup", "S7ShakingDoor", "S7BatteryLaser", "S7BatteryGroove1",
    "S7BatteryGroove2",  "S7ForthBattery", "S7HotAirSpray", "S7DroppingBox",  "S7ShakingPlayer"};

/// The chapter's own map, before the game lists the chapter: what the bake cannot see.
class ChapterSevenTest : public StageTest {
protected:
    // The scene factory is handed over because the game's list does not have the chapter. A failed
    // ASSERT ends only this helper and not the test that called it.
    void Enter(int checkpoint) {
        ASSERT_TRUE(StartChapter(kStage, checkpoint, [] { return StageSeven::createScene(); }));
    }

    /// The centre of a trap's object on the map.
    Vec2 Where(const std::string& group, const std::string& name) const {
        // A missing object records a failure and yields the origin, so the test runs on with a
        // wrong place and the message tells which name was absent. The group itself has to exist.
        const MapObject* object = scene().FindGroup(group)->Find(name);
        EXPECT_TRUE(object) << group << " " << name;
        return object ? object->center() : Vec2();
    }

    /// Puts a box or battery down, at rest, with its middle over a place of the map.
    static void Put(SquareBox& box, Vec2 centre) {
        // SetTransform keeps the old speed and does not wake a sleeping body. Without the stop the
        // box would drift off its place, and without the wake it might neither fall nor touch a
        // sensor.
        b2Body* body = box.getB2Body();
        body->SetTransform(ToMetres(centre), 0);
        StopBody(body);
        body->SetAwake(true);
    }

    // Sets the sideways speed again at each step, since friction and contacts eat it up, and keeps
    // the vertical one so that the body can drop into a slot. It gives up after 20 seconds and
    // stops the body either way.
    static bool Slide(b2Body* body, float speed, const std::function<bool()>& until) {
        const bool met = StepUntil(
            [&] {
                body->SetLinearVelocity({speed, body->GetLinearVelocity().y});
                body->SetAwake(true);
                return until();
            },
            20.f);
        StopBody(body);
        return met;
    }

    // Looked up at each call, so it is the right battery after a second Enter too.
    S7Battery& Battery() const { return *TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetBattery(); }
};

TEST_F(ChapterSevenTest, ItsMapHasEveryTrapAndItsLoadingListAllThatItUses) {
    Enter(kFirstCheckpoint);
    for (const char* trap : kTraps) EXPECT_TRUE(scene().FindTrap(trap)) << trap;
    EXPECT_THAT(FileUtils::badResources(), testing::IsEmpty());
    // Each checkpoint names traps in four lists. A name that the scene cannot resolve is reported
    // with its checkpoint, and the loop goes on to collect the rest.
    for (const Checkpoint& point : scene().GetReviver()->GetCheckpoints()) {
        for (const auto* list :
             {&point.refers, &point.strike, &point.uiStrike, &point.fileStrike}) {
            for (const TrapReference& trap : *list) {
                EXPECT_TRUE(scene().FindTrap(trap.path))
                    << trap.path << " at checkpoint " << point.number;
            }
        }
    }
}

TEST_F(ChapterSevenTest, EachCheckpointOfTheMenuStartsWithTheBatteryAsItIsNeeded) {
    constexpr int kCodeVault = 5;  // in the menu's order
    for (int checkpoint = 1; checkpoint <= 7; ++checkpoint) {
        SCOPED_TRACE(checkpoint);
        Enter(checkpoint);
        ASSERT_TRUE(boy().IsControl());
        // Taken inside the loop because Enter replaces the scene. The quantity counts powered
        // lamps, so 0 stands for an empty battery as well as a red one.
        const S7Battery& battery = *TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetBattery();
        // Until the laser room has charged it the battery is empty or red; then it is full.
        EXPECT_EQ(battery.GetPowerQuantity(), checkpoint >= kCodeVault ? 4 : 0);
    }
}

TEST_F(ChapterSevenTest, TheVentsBurnOnlyABoyWhoJumpsUnderThem) {
    Enter(2);
    const Vec2 vent = Where("S7HotAirSpray", "air2");
    const float floor = scene().FindGroup("S7HotAirSpray")->Find("air2")->origin().y - 520 + 6;
    PlaceBoy(vent.x, floor);
    // Thirty steps on the floor show that standing under the vent does no harm; the same x with 60
    // pixels more height is then deadly.
    Step(30);
    EXPECT_TRUE(boy().IsActive());
    boy().setPosition(vent.x, floor + BoyRole::kHalfHeight + 60);  // at the top of a jump
    Step(3);
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(ChapterSevenTest, TheCorridorsLowBeamKillsABoyWithoutABox) {
    Enter(3);
    const Vec2 beam = Where("S7TwoPushableBoxs", "laser2d");
    // No step follows, so the beam has to have killed him by the time PlaceBoy returns.
    PlaceBoy(beam.x - 300, beam.y - 40);
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(ChapterSevenTest, TheFallenBoxIsTheStepToTheLedge) {
    Enter(1);
    const b2Body* box = TrapNamed<S7DroppingBox>("S7DroppingBox").GetBox()->getB2Body();
    const Vec2 start = scene().FindGroup("S7DroppingBox")->Find("box1")->center();
    // The box hangs until its body turns dynamic, so this waits for the fall to begin. The wait
    // after it is for a drop of more than 300 pixels, and the rest position is 330 below the start
    // with hardly any drift sideways.
    ASSERT_TRUE(StepUntil([&] { return box->GetType() == b2_dynamicBody; }, 3.f));
    // It lands on the floor, in the open, some way before the ledge.
    ASSERT_TRUE(StepUntil([&] { return PixelPositionOf(box).y < start.y - 300; }, 3.f));
    Step(60);
    EXPECT_NEAR(PixelPositionOf(box).x, start.x, 10);
    EXPECT_NEAR(PixelPositionOf(box).y, start.y - 330, 3);
}

TEST_F(ChapterSevenTest, TheDoorOpensToTheBoysTouch) {
    Enter(2);
    auto& door = TrapNamed<S7ShakingDoor>("S7ShakingDoor");
    const Vec2 plate = Where("S7ShakingDoor", "trigger");
    PlaceBoy(plate.x - 10, plate.y - 45);
    EXPECT_TRUE(door.IsSolved());
    // The touch solves the door at once, but the door needs time to travel, hence the limit of 8
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return door.GetDoor()->IsReachedDestination(); }, 8.f));
}

TEST_F(ChapterSevenTest, BothBoxesPushedIntoTheSlotCountAndTheFirstLiftsTheBattery) {
    Enter(3);
    auto& corridor = TrapNamed<S7TwoPushableBoxs>("S7TwoPushableBoxs");
    const Vec2 slot = Where("S7TwoPushableBoxs", "trigger");
    const float floor = scene().FindGroup("S7TwoPushableBoxs")->Find("trigger1")->origin().y;
    // Taken before a box moves, as the height from which the lift is measured at the end.
    const float waited = Battery().getB2Body()->GetPosition().y;
    // The first from the near side falls to the near end; the second, from the far side, into
    // what is left.
    for (const auto& [number, side] : {std::pair{1, -1.f}, {2, 1.f}}) {
        // Box 1 starts 250 pixels left of the slot and is pushed right, box 2 starts 250 to the
        // right and is pushed left: the speed is the side's sign reversed, times 1.5.
        SquareBox& box = *corridor.GetBox(number);
        Put(box, {slot.x + side * 250, floor + 51});
        Step(5);
        ASSERT_TRUE(Slide(box.getB2Body(), -side * 1.5f, [&] {
            return corridor.GetDropCount() == number;
        })) << number;
        // Lets the first box come to rest in its end of the slot, so that the second finds the
        // remaining room free.
        Step(45);
    }
    // The result is stored first so that the assertion below can print where both boxes ended up,
    // the usual reason for a lift that never came.
    const bool lifted = StepUntil(
        [&] {
            return TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetGroove()->IsReachedDestination();
        },
        8.f);
    ASSERT_TRUE(lifted) << PixelPositionOf(corridor.GetBox(1)->getB2Body()).x << " "
                        << PixelPositionOf(corridor.GetBox(1)->getB2Body()).y << " "
                        << corridor.GetBox(1)->getB2Body()->GetAngle() << " "
                        << PixelPositionOf(corridor.GetBox(2)->getB2Body()).x << " "
                        << PixelPositionOf(corridor.GetBox(2)->getB2Body()).y << " slot " << slot.x
                        << " " << slot.y << " floor " << floor;
    Step(30);
    // The battery stands on the floor.
    EXPECT_NEAR(ToPixels(Battery().getB2Body()->GetPosition().y - waited), 100, 15);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kTwoBoxesDropped]);
}

TEST_F(ChapterSevenTest, TheLaserRoomChargesTheBatteryOpensItsGateAndItsDoors) {
    Enter(4);
    auto& room = TrapNamed<S7BatteryLaser>("S7BatteryLaser");
    // The place between the two sensors, so that the battery covers both. A battery that touches
    // one of them alone is not reported.
    const Vec2 charger =
        (Where("S7BatteryLaser", "lbcheker1") + Where("S7BatteryLaser", "rbcheker1")) / 2;
    Put(Battery(), {charger.x, charger.y - 20 + 50});
    ASSERT_TRUE(StepUntil([&] { return room.GetChecker(1)->GetBattery() == &Battery(); }, 1.f));
    ASSERT_TRUE(StepUntil([&] { return Battery().GetPowerQuantity() == 4; }, 30.f));

    const Vec2 plate = Where("S7BatteryLaser", "btrig");
    Put(Battery(), {plate.x, plate.y + 60});
    ASSERT_TRUE(StepUntil([&] { return room.GetGroove()->IsReachedDestination(); }, 8.f));

    b2Body* lever = room.GetSwitch()->GetBoxBody();
    // The switch has to be thrown before the boy reaches the door's trigger; the latch is checked
    // in between, so a failure shows which of the two steps went wrong.
    ASSERT_TRUE(Slide(lever, -2.f,
                      [&] { return room.GetSwitch()->GetOnState() == BoxSwitch::State::kLeft; }));
    EXPECT_TRUE(room.IsLatched());
    const Vec2 trigger = Where("S7BatteryLaser", "d1trig");
    PlaceBoy(trigger.x - 10, trigger.y - 45);
    ASSERT_TRUE(StepUntil([&] { return room.GetDoor(1)->IsActivity(); }, 2.f));
}

TEST_F(ChapterSevenTest, TheCodeVaultShowsItsCodeTakesItAndOpensTheFirstGroove) {
    using Side = BoxSwitch::State;
    Enter(5);
    auto& code = TrapNamed<S7ForthBattery>("S7ForthBattery");
    S7Battery& cell = *code.GetSwitch()->GetBattery();
    // Waits for the state and for contact with the block. The state alone changes as soon as the
    // sensor is entered, some pixels earlier, while the switch calls back only when the block is
    // hit. Returning a bool lets the test itself assert on it.
    const auto throwTo = [&](OnOffBattery& lever, Side side) {
        return Slide(lever.GetBoxBody(), side == Side::kLeft ? -2.f : 2.f, [&] {
            const NPhysicsSprite* block =
                side == Side::kLeft ? lever.GetLeftBlock() : lever.GetRightBlock();
            return lever.GetOnState() == side &&
                   IsAnyBodyTouched(lever.GetBoxBody(), std::vector{block->getB2Body()});
        });
    };
    const Vec2 charger =
        (Where("S7ForthBattery", "lbcheker1") + Where("S7ForthBattery", "rbcheker1")) / 2;
    Put(cell, {charger.x, charger.y - 20 + 51});
    // The cell is used twice: with two lamps powered and the switch to the left it shows the code,
    // and with all four and the switch to the right it opens the first groove.
    ASSERT_TRUE(StepUntil([&] { return cell.GetPowerQuantity() == 2; }, 30.f));
    ASSERT_TRUE(throwTo(*code.GetSwitch(), Side::kLeft));
    ASSERT_TRUE(code.GetPanel(1)->GetBatteryNumberSprite()->isVisible());
    // The code is read from the panels instead of being written down here. Those whose correct
    // side is the left are not touched, so the code is solved only if they already stand there.
    for (int panel = 1; panel <= 4; ++panel) {
        if (code.GetPanel(panel)->GetCorrectState() == Side::kRight) {
            ASSERT_TRUE(throwTo(*code.GetPanel(panel)->GetSwitch(), Side::kRight)) << panel;
        }
    }
    ASSERT_TRUE(code.IsCodeSolved());
    Put(cell, {charger.x, charger.y - 20 + 51});
    ASSERT_TRUE(StepUntil([&] { return cell.GetPowerQuantity() == 4; }, 30.f));
    ASSERT_TRUE(throwTo(*code.GetSwitch(), Side::kRight));
    EXPECT_TRUE(TrapNamed<S7BatteryGroove1>("S7BatteryGroove1").IsOpened());
}

TEST_F(ChapterSevenTest, TheGroovesTakeTheirBatteriesAndOpenTheWayOut) {
    Enter(6);
    auto& first = TrapNamed<S7BatteryGroove1>("S7BatteryGroove1");
    ASSERT_TRUE(first.IsOpened());
    ASSERT_TRUE(StepUntil([&] { return first.GetGroove()->IsReachedDestination(); }, 5.f));
    // The groove has to have arrived first, which is why the wait comes before the push.
    ASSERT_TRUE(Slide(Battery().getB2Body(), 2.f, [&] { return first.IsInserted(); }));
    const Vec2 trigger = Where("S7BatteryGroove1", "d1trig");
    PlaceBoy(trigger.x - 10, trigger.y - 45);
    EXPECT_TRUE(first.GetDoor1()->IsActivity());
    EXPECT_EQ(first.GetDoor2()->GetPathindex(), 2);

    Enter(7);
    auto& second = TrapNamed<S7BatteryGroove2>("S7BatteryGroove2");
    // This groove takes its own battery and not the one that Battery() returns.
    ASSERT_TRUE(Slide(second.GetBattery()->getB2Body(), 2.f, [&] { return second.IsInserted(); }));
    const Vec2 secondTrigger = Where("S7BatteryGroove2", "d1trig");
    PlaceBoy(secondTrigger.x - 10, secondTrigger.y - 45);
    EXPECT_TRUE(StepUntil([&] { return second.GetDoor(1)->IsActivity(); }, 1.f));
}

// A death at the first groove's checkpoint takes the battery off the plate, so that it can go in
// again; one at the second's leaves that groove's battery in and its doors at work.
TEST_F(ChapterSevenTest, AfterADeathEachGrooveCanStillBeWorked) {
    Enter(6);
    auto& first = TrapNamed<S7BatteryGroove1>("S7BatteryGroove1");
    const float plate = Where("S7BatteryGroove1", "btrig").x;
    // Asks for the battery's middle to be past the plate's and not just for IsInserted, so that
    // the later check of 150 pixels shows a real move back.
    const auto onThePlate = [&] { return Battery().getPositionX() > plate; };
    ASSERT_TRUE(StepUntil([&] { return first.GetGroove()->IsReachedDestination(); }, 5.f));
    ASSERT_TRUE(Slide(Battery().getB2Body(), 2.f, onThePlate));
    ASSERT_TRUE(first.IsInserted());
    ASSERT_TRUE(DieAndRevive());
    EXPECT_FALSE(first.IsInserted());
    EXPECT_TRUE(first.IsOpened());
    EXPECT_LT(Battery().getPositionX(), plate - 150);
    // The groove is still open after the revive but has to reach its place again before the
    // battery can be pushed in a second time.
    ASSERT_TRUE(StepUntil([&] { return first.GetGroove()->IsReachedDestination(); }, 5.f));
    EXPECT_TRUE(Slide(Battery().getB2Body(), 2.f, onThePlate));
    EXPECT_TRUE(first.IsInserted());

    Enter(7);
    auto& second = TrapNamed<S7BatteryGroove2>("S7BatteryGroove2");
    ASSERT_TRUE(Slide(second.GetBattery()->getB2Body(), 2.f, [&] { return second.IsInserted(); }));
    ASSERT_TRUE(DieAndRevive());
    // Nothing is pushed after this revive: the battery is still in, and the boy's touch alone has
    // to set the door going.
    EXPECT_TRUE(second.IsInserted());
    const Vec2 trigger = Where("S7BatteryGroove2", "d1trig");
    PlaceBoy(trigger.x - 10, trigger.y - 45);
    EXPECT_TRUE(StepUntil([&] { return second.GetDoor(1)->IsActivity(); }, 1.f));
}

}  // namespace
}  // namespace umbrine
