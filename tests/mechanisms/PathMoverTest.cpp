/*
 * Checks three movers that share one base: one that goes out and back on command, one that
 * shuttles by itself, and one that visits a list of stations. AddMover gives each the same slab,
 * speed and range, and the tests command it, step the stage and compare its offset from the
 * origin. Straight and turning types go through the same checks, because the offset holds the
 * angle beside x and y. Arrival at the far end is allowed one frame of error, while a return to
 * the origin must be exact.
 */
#include "foundation/audio/Audio3D.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/MechanismTest.h"

namespace umbrine {
namespace {

using Type = KinematicBase::Type;
using State = KinematicBase::State;

constexpr float kSpeed = 2.f;
// The distance covered in one of the 30 frames of a second, about 0.067, plus a little for
// rounding. It serves for metres and radians alike.
constexpr float kOneFrame = kSpeed / 30 + 0.001f;

class PathMoverTest : public MechanismTest {
protected:
    // The range, "skewing", is 2, so a leg at speed 2 lasts 1 second or 30 frames. A step-in mover
    // gets its stations from PushBackPath in the tests.
    template <class Mover>
    Mover* AddMover(Type type) const {
        const MapObject object = Object({1000, 800, 128, 16}, {{"shape_name", "slab"},
                                                               {"type", static_cast<int>(type)},
                                                               {"speed", kSpeed},
                                                               {"skewing", 2}});
        Mover* mover = Add<Mover>();
        mover->Configure(object, true);
        mover->ConfigureMotion(object);
        mover->SetEffectName(kHum);
        return mover;
    }

    /// How far it is from its origin: x, y and the angle.
    static b2Vec3 Offset(const KinematicBase* mover) {
        const b2Body* body = mover->GetBody();
        const b2Vec2 moved = body->GetPosition() - RecordOf(body).resetPosition;
        return {moved.x, moved.y, body->GetAngle()};
    }

    // Zero only if both the position and the angle are back at the start.
    static float DistanceFromOrigin(const KinematicBase* mover) {
        return std::sqrt(b2Dot(Offset(mover), Offset(mover)));
    }

    // Call it only once the mover is active, since it would succeed at once on one that has yet to
    // start.
    static bool ComesToRest(const KinematicBase* mover) {
        return StepUntil([&] { return !mover->IsActivity(); });
    }
};

TEST_F(PathMoverTest, PingPongGoesOutAlongItsTypeAndSnapsBackOntoItsOrigin) {
    const std::pair<Type, b2Vec3> cases[] = {
        {Type::kUp, {0, 2, 0}},         {Type::kDown, {0, -2, 0}},
        {Type::kLeft, {-2, 0, 0}},      {Type::kRight, {2, 0, 0}},
        {Type::kClockwise, {0, 0, -2}}, {Type::kCounterClockwise, {0, 0, 2}}};
    for (const auto& [type, end] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* mover = AddMover<KinematicPingPong>(type);
        mover->ForceForward();
        // 20 frames cover 1.33 of the 2 units, so this looks at the mover in mid leg.
        Step(20);
        EXPECT_FALSE(mover->IsReachedDestination());
        EXPECT_TRUE(Audio3D::IsAudioPlaying(kHum));

        StepSeconds(1.f);
        EXPECT_TRUE(mover->IsReachedDestination());
        EXPECT_FALSE(Audio3D::IsAudioPlaying(kHum));
        EXPECT_NEAR(Offset(mover).x, end.x, kOneFrame);
        EXPECT_NEAR(Offset(mover).y, end.y, kOneFrame);
        EXPECT_NEAR(Offset(mover).z, end.z, kOneFrame);

        mover->ForceReverse();
        StepSeconds(1.5f);
        EXPECT_TRUE(mover->IsReachedOriginal());
        EXPECT_EQ(DistanceFromOrigin(mover), 0.f);
    }
}

TEST_F(PathMoverTest, AMoverThatIsStaticWhileIdleStartsAfterThePhysicsStep) {
    auto* door = AddMover<KinematicPingPong>(Type::kUp);
    door->SetComponentKind(KinematicBase::Kind::kStaticWhileIdle);
    door->ForceForward();
    EXPECT_FALSE(door->IsActivity());
    EXPECT_EQ(door->GetBody()->GetType(), b2_staticBody);

    // The command alone leaves the body static; the switch to kinematic comes with the step.
    // Without this step ComesToRest would take the mover for one that has already arrived.
    Step();
    EXPECT_TRUE(door->IsActivity());
    EXPECT_EQ(door->GetBody()->GetType(), b2_kinematicBody);
    ASSERT_TRUE(ComesToRest(door));
    EXPECT_EQ(door->GetBody()->GetType(), b2_staticBody);
    EXPECT_NEAR(Offset(door).y, 2.f, kOneFrame);
}

TEST_F(PathMoverTest, ATurningMoverStandsStillAfterAReset) {
    auto* repeat = AddMover<KinematicRepeat>(Type::kClockwise);
    repeat->SetDefaultType(Type::kClockwise);
    repeat->SetDefaultState(State::kDestination);
    repeat->SetActivity(true);
    auto* pingPong = AddMover<KinematicPingPong>(Type::kClockwise);
    pingPong->ForceForward();
    Step(10);

    repeat->Resetting({});
    pingPong->Resetting({});
    Step(10);
    EXPECT_EQ(DistanceFromOrigin(repeat), 0.f);
    EXPECT_EQ(DistanceFromOrigin(pingPong), 0.f);
    EXPECT_EQ(pingPong->GetState(), State::kOrigin);
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kHum));
}

