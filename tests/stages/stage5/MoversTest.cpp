/*
 * Turns whole rooms over a horizontal line and checks that their pillars, platforms, plates and
 * box end up at the mirrored places. Each test describes one room, starts the chapter and opens
 * the gate that goes with the room, and only then pulls its lever. Movers keep their two ends
 * through a turn, but both ends are mirrored with them, so the expected heights are written as
 * Mirrored of the upright ones. Resets are checked for undoing the turn along with whatever the
 * room remembered.
 */
#include "StageFiveTest.h"
#include "engine/widgets/Button.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/TreadBoard.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5FifthRoom.h"
#include "stages/stage5/S5ForthRoom.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5ThirdRoom.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

using State = KinematicPingPong::State;

/// The rooms whose movers the turn carries along: the pillars, the stepping platforms, the groove.
class MoversTest : public StageFiveTest {
protected:
    static constexpr const char* kThird = "S5ThirdRoom";
    static constexpr const char* kFourth = "S5ForthRoom";
    static constexpr const char* kFifth = "S5FifthRoom";
    static constexpr float kPillarBottom = 400.f;  // the middle of the pillars at their origin
    static constexpr float kRise = 3.f;            // metres
    static constexpr float kTread = 2400.f;

    // Each plate stands 200 pixels to the left of a pillar, tread1 by the left one and tread2 by
    // the right one, yet it works the pillar on the other side.
    void AddThirdRoom() {
        SetLine(kThird);
        AddLever(kThird, 600.f);
        AddCover(kThird, "1", 800.f);
        for (const auto& [name, x] : {std::pair{"leftPst", 1200.f}, {"rightPst", 1600.f}}) {
            Add(kThird, name, {x, kPillarBottom}, {32, 128},
                {{"shape_name", "s5pillar"}, {"type", 0}, {"distance", kRise}, {"speed", 2}});
        }
        AddPlate(kThird, "tread1", 1000.f);
        AddPlate(kThird, "tread2", 1400.f);
    }

    void AddFourthRoom() {
        SetLine(kFourth);
        AddLever(kFourth, 600.f);
        AddCover(kFourth, "1", 1500.f, 900.f);
        // The platforms stand at 1200, 1500, 1800 and 2100. Besides the upright station each has
        // three more at 90, 180 and 270 degrees, which makes indices 0 to 3.
        for (int n = 1; n <= 4; ++n) {
            Add(kFourth, "plat" + std::to_string(n), {900.f + 300.f * n, 900.f}, {128, 16},
                {{"shape_name", "s5plate"},
                 {"type", 4},
                 {"speed", 3},
                 {"angle1", 90},
                 {"angle2", 180},
                 {"angle3", 270}});
        }
        Add(kFourth, "trigger1", {kTread, kFloorY + 30.f}, {60, 60});
        Add(kFourth, "trigger2", {kTread + 400.f, kFloorY + 30.f}, {60, 60});
    }

    // The groove's left edge is a constant of S5FifthRoom, so grooveX can't be chosen freely: the
    // room has to be built where that edge falls on the platform.
    void AddFifthRoom(float grooveX) {
        SetLine(kFifth);
        AddLever(kFifth, grooveX - 300.f);
        map_.AddRoad({grooveX - 600.f, kFloorY - 128.f, 1200.f, 128.f});
        Add(kFifth, "padel1", {grooveX, 450.f}, {192, 32},
            {{"shape_name", "s5groove"}, {"type", 0}, {"distance", 2}, {"speed", 2}});
        // 499 is the platform's middle at 450, plus half its height of 32, plus half the box's 64,
        // plus one pixel of clearance.
        Add(kFifth, "box1", {grooveX + 40.f, 499.f}, {64, 64}, {{"shape_name", "s5box"}});
    }

    S5ThirdRoom& third() const { return TrapNamed<S5ThirdRoom>(kThird); }
    S5ForthRoom& fourth() const { return TrapNamed<S5ForthRoom>(kFourth); }
    S5FifthRoom& fifth() const { return TrapNamed<S5FifthRoom>(kFifth); }

