/*
 * Runs one slab through the action types of a kinematic mover: a single trip, a shuttle, a
 * commanded trip out and back, and a spin. Build makes the mover and its body with common range
 * and speed settings, and the tests step the stage and compare position, velocity and angle with
 * the start. Offsets are in metres and a second is 30 steps.
 */
#include "foundation/audio/Audio3D.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/MechanismTest.h"

namespace umbrine {
namespace {

using enum KinematicBody_ZBN::ActionType;

class KinematicBodyTest : public MechanismTest {
protected:
    // Unless a test adds keys, the slab goes 2 metres at 2 metres a second. A second call makes
    // another mover and points mover_ and body_ at that one.
    void Build(KinematicBody_ZBN::ActionType type, ValueMap keys = {}) {
        keys.insert({{"shape_name", "slab"},
                     {"Action_Type", static_cast<int>(type)},
                     {"moveRange", 2},
                     {"actionSpeed", 2},
                     {"multiple", 3}});
        mover_ = Add<KinematicBody_ZBN>();
        body_ = mover_->CreateKinematicBody(Object({1024, 800, 128, 16}, keys), true);
    }

    b2Vec2 Offset() const { return body_->GetPosition() - RecordOf(body_).resetPosition; }
    bool Stops() const {
        return StepUntil([&] { return !mover_->isActive(); });
    }

    KinematicBody_ZBN* mover_ = nullptr;
    b2Body* body_ = nullptr;
};

TEST_F(KinematicBodyTest, GoesItsRangeOnceAfterItsDelayWithItsSound) {
    Build(kRight, {{"actionDelayTime", 1},
                   {"need_playEffect", true},
                   {"effect_name", kHum},
                   {"effect_volum", 1},
                   {"is_loop", true},
                   {"is_NeedPause", true}});
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kHum));
    mover_->setActive(true);
    StepSeconds(0.9f);
    // The delay of 1 second holds back the motion but not the sound, which starts with the
    // activation.
    EXPECT_EQ(Offset().x, 0.f);
    EXPECT_TRUE(Audio3D::IsAudioPlaying(kHum));

    ASSERT_TRUE(Stops());
    Step(5);
    EXPECT_EQ(Offset(), b2Vec2(2, 0));
    EXPECT_FALSE(mover_->IsTrapEnable());
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kHum));
}

TEST_F(KinematicBodyTest, AShuttleReturnsFasterAndSnapsToBothEnds) {
    Build(kShuttleUp, {{"isActive", true}});
    const auto speed = [&] { return body_->GetLinearVelocity().y; };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(StepUntil([&] { return speed() < 0.f; }));
        EXPECT_EQ(Offset().y, 2.f);
        // The way back takes the factor "multiple": 2 * 3 = 6 metres a second.
        EXPECT_EQ(speed(), -6.f);
        ASSERT_TRUE(StepUntil([&] { return speed() > 0.f; }));
        EXPECT_EQ(Offset().y, 0.f);
        EXPECT_EQ(speed(), 2.f);
    }
}

TEST_F(KinematicBodyTest, ACommandedMoverGoesOutAndComesBackPastItsOrigin) {
    // Only the upward leg is fast here, whichever way the mover went out: the return is 2
    // downwards but 2 * 3 = 6 upwards.
    for (const auto& [type, outward, returnSpeed] :
         {std::tuple{kCommandedUp, 1.f, -2.f}, std::tuple{kCommandedDown, -1.f, 6.f}}) {
        Build(type);
        mover_->setIsBeConver(false);
        ASSERT_TRUE(Stops());
        EXPECT_TRUE(mover_->isMoved());
        // The outward stop may be off by one frame's travel, 2 / 30 = 0.067 metres, whereas the
        // return below must end exactly.
        EXPECT_NEAR(Offset().y, 2.f * outward, 0.07f);

        // The extra range carries the return beyond the origin, so a mover that went up 2 metres
        // ends at -0.5.
        mover_->setExRange(0.5f);
        mover_->setIsBeConver(true);
        Step();
        EXPECT_EQ(body_->GetLinearVelocity().y, returnSpeed);
        ASSERT_TRUE(Stops());
        Step(5);
        EXPECT_FALSE(mover_->isMoved());
        EXPECT_EQ(Offset().y, -0.5f * outward);
    }
}

TEST_F(KinematicBodyTest, ASpinnerTurnsFromTheStartAndAfterAReset) {
    Build(kSpinClockwise, {{"angleSpeed", 1.5f}});
    Step(30);
    EXPECT_NEAR(body_->GetAngle(), -1.5f, 0.01f);
    // The angle goes back to zero and the spin carries on unasked: 10 steps give 1.5 / 3 = 0.5
    // radians.
    mover_->Resetting({});
    Step(10);
    EXPECT_NEAR(body_->GetAngle(), -0.5f, 0.01f);
}

TEST_F(KinematicBodyTest, AResetInMidLegLeavesItAtRestAndReadyToGoAgain) {
    Build(kDown);
    mover_->setActive(true);
    Step(10);
    mover_->Resetting({});
    Step(10);
    EXPECT_EQ(Offset(), b2Vec2(0, 0));

    mover_->setActive(true);
    ASSERT_TRUE(Stops());
    // A full 2 metres from the origin shows that nothing of the interrupted leg was left over.
    EXPECT_EQ(Offset(), b2Vec2(0, -2));
}

}  // namespace
}  // namespace umbrine
