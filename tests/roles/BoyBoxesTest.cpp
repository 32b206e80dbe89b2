/*
 * Lets the boy push, pull, lean on and lose a box, and checks positions, state flags and the
 * number of joints in the physics world. Most tests begin with StartAndGrab, which leaves the push
 * key down, so that pressing an arrow key afterwards moves the box with him. Tests that need a
 * long run call NewMap(kFar) first; the others use the floor's ends as edges. Thirty frames make a
 * second.
 */
#include "foundation/audio/Audio3D.h"
#include "roles/BoyTest.h"
#include "roles/Footing.h"
#include "roles/SquareBox.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

class BoyBoxesTest : public BoyTest {
protected:
    static constexpr float kBoxLeft = 400.f;

    /// He runs up to a box and presses the push key. Says whether he then holds it.
    bool StartAndGrab(float size = 72.f, int type = 0, float left = kBoxLeft) {
        map_.Add("box", "", {left, kFloorY + 1, size, size}, {{"type", type}});
        Start();
        HoldUntil(PadKey::kRight, [&] { return state().IsRightBlocked(); });
        Step(15);
        // Still held on return, because letting go of the key lets go of the box. A test that
        // needs it up must release it.
        Hold(PadKey::kPush);
        Step(3);
        return state().IsHoldingBox();
    }

    SquareBox& box() const { return *stage().getChildByName<SquareBox>("SquareBox"); }
    // Counts the joints of the whole world, so a joint left behind by mistake shows up here.
    int JointCount() const { return stage().GetWorld()->GetJointCount(); }
};

TEST_F(BoyBoxesTest, PushesAndPullsFacingTheBox) {
    NewMap(kFar);
    ASSERT_TRUE(StartAndGrab());
    const float start = box().getPositionX();
    Press(PadKey::kRight, 60);
    const float pushed = box().getPositionX();
    // Sixty frames are two seconds, so he pushes at about 97 units a second. The pull below is
    // slower, at about 86.
    EXPECT_NEAR(pushed - start, 2 * 97, 8);

    Hold(PadKey::kLeft);
    Step(60);
    EXPECT_NEAR(pushed - box().getPositionX(), 2 * 86, 12);
    EXPECT_EQ(movement(), "pullBox");
    // The scale tells which way he faces and the heading which way he walks. During a pull they
    // differ.
    EXPECT_GT(boy().getScaleX(), 0.f);
    EXPECT_FALSE(state().IsHeadingRight());

    Release(PadKey::kLeft);
    Release(PadKey::kPush);
    // The release takes effect in the next frame.
    Step();
    EXPECT_FALSE(box().IsBoxBePushed());
    EXPECT_TRUE(state().IsHeadingRight());
}

TEST_F(BoyBoxesTest, GrabsOnlyPushableBoxesWhoseCentreIsAboutLevelWithHis) {
    struct Case {
        float size;
        int type;
        bool held;
    };
    // A box's centre is half its size plus 1 above the floor. Centres at 33 and 65 are accepted,
    // and those at 31 and 91 are too low and too high. The last case has a size that is held as
    // type 0, so its refusal is due to the type.
    for (const Case c :
         {Case{60, 0, false}, {64, 0, true}, {128, 2, true}, {180, 0, false}, {72, 1, false}}) {
        NewMap(kFar);
        EXPECT_EQ(StartAndGrab(c.size, c.type), c.held) << c.size << " of type " << c.type;
        // The key would otherwise still be down when the next map starts.
        Release(PadKey::kPush);
    }
}

TEST_F(BoyBoxesTest, LeansOnABoxThatHeDoesNotHoldUntilHeWalksAway) {
    map_.Add("box", "", {kBoxLeft, kFloorY + 1, 72, 72});
    Start();
    Press(PadKey::kRight, 60);
    EXPECT_TRUE(state().IsButtressBox());
    // The box has not moved: its left side is at 400 and half its width is 36.
    EXPECT_NEAR(box().getPositionX(), kBoxLeft + 36, 2);
    EXPECT_NEAR(x(), kBoxLeft - 25.2f, 2);
    // Leaning makes a joint as well, and walking away has to remove it.
    EXPECT_EQ(JointCount(), 1);
    EXPECT_TRUE(WalkTo(kStartX));
    EXPECT_EQ(JointCount(), 0);
}

TEST_F(BoyBoxesTest, APullStopsAtAnEdgeBehindHimAndAPushAtAWall) {
    AddFloor(kEdge, kFar, 200);
    ASSERT_TRUE(StartAndGrab());
    // Far more time than the way needs, so he ends where something stops him. Behind him that is
    // the floor's left end, at 0.
    Press(PadKey::kLeft, 240);
    EXPECT_TRUE(state().IsHoldingBox());
    EXPECT_NEAR(height(), 0, 1);
    EXPECT_NEAR(x(), 5, 12);

    Press(PadKey::kRight, 240);
    // The wall stands at kEdge, so a box of 72 that touches it has its centre 36 before it.
    EXPECT_NEAR(box().getPositionX(), kEdge - 36, 2);
    EXPECT_EQ(box().GetBlockedSide(), SquareBox::BlockedSide::kRight);
}