    /// Pulls the room's lever; the world has had one frame since.
    void Turn(S5BaseTrap& room) { Pull(*room.GetSwitch()->GetPedestal()); }

    /// A mover that is told to go sets off after the physics step.
    static bool Arrives(const KinematicPingPong& mover, State end) {
        Step();
        return StepUntil([&] {
            return end == State::kOrigin ? mover.IsReachedOriginal() : mover.IsReachedDestination();
        });
    }
};

TEST_F(MoversTest, APillarTurnedAtItsFarEndComesBackToTheMirrorOfItsOrigin) {
    AddThirdRoom();
    Start();
    // The gate's number is one below the room's: 2 for the third room, 3 for the fourth and 4 for
    // the fifth.
    OpenGate(2);
    KinematicPingPong& pillar = *third().GetRightPillar();
    pillar.ForceForward();
    ASSERT_TRUE(Arrives(pillar, State::kDestination));

    Turn(third());
    ASSERT_TRUE(third().IsFlipped());
    // The far end is 3 m, or 96 pixels, above the origin at 400, so the turned pillar is expected
    // at the mirror of 496.
    EXPECT_NEAR(Y(pillar.GetBody()), Mirrored(kPillarBottom + ToPixels(kRise)), 1.f);
    // Going backward now means moving up, since the origin has been carried over the line as well.
    pillar.ForceBackward();
    ASSERT_TRUE(Arrives(pillar, State::kOrigin));
    EXPECT_NEAR(Y(pillar.GetBody()), Mirrored(kPillarBottom), 1.f);
}

TEST_F(MoversTest, APillarTurnedOnItsWayArrivesAtItsMirroredEnd) {
    AddThirdRoom();
    Start();
    OpenGate(2);
    KinematicPingPong& pillar = *third().GetLeftPillar();
    const Node& lever = *third().GetSwitch()->GetPedestal();
    // The two pulls cancel each other out, so the pillar sets off in an upright room.
    Pull(lever);
    Pull(lever);
    ASSERT_FALSE(third().IsFlipped());
    pillar.ForceForward();
    StepSeconds(0.7f);
    ASSERT_TRUE(pillar.IsActivity());

    // A bare tap turns the room while the pillar is still under way. The target must be mirrored
    // along with the body, or the pillar would head for the old end on the wrong side.
    TapNode(lever);
    Step();
    ASSERT_TRUE(third().IsFlipped());
    ASSERT_TRUE(Arrives(pillar, State::kDestination));
    EXPECT_NEAR(Y(pillar.GetBody()), Mirrored(kPillarBottom + ToPixels(kRise)), 1.f);
}

TEST_F(MoversTest, EachPlateSendsTheOppositePillarToItsOtherEnd) {
    AddThirdRoom();
    Start();
    OpenGate(2);
    KinematicPingPong& right = *third().GetRightPillar();
    PlaceBoy(1000.f, kFloorY + 10.f);
    EXPECT_TRUE(third().GetLeftPlate()->IsPressed());
    EXPECT_TRUE(Arrives(right, State::kDestination));
    // The plate answers to being stepped on, not to being held, so he has to leave it and come
    // back before it sends the pillar the other way.
    ASSERT_TRUE(WalkTo(860.f));
    ASSERT_TRUE(WalkTo(1000.f));
    EXPECT_TRUE(Arrives(right, State::kOrigin));

    // The right plate lies beyond the line until the room is turned. A sensor hangs from its
    // rectangle's top.
    const float top = kFloorY + 20.f;
    EXPECT_NEAR(Y(third().GetRightPlate()->GetCheckerBody()), Mirrored(top), 1.f);
    Turn(third());
    EXPECT_NEAR(Y(third().GetRightPlate()->GetCheckerBody()), top, 1.f);
    // The plates have changed places: the right one is now within reach, and the left one hangs
    // beyond the line.
    EXPECT_NEAR(Y(third().GetLeftPlate()->GetCheckerBody()), Mirrored(top), 1.f);
}