TEST_F(PathMoverTest, AMoverForcedToAPointInMidLegStaysThere) {
    auto* door = AddMover<KinematicPingPong>(Type::kDown);
    door->ForceForward();
    auto* wheel = AddMover<KinematicStepIn>(Type::kClockwise);
    wheel->PushBackPath(1.5f);
    wheel->ForceToEnd();
    Step(5);

    // After 5 frames both are only 0.33 on their way. The jump must also end the motion, or the 10
    // frames that follow would carry them past their points.
    door->ForceToPoint(State::kDestination);
    // Index 0 is the origin, so 1 is the station pushed above. Clockwise angles are negative.
    wheel->ForceToPoint(1);
    Step(10);
    EXPECT_TRUE(door->IsReachedDestination());
    EXPECT_FLOAT_EQ(Offset(door).y, -2.f);
    EXPECT_FLOAT_EQ(Offset(wheel).z, -1.5f);
}

TEST_F(PathMoverTest, RepeatShuttlesAndResumesWhereItWasPaused) {
    auto* lift = AddMover<KinematicRepeat>(Type::kDown);
    // For this mover the state names the end it is heading for. It therefore changes to kOrigin
    // when the lift is at the bottom, and to kDestination when it is back at the top.
    lift->SetDefaultState(State::kDestination);
    lift->SetActivity(true);
    ASSERT_TRUE(StepUntil([&] { return lift->GetState() == State::kOrigin; }));
    EXPECT_NEAR(Offset(lift).y, -2.f, kOneFrame);
    ASSERT_TRUE(StepUntil([&] { return lift->GetState() == State::kDestination; }));
    EXPECT_EQ(Offset(lift).y, 0.f);

    // 15 frames take it 1 metre down. The pause must hold it there, and the 6 frames after it add
    // 0.4.
    Step(15);
    lift->PauseResume(true);
    Step(30);
    EXPECT_NEAR(Offset(lift).y, -1.f, 0.01f);
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kHum));
    lift->PauseResume(false);
    Step(6);
    EXPECT_NEAR(Offset(lift).y, -1.4f, 0.01f);
    EXPECT_TRUE(Audio3D::IsAudioPlaying(kHum));
}

TEST_F(PathMoverTest, StepInVisitsItsStationsAndWrapsRound) {
    auto* lift = AddMover<KinematicStepIn>(Type::kUp);
    lift->PushBackPath(2.f);
    lift->PushBackPath(5.f);
    lift->ForceToBegin();
    EXPECT_FALSE(lift->IsActivity());

    // Stations are measured from the origin, not from each other, and the origin is the first: 0,
    // 2 and 5. A step forward from 5 wraps to 0, and a step back from 0 wraps to 5.
    const std::pair<void (KinematicStepIn::*)(), float> legs[] = {
        {&KinematicStepIn::ForceForwarkToNext, 2.f},
        {&KinematicStepIn::ForceToEnd, 5.f},
        {&KinematicStepIn::ForceForwarkToNext, 0.f},
        {&KinematicStepIn::ForceBackwarkToNext, 5.f},
        {&KinematicStepIn::ForceBackwarkToNext, 2.f}};
    for (const auto& [command, height] : legs) {
        (lift->*command)();
        ASSERT_TRUE(ComesToRest(lift));
        EXPECT_NEAR(Offset(lift).y, height, height == 0.f ? 0.f : kOneFrame);
    }

    lift->Resetting({});
    EXPECT_EQ(lift->GetPathindex(), 0);
    EXPECT_EQ(DistanceFromOrigin(lift), 0.f);
}

TEST_F(PathMoverTest, StepInCanLetTheBoyThroughWhileItMoves) {
    auto* lift = AddMover<KinematicStepIn>(Type::kRight);
    lift->PushBackPath(1.f);
    lift->SetSenserRoleControl(true);
    lift->ForceToEnd();
    Step(2);
    EXPECT_TRUE(RecordOf(lift->GetBody()).boyPasses);
    // The leg of 1 metre takes half a second, so by now the lift has arrived and must be solid for
    // the boy again.
    StepSeconds(1.f);
    EXPECT_FALSE(RecordOf(lift->GetBody()).boyPasses);
}

}  // namespace
}  // namespace umbrine
