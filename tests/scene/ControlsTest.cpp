/*
 * Feeds touches to the two ways of steering, the gestures of ScreenInput and the key pad of
 * VirtualLayer, and checks the messages that come out. The fixture is itself the handler and
 * collects messages for the left and right side in two lists. Touch helpers step the engine once
 * after each event, while the repeat of a held finger is triggered by calling Listening directly.
 * A test can therefore tell exactly which event caused which message.
 */
#include "scene/controls/KeyItem.h"
#include "scene/controls/ScreenInput.h"
#include "scene/controls/VirtualLayer.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using Message = ScreenHandler::_Message;
using State = ScreenHandler::State;
using Heading = ScreenHandler::Heading;

class ControlsTest : public EngineTest, public ScreenHandler {
protected:
    void LeftScreen(const Message& message) override { left.push_back(message); }
    void RightScreen(const Message& message) override { right.push_back(message); }

    void Down(int id, Vec2 place) { director().input().touchDown(id, place), Step(); }
    void Move(int id, Vec2 place) { director().input().touchMove(id, place), Step(); }
    void Up(int id, Vec2 place) { director().input().touchUp(id, place), Step(); }

    std::vector<Message> left;
    std::vector<Message> right;
};

class GestureTest : public ControlsTest {
protected:
    GestureTest() {
        gestures->SetHandler(this);
        Run(gestures);
    }

    /// The message that a held finger repeats after this move.
    Message HeldAfter(Vec2 place) {
        // The caller must have put a finger with id 0 on the left half first, as the answer is the
        // last entry of `left`.
        Move(0, place);
        gestures->Listening(0);
        return left.back();
    }

    ScreenInput* gestures = ScreenInput::create();
};

TEST_F(GestureTest, ATapSendsPressAndReleaseOnly) {
    Down(0, {100, 100});
    gestures->Listening(0);
    Up(0, {100, 100});
    // The Listening call in between adds nothing, as a finger that has not moved sends no held
    // message. The release then reports 90 degrees and no speed.
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].state, State::kPressed);
    EXPECT_EQ(left[1].state, State::kReleased);
    EXPECT_EQ(left[1].directionAngle, 90);
    EXPECT_EQ(left[1].releaseSpeed, 0);
}

TEST_F(GestureTest, AMovedFingerRepeatsFlicksAndTurnsBack) {
    Down(0, {100, 100});
    const Message lean = HeldAfter({115, 100});
    EXPECT_FALSE(lean.slid);
    EXPECT_EQ(lean.horizontalState, Heading::kRight);
    EXPECT_EQ(HeldAfter({113, 100}).horizontalState, Heading::kRight);
    // From 115 back to 113 is too little to count as turning, but 109 is 6 back and turns him
    // left, although it still lies to the right of the touch at 100.
    EXPECT_EQ(HeldAfter({109, 100}).horizontalState, Heading::kLeft);
    // Measured from 100 the place 108 would give 0 degrees, so 180 proves that the turn moved the
    // base point.
    EXPECT_NEAR(HeldAfter({108, 100}).directionAngle, 180, 0.01) << "the base point has moved";
    const Message flick = HeldAfter({108, 300});
    EXPECT_TRUE(flick.slid);
    EXPECT_NEAR(flick.slideAngle, 90, 0.01);
    Up(0, {100, 300});
    EXPECT_NEAR(left.back().releaseSpeed, 200000, 1);
}

TEST_F(GestureTest, ALevelDragToTheRightAfterOneToTheLeftGoesRight) {
    Down(0, {100, 100});
    EXPECT_NEAR(HeldAfter({85, 100}).directionAngle, 180, 0.01);
    // This place is just 4 to the right of the first touch but 19 to the right of the last one.
    // The angle must be exactly 0.
    EXPECT_EQ(HeldAfter({104, 100}).directionAngle, 0);
}

TEST_F(GestureTest, EachHalfKeepsItsOneFinger) {
    Down(0, {510, 100});
    // The left half ends between 510 and 511. Finger 2 finds it taken and is ignored, and finger 0
    // still belongs to it after moving to 900.
    Down(1, {511, 100});
    Down(2, {100, 100});
    Up(2, {100, 100});
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(HeldAfter({900, 100}).state, State::kHeld);
    EXPECT_EQ(right.size(), 1);
}

class KeyPadTest : public ControlsTest {
protected:
    KeyPadTest() {
        pad->SetBoyRole(this);
        Run(pad);
    }

    Vec2 At(PadKey key) const {
        // The place is worked out anew at each call, so it follows the pad when that has been
        // moved.
        return pad->GetKey(key)->convertToScreen(pad->GetKey(key)->getContentSize().center());
    }

    VirtualLayer* pad = VirtualLayer::create();
};

TEST_F(KeyPadTest, SlidingFromKeyToKeyReleasesOneAndPressesTheNext) {
    Down(0, At(PadKey::kLeft));
    pad->Listening(0);
    Move(0, At(PadKey::kUp));
    pad->Listening(0);
    // A press carries no direction yet and gives 0. Held messages carry the key's angle, and the
    // release repeats the angle of the key that was left, not of the one reached.
    const std::vector<std::pair<State, float>> expected{{State::kPressed, 0},
                                                        {State::kHeld, 180},
                                                        {State::kReleased, 180},
                                                        {State::kPressed, 0},
                                                        {State::kHeld, 90}};
    ASSERT_EQ(left.size(), expected.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(std::pair(left[i].state, left[i].directionAngle), expected[i]) << i;
    }
}

TEST_F(KeyPadTest, JumpFlicksTowardsTheHeldKeyThenUpAndHoldsTheRun) {
    Down(0, At(PadKey::kLeft));
    Down(1, At(PadKey::kJump));
    pad->Listening(0);
    // The one entry is the press of the left key: while jump is down, Listening sends no held
    // message for the run.
    EXPECT_EQ(left.size(), 1);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0].slideLength, 75);
    EXPECT_EQ(right[0].slideAngle, 180);
    EXPECT_EQ(right[1].slideAngle, 90);

    Up(1, {});
    Move(0, At(PadKey::kDown));
    Down(1, At(PadKey::kJump));
    ASSERT_EQ(right.size(), 4);
    EXPECT_EQ(right[2].state, State::kReleased);
    EXPECT_EQ(right[2].directionAngle, 270);
    EXPECT_GT(right[2].releaseSpeed, 190000);
}

TEST_F(KeyPadTest, ACancelledTouchReleasesItsKey) {
    Down(0, At(PadKey::kLeft));
    // No step follows the cancel, so it is handled in the same frame as the next touch, which uses
    // the same id. The release must still come before the new press.
    director().input().touchCancel(0);
    Down(0, At(PadKey::kRight));
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[1].state, State::kReleased);
    EXPECT_EQ(left[2].state, State::kPressed);
}

TEST_F(KeyPadTest, APadMovesOnlyAfterASecondsHoldAndStaysInItsBox) {
    const Vec2 before = At(PadKey::kUp);
    Down(0, {175, 160});
    // The finger slips away before the second is over, so the longer wait that follows must not
    // free the pad.
    Move(0, {326, 160});
    StepSeconds(1.1f);
    Move(0, {300, 200});
    Up(0, {});
    EXPECT_EQ(At(PadKey::kUp), before);

    Down(0, {175, 160});
    StepSeconds(1.1f);
    Move(0, {500, 50});
    // The finger goes to (500, 50) but the pad stops at (360, 150), with its up key 102 above
    // that.
    EXPECT_NEAR(At(PadKey::kUp).distance({360, 150 + 102}), 0, 0.01);
}

}  // namespace
}  // namespace umbrine
