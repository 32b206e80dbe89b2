/*
 * Walks the boy through the areas of a tutorial and checks when its pointing hand shows, where it
 * points and what ends it. Contacts reach the course through an owner trap, while deaths, taps and
 * requests from the interface come as messages. The treasure hint is used up by one showing, and
 * the dog hint waits for a spike death and ends with the lesson.
 */
#include "mechanisms/PlayCourse.h"

#include "foundation/MessageDispatchManager.h"
#include "foundation/save/AdditionalData.h"
#include "mechanisms/MechanismTest.h"

namespace umbrine {
namespace {

/// Hands the contacts on, as the first chapter does.
struct CourseOwner : BaseTrap {
    void BeginContact(b2Contact* contact) override { course->BeginContact(contact); }
    void EndContact(b2Contact* contact) override { course->EndContact(contact); }
    void Resetting(const ReviveArgs&) override {}

    PlayCourse* course = nullptr;
};

class PlayCourseTest : public MechanismTest {
protected:
    static constexpr float kDogHintX = 1000, kTreasureX = 1500, kLearntX = 2000;

    void SetUp() override {
        // The base must run first, because the boy and the stage used below come from the started
        // stage.
        MechanismTest::SetUp();
        course_ = Add<CourseOwner>()->course = PlayCourse::create();
        ASSERT_TRUE(course_);
        course_->SetBoyRole(&boy());
        course_->SetBaseScene(&stage());
        course_->Configure({"playcourse",
                            {Object(OnFloor(kDogHintX), {{"name", "dog"}}),
                             Object(OnFloor(kTreasureX), {{"name", "trs"}}),
                             Object(OnFloor(kLearntX), {{"name", "dogLearn"}})}});
        stage().addChild(course_);
    }

    // Going back to the start first makes the boy leave the area he is in, so that the same x can
    // begin a new contact.
    bool ShowsAt(float x) const {
        PlaceBoy(kStartX);
        PlaceBoy(x);
        return course_->isVisible();
    }
    Vec2 Hand() const { return course_->getChildByName("armature")->getPosition(); }

    PlayCourse* course_ = nullptr;
};

TEST_F(PlayCourseTest, TheTreasureHintShowsOnceAndATapEndsIt) {
    EXPECT_TRUE(ShowsAt(kTreasureX));
    EXPECT_EQ(Hand(), Vec2(kTreasureX + 98, kFloorY + 200 - 80));
    // The showing is also recorded in the additional data.
    EXPECT_TRUE(GetAdditionalData(Additional::kTreasureHintShown).asBool());
    SendMessage(message::kTutorialStop);
    EXPECT_FALSE(course_->isVisible());
    EXPECT_FALSE(ShowsAt(kTreasureX));
}

TEST_F(PlayCourseTest, TheDogHintShowsAfterASpikeDeathUntilTheLessonIsLearnt) {
    EXPECT_FALSE(ShowsAt(kDogHintX));
    SendMessage(message::kTutorialSpikeDeath, 1);
    EXPECT_TRUE(ShowsAt(kDogHintX));
    EXPECT_NEAR(Hand().x, kDogHintX + 50, 1);
    EXPECT_TRUE(stage().getChildByName("child_01"));

    // This call matters for its effect too: reaching the third area removes the helper node from
    // the stage and retires the dog hint.
    EXPECT_FALSE(ShowsAt(kLearntX));
    EXPECT_FALSE(stage().getChildByName("child_01"));
    EXPECT_FALSE(ShowsAt(kDogHintX));
}

TEST_F(PlayCourseTest, TheHandPointsAtTheScreenOnRequestAndThenGoesBackIntoTheWorld) {
    const Node& hand = *course_->getChildByName("armature");
    Vec2 button(900, 500);
    SendMessage(message::kTutorialUi, &button);
    EXPECT_TRUE(course_->isVisible());
    // The button's coordinates are taken over unchanged, as the hand has left the game camera's
    // mask.
    EXPECT_EQ(Hand(), button);
    EXPECT_NE(hand.getCameraMask(), CameraFlag::kGame);

    SendMessage(message::kTutorialStop);
    EXPECT_TRUE(ShowsAt(kTreasureX));
    EXPECT_EQ(hand.getCameraMask(), CameraFlag::kGame);
}

}  // namespace
}  // namespace umbrine