TEST_F(MoversTest, TheThirdCoverMarksItsFlagUntilAReset) {
    AddThirdRoom();
    Start();
    OpenGate(2);
    Uncover(*third().GetCover()->GetButton());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kThirdRoomSolved]);
    // The room is turned first so that the reset has two things to undo, the flag and the turn.
    Turn(third());
    third().Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kThirdRoomSolved]);
    EXPECT_FALSE(third().IsFlipped());
    EXPECT_NEAR(Y(third().GetLeftPlate()->GetCheckerBody()), kFloorY + 20.f, 1.f);
}

TEST_F(MoversTest, EveryTurnStepsThePlatformsOnAndTheDecorationRoundAQuarter) {
    AddFourthRoom();
    Start();
    OpenGate(3);
    KinematicStepIn& first = *fourth().GetPlatform(1);
    const std::vector<int> expected{1, 2, 3, 0};
    for (int turn = 0; turn < 4; ++turn) {
        Turn(fourth());
        EXPECT_EQ(first.GetPathindex(), expected[turn]);
        EXPECT_EQ(fourth().GetPlatform(4)->GetPathindex(), expected[turn]);
        EXPECT_FLOAT_EQ(fourth().GetDecoration()->getRotation(), 90.f * expected[turn]);
        // A node's rotation is in degrees and runs clockwise, while a body's angle is in radians
        // and runs counter-clockwise, hence the minus sign. After the fourth turn the angle must
        // be back at 0, not at minus 360 degrees.
        EXPECT_NEAR(first.GetBody()->GetAngle(), -toRadians(90.f * expected[turn]), 0.01f);
    }
}

TEST_F(MoversTest, ATreadStepsTheFirstPlatformOnlyFromAnEvenStation) {
    AddFourthRoom();
    Start();
    OpenGate(3);
    KinematicStepIn& first = *fourth().GetPlatform(1);
    PlaceBoy(kTread);
    // Station 0 is even, so the tread moves the platform on to 1.
    EXPECT_EQ(first.GetPathindex(), 1);
    StepSeconds(1.f);
    // Turned while it turns: it stands at once at its next station, and stays there.
    first.ForceForwarkToNext();
    Step(3);
    ASSERT_TRUE(first.IsActivity());
    Turn(fourth());
    // The interrupted step still counts: from 1 the forced move leads to 2, and the turn adds one
    // more to make 3.
    EXPECT_EQ(first.GetPathindex(), 3);
    StepSeconds(1.f);
    EXPECT_NEAR(first.GetBody()->GetAngle(), -toRadians(270.f), 0.01f);
    EXPECT_EQ(first.GetBody()->GetAngularVelocity(), 0.f);

    // 2600 lies between the two triggers at 2400 and 2800, so he leaves the first without touching
    // the second. Coming back finds the platform at 3, an odd station, and it stays there.
    PlaceBoy(kTread + 200.f);
    PlaceBoy(kTread);
    EXPECT_EQ(first.GetPathindex(), 3);
}

TEST_F(MoversTest, TheCoverRidesOnTheThirdPlatformAndIsTakenWhereItIsCarried) {
    AddFourthRoom();
    Start();
    OpenGate(3);
    S5OpenBotton& cover = *fourth().GetCover();
    EXPECT_EQ(cover.getParent(), fourth().GetPlatform(3)->GetKinematic());
    Turn(fourth());
    Turn(fourth());
    const Button& button = *cover.GetButton();
    // The button's position is relative to its parent, which has been carried round by half a
    // turn, so it must be converted before the boy can be placed by it.
    const Vec2 place = button.getParent()->convertToWorldSpace(button.getPosition());
    PlaceBoy(place.x, place.y - 50.f);
    StepSeconds(1.f);
    fourth().GetPlatform(3)->GetBody()->SetAwake(true);
    TapNode(button);
    Step();
    EXPECT_TRUE(cover.IsOpened());
}

