/*
 * Plays parts of the third chapter on its real map, each test from a chosen checkpoint. Shove
 * drives a box by its body's speed, PlaceDog and PlaceBoy put the two roles where they are needed,
 * and the result is read from trap states, body poses, the global g_TrapVector flags or the
 * visibility of a treasure. Several tests then revive or reset to see what is undone and what is
 * kept. Distances given to Shove are pixels, while body positions and speeds are in metres.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/physics/Filters.h"
#include "stages/stage3/S3ContinuousArrow.h"
#include "stages/stage3/S3TurntableTrap.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

enum Checkpoint { kPorch = 1, kArch, kRiddle, kGuardroom, kDials, kGallery, kBridge };

/// The real chapter. The walkthroughs show its puzzles being solved and its traps killing.
class StageThreeTest : public StageTest {
protected:
    /// Metres a second.
    static constexpr float kShoveSpeed = 5.f;

    Vec2 Mark(const std::string& name) const {
        return scene().FindGroup("marks")->Find(name)->center();
    }

    /// Drives a box along the floor, as far as its block lets it or until it has gone `pixels`.
    static void Shove(const SquareBox& box, float pixels) {
        const float start = box.getPositionX();
        StepUntil(
            [&] {
                // Set anew at every check, so that friction cannot bring the box to rest; the sign
                // of pixels gives the direction, -200 being left. A blocked box ends the loop by
                // the 2.5 second limit.
                box.getB2Body()->SetLinearVelocity({std::copysign(kShoveSpeed, pixels), 0.f});
                return std::abs(box.getPositionX() - start) >= std::abs(pixels);
            },
            2.5f);
        StopBody(box.getB2Body());
        StepSeconds(0.3f);
    }

    void PlaceDog(Vec2 foot) const {
        dog().setPosition(foot + Vec2(0.f, 30.f));
        StepSeconds(1.f);
    }

    static bool Sparkles(int treasure) {
        return GetTreasureButtonByIDFromTreasureButtonMap(treasure)->isVisible();
    }
};

TEST_F(StageThreeTest, TheLiftHandsControlBackOnlyAsItArrives) {
    StartChapter(3, kGallery);
    const Vec2 deck = Mark("lift") + Vec2(0.f, 610.f);
    for (const SquareBox* box : ChildrenOf<SquareBox>(TrapNamed("S3RisablePlatform"))) {
        const float x = box->getPositionX() - deck.x;
        const bool isAtOuterEnd = std::abs(x) > 550.f;
        // A box more than 550 from the middle goes inwards, the others outwards: one at x = -600
        // moves right by 150, and one at x = 300 also moves right.
        Shove(*box, std::copysign(150.f, isAtOuterEnd ? -x : x));
    }
    PlaceBoy(deck.x, deck.y);
    PlaceDog(deck);
    ASSERT_FALSE(boy().IsControl());
    ASSERT_TRUE(StepUntil([&] { return boy().IsControl(); }));
    EXPECT_GT(boy().getPositionY(), Mark("throne").y);

    boy().EnableControl(false);  // as a revive and the end of the stage do
    // The lift has arrived by now and must not give control back a second time.
    StepSeconds(0.5f);
    EXPECT_FALSE(boy().IsControl());
}

TEST_F(StageThreeTest, TheThroneRevealsItsTreasureUntilTheNextRevive) {
    constexpr int kSeal = 39;
    StartChapter(3, kBridge);
    const auto& throne = *TrapNamed("S3ThroneTreasure").getChildByName<SquareBox>("throne");
    Shove(throne, -60.f);
    EXPECT_FALSE(Sparkles(kSeal));
    // A shove of 60 to the left was too little; the 90 added here make 150, which uncovers the
    // treasure.
    Shove(throne, -90.f);
    EXPECT_TRUE(Sparkles(kSeal));

    ASSERT_TRUE(DieAndRevive());
    EXPECT_FALSE(Sparkles(kSeal));
    EXPECT_FALSE(g_TrapVector[TrapFlag::kThroneTreasureReachable]);
}

TEST_F(StageThreeTest, ADialTurnsOnlyAtAlternateEndsAndIsShutAtAFullRound) {
    StartChapter(3, kDials);
    auto& dial = TrapNamed<S3TurntableTrap>("S3RisablePlatform/Turntable4");  // opens every 90
    const auto& box = *dial.getChildByName<SquareBox>("box");

    Shove(box, -200.f);
    Shove(box, 30.f);
    // This second push to the left ends where the first did and must not count, or the dial would
    // have made two turns and stood open.
    Shove(box, -200.f);
    EXPECT_FALSE(dial.GetTrapOpen());

    std::string opens;
    // Two turns make 90 degrees, so each is 45. Turns 2, 4 and 6 open at 90, 180 and 270, turn 8
    // is the full 360 and stays shut, and turn 10 opens again at 450.
    for (int turn = 2; turn <= 10; ++turn) {
        Shove(box, turn % 2 ? -200.f : 200.f);
        opens += dial.GetTrapOpen() ? 'o' : '-';
    }
    EXPECT_EQ(opens, "o-o-o---o");
}

TEST_F(StageThreeTest, AReviveStraightensADialButKeepsTheSideOfItsNextTurn) {
    StartChapter(3, kDials);
    auto& dial = TrapNamed<S3TurntableTrap>("S3RisablePlatform/Turntable4");  // opens every 90
    const auto& box = *dial.getChildByName<SquareBox>("box");
    Shove(box, -200.f);
    dial.Resetting({});
    StepSeconds(0.5f);

    // The right end is due next, since the left one was used before the reset. The two pushes then
    // make 90 degrees; had the side been forgotten, only the second would count and the dial would
    // be shut.
    Shove(box, 200.f);
    Shove(box, -200.f);
    EXPECT_TRUE(dial.GetTrapOpen());
}

TEST_F(StageThreeTest, TheCrossbowKillsOnlyInFlightAndFallsSilentAtARevive) {
    StartChapter(3, kGuardroom);  // the riddle has set it going
    auto& crossbow = TrapNamed<S3ContinuousArrow>("S3ContinuousArrow");
    const auto& arrow = *ChildrenOf<KinematicPingPong>(crossbow).front();
    const auto flies = [&] { return arrow.IsActivity(); };

    ASSERT_TRUE(StepUntil([&] { return arrow.IsReachedDestination(); }));
    PlaceBoy(arrow.GetKinematic()->getPositionX(), Mark("hollow1").y + 50.f);
    StepSeconds(1.f);
    EXPECT_TRUE(boy().IsActive());

    crossbow.Resetting({});
    PlaceBoyAt("checkpoint6");
    StepSeconds(5.f);  // a shot that was already due flies once
    EXPECT_FALSE(StepUntil(flies, 6.f));
    crossbow.EnableArrow();
    EXPECT_TRUE(StepUntil(flies, 1.f));
}

TEST_F(StageThreeTest, TheTunnelFloorSlidesInOnlyWhenTheRockHasFallen) {
    StartChapter(3, kGuardroom);
    BaseTrap& trap = TrapNamed("S3ThornStoneBridge");
    const SquareBox& rock = *ChildrenOf<SquareBox>(trap).front();
    // The floor that bears only the boy.
    std::vector<const b2Body*> floors;
    for (const b2Body* body = scene().GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        const b2Fixture* fixture = body->GetFixtureList();
        if (body->GetType() == b2_kinematicBody && fixture &&
            fixture->GetFilterData().maskBits == category::kRole) {
            floors.push_back(body);
        }
    }
    // The floor is known by its filter, as the one kinematic body whose first fixture collides
    // with the role category alone; a second such body in the chapter would stop the test here.
    ASSERT_EQ(floors.size(), 1u);
    const b2Body& floor = *floors.front();
    const b2Vec2 place = RecordOf(&floor).resetPosition;
    const auto isInPlace = [&] { return floor.GetPosition().x == place.x; };
    // resetPosition holds the place in the tunnel, and the floor waits 5 metres to the left of it.
    EXPECT_NEAR(floor.GetPosition().x, place.x - 5.f, 1e-4f);

    Shove(rock, 200.f);
    ASSERT_TRUE(StepUntil([&] { return rock.getB2Body()->GetPosition().y < 46.f; }, 5.f));
    EXPECT_TRUE(StepUntil(isInPlace, 0.1f));
    trap.Resetting({});
    // Checked with no step between: the reset itself takes the floor out again.
    EXPECT_FALSE(isInPlace());
}

TEST_F(StageThreeTest, ABrazierIsLitOnceAndOnlyByTheBoy) {
    StartChapter(3, kPorch);
    const auto fires = [this] { return ChildrenOf<ParticleSystem>(scene()).size(); };
    const size_t unlit = fires();
    const Vec2 brazier = Mark("first_pit") - Vec2(120.f, 0.f);

    PlaceDog(brazier);
    EXPECT_EQ(fires(), unlit);
    PlaceBoy(brazier.x, brazier.y);
    const size_t lit = fires();
    EXPECT_GT(lit, unlit);
    ASSERT_TRUE(DieAndRevive());
    PlaceBoy(brazier.x, brazier.y);
    // An equal count shows both that the fire outlived the revive and that a second touch lit no
    // other.
    EXPECT_EQ(fires(), lit);
}

TEST_F(StageThreeTest, TheThirdPlateShutsTheDoorOnlyInHisFirstLife) {
    StartChapter(3, kRiddle);
    const auto shutsTheDoor = [this] {
        PlaceBoyAt("plate1");
        PlaceDog(Mark("plate1"));
        // Seated, the dog stays on plate1 while the boy goes on to the other two.
        dog().SetAction(DogAction::kSeated);
        PlaceBoyAt("plate2");
        StepSeconds(2.f);
        EXPECT_TRUE(g_TrapVector[TrapFlag::kEggArrowsRunning]);
        PlaceBoyAt("plate3");
        return g_TrapVector[TrapFlag::kEggDoorClosed];
    };

    EXPECT_TRUE(shutsTheDoor());
    ASSERT_TRUE(DieAndRevive());
    // In the second life the plates still set the arrows running, as the lambda checks, but the
    // third no longer shuts the door.
    EXPECT_FALSE(shutsTheDoor());
}

TEST_F(StageThreeTest, TheEggRollsOutWithItsSpeedAndSpinTheFirstTime) {
    StartChapter(3, kRiddle);
    const b2Body& egg = *TrapNamed("S3EatEggsRiddle").getChildByName<SquareBox>("egg")->getB2Body();
    const MapObject& ball = *scene().FindGroup("S3EatEggsRiddle")->Find("eggBall");
    // The dog presses the plate with one fixture, so that the egg is let go once.
    dog().SetAction(DogAction::kSeated);
    // Not by PlaceDog, whose one second of steps could run past the frame that lets the egg go.
    dog().setPosition(Mark("plate3") + Vec2(0.f, 30.f));

    // Looked at in the frame that lets it go, before anything else has moved it.
    ASSERT_TRUE(StepUntil([&] { return egg.GetType() == b2_dynamicBody; }, 3.f));
    const float spin = -ball.GetFloat("rotate_angle");
    // The same negated angle serves as vertical speed and as spin.
    EXPECT_EQ(egg.GetLinearVelocity(), b2Vec2(ball.GetFloat("speed"), spin));
    EXPECT_EQ(egg.GetAngularVelocity(), spin);
}

TEST_F(StageThreeTest, TheThornsSpareABoyWhoIsOffTheFloor) {
    StartChapter(3, kRiddle);
    const auto& box = *scene().getChildByName<SquareBox>("box2");
    Shove(box, 200.f);
    PlaceBoy(box.getPositionX(), Mark("rail").y + 76.f);
    dog().SetAction(DogAction::kSeated);
    PlaceDog(Mark("plate3"));

    const auto dies = [this] { return StepUntil([&] { return !boy().IsActive(); }, 15.f); };
    EXPECT_FALSE(dies());
    PlaceBoyAt("rail");
    EXPECT_TRUE(dies());
}

TEST_F(StageThreeTest, OnlyTheSecondArrowUncoversTheTreasure) {
    constexpr int kTrigger = 14;
    StartChapter(3, kGuardroom);
    const auto touchCord = [this] {
        // Going on to the shelter ends the touch, so that the next one is new.
        PlaceBoyAt("cord");
        PlaceBoyAt("shelter");
    };

    touchCord();
    touchCord();  // the first arrow is still in flight
    EXPECT_FALSE(Sparkles(kTrigger));
    StepSeconds(3.f);
    touchCord();
    EXPECT_TRUE(Sparkles(kTrigger));

    TrapNamed("S3ArrowTreasure").Resetting({});
    EXPECT_FALSE(Sparkles(kTrigger));
    EXPECT_FALSE(g_TrapVector[TrapFlag::kArrowTreasureReachable]);
}

TEST_F(StageThreeTest, TheBridgeSwingsInAgainWhenItsBoxGoesBack) {
    StartChapter(3, kBridge);
    const BaseTrap& bridge = TrapNamed("S3PushableBridge");
    const auto& box = dynamic_cast<SquareBox&>(*bridge.findByName("box"));
    const b2Body* leaf = ChildrenOf<KinematicBase>(bridge).front()->GetBody();
    const auto angleAfter = [&](float pixels) {
        Shove(box, pixels);
        StepSeconds(3.f);
        return leaf->GetAngle();
    };

    // The pushes add up: at -80 the bridge is still in, at -280 it has swung out, at -200 it stays
    // out, and back at 0 it is in again.
    EXPECT_EQ(angleAfter(-80.f), 0.f);
    EXPECT_NEAR(angleAfter(-200.f), b2_pi / 2, 0.03f);
    EXPECT_NEAR(angleAfter(80.f), b2_pi / 2, 0.03f);
    EXPECT_EQ(angleAfter(200.f), 0.f);
}

}  // namespace
}  // namespace umbrine