TEST_F(BoyBoxesTest, TheCountOfBlockersEndsAtAContactThatDoesNotTouch) {
    AddFloor(kEdge, kFar, 200);
    ASSERT_TRUE(StartAndGrab());
    Press(PadKey::kRight, 240);
    ASSERT_EQ(box().GetBlockedSide(), SquareBox::BlockedSide::kRight);

    // Near enough for a contact, too far to touch: the newest contact heads the list.
    const float top = kFloorY + 1 + 72;
    b2Body* above = stage().CreateBoxBody({kEdge - 60, top + 3, 40, 20});
    Step(2);
    const b2ContactEdge* first = box().getB2Body()->GetContactList();
    ASSERT_TRUE(first && first->other == above && !first->contact->IsTouching());
    // The box still stands against the wall, but the count stops at the first contact that does
    // not touch, before it gets to the wall's.
    EXPECT_EQ(box().GetBlockedSide(), SquareBox::BlockedSide::kNone);

    stage().GetWorld()->DestroyBody(above);
    Step(2);
    EXPECT_EQ(box().GetBlockedSide(), SquareBox::BlockedSide::kRight);
}

TEST_F(BoyBoxesTest, LosesABoxThatTipsOverAnEdge) {
    ASSERT_TRUE(StartAndGrab());
    // On this map the floor ends at kEdge, and he pushes until the box tips and he loses it.
    EXPECT_TRUE(HoldUntil(PadKey::kRight, [&] { return !state().IsHoldingBox(); }));
    Step(30);
    EXPECT_LT(box().getPositionY(), kFloorY - 50);
    EXPECT_TRUE(StandsAt(0));
}

TEST_F(BoyBoxesTest, TheBoxCanBeTunedAndTakenFromHim) {
    NewMap(kFar);
    ASSERT_TRUE(StartAndGrab());
    const auto pushForASecond = [&] {
        const float from = box().getPositionX();
        Press(PadKey::kRight, 30);
        // Lets the box come to rest, so that one measurement does not run into the next.
        Step(30);
        return box().getPositionX() - from;
    };
    const float usual = pushForASecond();
    box().SetPushBoxPowerOffset(-60);
    const float slow = pushForASecond();
    EXPECT_LT(slow, usual / 2);
    // The offset of -60 still applies, so the gain in speed comes from the new plan.
    box().SetUseNewPowerApplyPlan(true);
    EXPECT_GT(pushForASecond(), slow);
    box().SetIsSetBlockCustom(true);
    Step();
    EXPECT_NEAR(pushForASecond(), 0, 1);

    boy().ReleaseCurrentBox();
    // The release is asked for here and carried out in the next step.
    EXPECT_TRUE(box().IsBoxBePushed());
    Step();
    EXPECT_FALSE(box().IsBoxBePushed());
}

TEST_F(BoyBoxesTest, ThePushSoundStartsLateAndEndsWithThePush) {
    data_.Write("grind.ogg", ToneOgg(0.5, 8000));
    NewMap(kFar);
    ASSERT_TRUE(StartAndGrab());
    box().SetEffectName("grind");
    // Letting go of either key ends the sound. The push key has to come second, because without it
    // he no longer holds the box for another round.
    for (const PadKey released : {PadKey::kRight, PadKey::kPush}) {
        Hold(PadKey::kRight);
        // After 7 frames of pushing there is still silence; 30 frames later the sound plays.
        Step(7);
        EXPECT_FALSE(Audio3D::IsAudioPlaying("grind"));
        Step(30);
        EXPECT_TRUE(Audio3D::IsAudioPlaying("grind"));
        Release(released);
        Step();
        EXPECT_FALSE(Audio3D::IsAudioPlaying("grind"));
    }
}

TEST_F(BoyBoxesTest, ASensorHasNoContactPointAndBlocksNoBox) {
    NewMap(kFar);
    ASSERT_TRUE(StartAndGrab());
    // Lies across the box's path in both directions, so a sensor that blocked would stop the push
    // or the pull.
    b2Body* sensor = stage().CreateBoxBody(OnFloor(kBoxLeft + 10, 400), {.sensor = true});
    for (const PadKey key : {PadKey::kRight, PadKey::kLeft}) {
        const float from = box().getPositionX();
        Press(key, 30);
        EXPECT_GT(std::abs(box().getPositionX() - from), 60);
    }
    const b2ContactEdge* edge = sensor->GetContactList();
    while (edge && edge->other != box().getB2Body()) edge = edge->next;
    ASSERT_TRUE(edge && edge->contact->IsTouching());
    // Box2D reports that a sensor touches but works out no contact points for it, so there is no
    // spot to give.
    EXPECT_FALSE(SpotOf(edge->contact));
}

TEST_F(BoyBoxesTest, ClimbingDownWithABoxInHandLeavesNoDeadJoint) {
    ASSERT_TRUE(StartAndGrab());
    // Pulls the box back until he stands at the floor's end, where he can climb down.
    Press(PadKey::kLeft, 240);
    Press(PadKey::kDown);
    ASSERT_TRUE(StepUntil([&] { return movement() == "stateHang"; }));
    Step(10);
    EXPECT_TRUE(state().IsHanging());
    EXPECT_GT(boy().getScaleX(), 0.f) << "he faces the wall";
    EXPECT_FALSE(box().IsBoxBePushed());
    // The one joint left is the one he hangs by. The box's joint must have gone when he let go of
    // it.
    EXPECT_EQ(JointCount(), 1);

    // The death destroys every joint that he believes he has.
    ASSERT_TRUE(DieAndRevive());
    EXPECT_EQ(JointCount(), 0);
}

}  // namespace
}  // namespace umbrine