TEST_F(MoversTest, TheBoxPushedOutOfTheGrooveStartsThePlatformOnce) {
    AddFifthRoom(14900.f);
    Start();
    OpenGate(4);
    b2Body* box = fifth().GetBox()->getB2Body();
    // Measured after the box has settled, since it starts a little above its resting place.
    const float resting = Y(box);
    Turn(fifth());
    EXPECT_NEAR(Y(box), Mirrored(resting), 6.f);  // it fell for a frame
    // Below the platform now, it falls to the floor; turned back, it comes down into the groove.
    StepSeconds(3.f);
    Turn(fifth());
    StepSeconds(3.f);
    EXPECT_NEAR(Y(box), resting, 8.f);
    ASSERT_FALSE(fifth().IsBoxPushOutFromGroove());
    // The box must start to the right of the edge, or the push below would prove nothing.
    ASSERT_GT(X(box), ToPixels(S5FifthRoom::kGrooveLeftEdge));

    // Pushed left until it falls off the left end.
    ASSERT_TRUE(StepUntil([&] {
        // Only the sideways speed is forced. The vertical speed is passed through, so that the box
        // can still fall when it runs out of platform.
        box->SetLinearVelocity({-3.f, box->GetLinearVelocity().y});
        return fifth().IsBoxPushOutFromGroove();
    }));
    EXPECT_LE(X(box), ToPixels(S5FifthRoom::kGrooveLeftEdge));
    StepSeconds(0.1f);
    EXPECT_TRUE(fifth().GetPlatform()->IsActivity());
    Turn(fifth());
    // The floor is below the line, so a box that was still mirrored with the room would turn up
    // above it.
    EXPECT_LT(Y(box), kLine);  // not carried over the line
}

TEST_F(MoversTest, AReleaseInTheTurnedRoomIsForgottenAtAReset) {
    AddFifthRoom(14860.f);
    Start();
    OpenGate(4);
    b2Body* platform = fifth().GetPlatform()->GetBody();
    Turn(fifth());
    ASSERT_TRUE(fifth().IsFlipped());
    // Put on the turned platform, whose flat side is up now.
    b2Body* box = fifth().GetBox()->getB2Body();
    // The turned platform's middle is at the mirror of 450, and 16 + 33 puts the box on its upper
    // side with a pixel to spare, just as in the upright room.
    box->SetTransform(ToMetres(Vec2(14900.f, Mirrored(450.f) + 16.f + 33.f)), 0.f);
    StepSeconds(0.5f);
    ASSERT_TRUE(StepUntil([&] {
        box->SetLinearVelocity({-3.f, box->GetLinearVelocity().y});
        return fifth().IsBoxPushOutFromGroove();
    }));
    // Turning the room swaps the platform's direction from kUp to kDown, so that forward still
    // leads to the mirrored end.
    EXPECT_EQ(fifth().GetPlatform()->GetType(), KinematicPingPong::Type::kDown);
    StepSeconds(1.f);

    fifth().Resetting({});
    StepSeconds(0.5f);
    EXPECT_FALSE(fifth().IsFlipped());
    EXPECT_EQ(fifth().GetPlatform()->GetType(), KinematicPingPong::Type::kUp);
    EXPECT_NEAR(Y(platform), 450.f, 1.f);
    // Standing at 450 isn't enough, because a leftover direction or end would show only in motion.
    // Sent forward, the platform must climb 2 m, or 64 pixels, to 514.
    fifth().GetPlatform()->ForceForward();
    ASSERT_TRUE(Arrives(*fifth().GetPlatform(), State::kDestination));
    EXPECT_NEAR(Y(platform), 450.f + 64.f, 1.f);
}

}  // namespace
}  // namespace umbrine
