/*
 * Places the boy at chosen spots and checks where the dog goes, by which doors, and what makes it
 * stop, sit or let go. Each test lays out areas and doors first and starts the stage after that.
 * Areas bound where the dog may run, and doors, written as path nodes with connection strings,
 * lead from one to the next. Because the dog needs time to get anywhere, the checks mostly wait
 * for an action or a place, with a time limit.
 */
#include "engine/armature/ArmatureDataManager.h"
#include "roles/DogHuang.h"
#include "roles/dog/CallDogArea.h"
#include "roles/dog/DogHuangAnim.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

class DogTest : public StageTest {
protected:
    // How high the dog's centre is above the ground it stands on.
    static constexpr float kRadius = 17.6f;
    // Where the dog stands at the start and again after a revive.
    static constexpr float kDogStartX = kStartX - 40.f;
    static constexpr float kNearDoorX = 780.f;
    static constexpr float kFarDoorX = 860.f;

    void AddArea(const std::string& name, float left, float right, float groundY = kFloorY) {
        // Reaches from 10 below the ground to 190 above it, so a standing dog is well inside.
        map_.Add("dog", "area", {left, groundY - 10, right - left, 200}, {{"type", name}});
    }

    void AddDoor(int id, const std::string& area, Vec2 ground, const std::string& connect) {
        // The door is centred 19 above the ground, close to the 17.6 at which the dog's centre
        // runs.
        map_.Add("dog", "path", Rect::around(ground + Vec2(0, 19), {10, 10}),
                 {{"type", id}, {"area", area}, {"connect", connect}});
    }

    void StartInOneArea() {
        AddArea("all", 100, 2000);
        ASSERT_TRUE(Start({.dog = true}));
    }

    /// The area "near" ends at 800. The area "far" begins at 830, on ground that is `rise` higher.
    void StartBeforeDoor(AccessWay way, float rise = 0.f) {
        // The way as a number and an open flag. For a jump, door 1 gets "2*2*1": to node 2, by way
        // 2, open. The strip between 800 and 830 belongs to no area, so the doors are the link
        // between the two sides.
        const std::string how = "*" + std::to_string(static_cast<int>(way)) + "*1";
        if (rise > 0.f) map_.AddRoad(OnFloor(820, 3000, rise));
        AddArea("near", 100, 800);
        AddArea("far", 830, 3500, kFloorY + rise);
        AddDoor(1, "near", {kNearDoorX, kFloorY}, "2" + how);
        AddDoor(2, "far", {kFarDoorX, kFloorY + rise}, "1" + how);
        ASSERT_TRUE(Start({.dog = true}));
    }

    /// Jumps lead from "near" into "middle" and from "middle" into "far", which begins at 1130.
    /// With a call rectangle in "far" when `callLeft` is given.
    void StartThroughMiddle(float callLeft = 0.f) {
        if (callLeft > 0.f) map_.Add("callDog", "s", OnFloor(callLeft, 100), {{"type", 1}});
        AddArea("near", 100, 800);
        AddArea("middle", 830, 1100);
        AddArea("far", 1130, 3500);
        AddDoor(1, "near", {kNearDoorX, kFloorY}, "2*2*1");
        // Each door in "middle" has two links, a jump to the neighbouring area and a walk (way 0)
        // to the other door, so the whole route is 1, 2, 3, 4.
        AddDoor(2, "middle", {kFarDoorX, kFloorY}, "1*2*1|3*0*1");
        AddDoor(3, "middle", {1080, kFloorY}, "2*0*1|4*2*1");
        AddDoor(4, "far", {1160, kFloorY}, "3*2*1");
        ASSERT_TRUE(Start({.dog = true}));
    }

    bool Becomes(DogAction action) const {
        return StepUntil([&] { return dog().GetAction() == action; });
    }
    bool StopsAt(float x, float groundY = kFloorY, float tolerance = 6.f) const {
        return StepUntil(
            [&] {
                // Both have to hold in the same frame: a dog that runs past the spot, or stands
                // elsewhere, does not count.
                return dog().GetAction() == DogAction::kStanding &&
                       dog().getPosition().distance({x, groundY + kRadius}) < tolerance;
            },
            20.f);
    }
    const std::string& Movement() const {
        return dog().GetAnimation().animation().currentMovement();
    }
};

TEST_F(DogTest, AStageWhoseDogCannotBeMadeIsRefused) {
    AddArea("all", 100, 2000);
    // The armature data is dropped first, so the dog has nothing to be built from. The files tried
    // after that are empty, without armatures, and cut off in the middle of an array; Start must
    // return false for each.
    ArmatureDataManager::removeFile("role/GG.ExportJson");
    EXPECT_FALSE(Start({.dog = true})) << "no armature file";
    for (const char* file : {"", "{}", R"({"armatures": [])"}) {
        data_.Write("role/GG.ExportJson", file);
        ArmatureDataManager::addFile("role/GG.ExportJson");
        EXPECT_FALSE(Start({.dog = true})) << file;
    }
}

TEST_F(DogTest, StaysWhileTheBoyIsNearAndRunsAfterHimWhenHeIsFar) {
    StartInOneArea();
    // A distance of 110 is still near enough for the dog to stay where it is.
    PlaceBoy(kDogStartX + 110);
    StepSeconds(1.f);
    EXPECT_NEAR(dog().getPositionX(), kDogStartX, 1.f);

    PlaceBoy(900);
    EXPECT_EQ(Movement(), "run");
    const float before = dog().getPositionX();
    StepSeconds(1.f);
    // Sets the dog's speed at about 150 points a second.
    EXPECT_NEAR(dog().getPositionX() - before, 150.f, 15.f);
    EXPECT_TRUE(StopsAt(900));

    PlaceBoy(500);
    // A negative scale turns the picture to the left.
    EXPECT_LT(dog().getScaleX(), 0.f);
    EXPECT_TRUE(StopsAt(500));
}

TEST_F(DogTest, KeepsUpWithABoyWhoRunsThroughADoorAndBack) {
    StartBeforeDoor(AccessWay::kJump);
    for (const float goal : {1500.f, 400.f}) {
        ASSERT_TRUE(WalkTo(goal));
        // The boy runs 140 a second and the dog about 150, so what it loses at the door is made up
        // slowly. These seconds let it close in.
        StepSeconds(3.f);
        EXPECT_NEAR(dog().getPositionX(), boy().getPositionX(), 120.f);
    }
}

TEST_F(DogTest, RunsStraightOnAfterACrossing) {
    StartThroughMiddle();
    PlaceBoy(1500);
    ASSERT_TRUE(Becomes(DogAction::kJumping));
    ASSERT_TRUE(Becomes(DogAction::kStanding));
    Step(10);
    // Ten frames at 150 a second are about 50 points. Being more than 30 past the door shows that
    // it did not stop there after landing.
    EXPECT_GT(dog().getPositionX(), kFarDoorX + 30);
}

TEST_F(DogTest, StaysInItsAreaWhenItRestsBesideAnother) {
    AddArea("near", 100, 826);
    AddArea("far", 830, 3500);
    AddDoor(1, "near", {kNearDoorX, kFloorY}, "2*2*1");
    AddDoor(2, "far", {kFarDoorX, kFloorY}, "1*2*1");
    ASSERT_TRUE(Start({.dog = true}));
    PlaceBoy(1000);
    ASSERT_TRUE(StopsAt(1000));
    // Sets the dog 20 points inside "far", close to where "near" ends at 826, and makes it its own
    // master so that it comes to rest there. If it then took itself to be in "near", it would head
    // for a door and not run straight to 1400.
    dog().setPosition(850, dog().getPositionY());
    dog().StopRushing();
    dog().RefreshMaster(&dog(), true);
    StepSeconds(3.f);
    PlaceBoy(1400);
    EXPECT_TRUE(StopsAt(1400));
}

TEST_F(DogTest, StaysOnTheLedgeWhereItRestsByTheBorderOfTheAreaBelow) {
    // The area below reaches the wall of the ledge: the dog cannot get to its side.
    constexpr float kRise = 110.f;
    map_.AddRoad(OnFloor(820, 3000, kRise));
    AddArea("near", 100, 826);
    AddArea("far", 830, 3500, kFloorY + kRise);
    AddDoor(1, "near", {kNearDoorX, kFloorY}, "2*2*1");
    AddDoor(2, "far", {kFarDoorX, kFloorY + kRise}, "1*2*1");
    ASSERT_TRUE(Start({.dog = true}));
    PlaceBoy(1000, kFloorY + kRise);
    // The area "near" reaches 190 above the floor and so covers the height of the ledge at 110.
    // Beside the border, x alone tells the two areas apart.
    ASSERT_TRUE(StopsAt(1000, kFloorY + kRise));
    PlaceBoy(850, kFloorY + kRise);
    dog().setPosition(850, dog().getPositionY());
    dog().StopRushing();
    dog().RefreshMaster(&dog(), true);
    StepSeconds(3.f);
    // The rest must not move it into the area below, from which it would have to climb again.
    EXPECT_EQ(dog().GetArea()->name, "far");
    PlaceBoy(1400, kFloorY + kRise);
    EXPECT_TRUE(StopsAt(1400, kFloorY + kRise));
}

TEST_F(DogTest, WaitsWhileTheBoyIsInNoArea) {
    StartInOneArea();
    // The area ends at 2000, so there is no area to follow him into, and the dog does not even set
    // off.
    PlaceBoy(2500);
    StepSeconds(2.f);
    EXPECT_NEAR(dog().getPositionX(), kDogStartX, 1.f);
    PlaceBoy(600);
    EXPECT_TRUE(StopsAt(600));
}

TEST_F(DogTest, TiltsToTheSlopeThatItRunsOnto) {
    map_.AddPolygon("road", "", {{500, kFloorY}, {900, kFloorY}, {900, kFloorY + 100}});
    StartInOneArea();
    PlaceBoy(800, kFloorY + 80);
    ASSERT_TRUE(StepUntil([&] { return dog().getPositionX() > 600; }));
    // The road rises 100 over 400 points, which is about 14 degrees. Rotation counts clockwise, so
    // a slope up to the right is negative.
    EXPECT_NEAR(dog().GetAnimation().getRotation(), -14.f, 0.5f);
}

TEST_F(DogTest, JumpsToTheNextAreaOnceItsDoorIsOpen) {
    StartBeforeDoor(AccessWay::kJump);
    // Shuts the door on the dog's own side. It runs up to it, stops 17 points short and stays in
    // its area.
    dog().DisablePath(1);
    PlaceBoy(1100);
    ASSERT_TRUE(StopsAt(kNearDoorX - 17));
    StepSeconds(1.f);
    EXPECT_EQ(dog().GetArea()->name, "near");

    dog().EnablePath(1);
    // Opening the door is enough to set it off; the boy has not moved.
    ASSERT_TRUE(Becomes(DogAction::kJumping));
    Step(5);
    EXPECT_EQ(Movement(), "jumping");
    EXPECT_GT(dog().getPositionY(), kFloorY + kRadius + 15);
    EXPECT_TRUE(StopsAt(1100));
    EXPECT_EQ(dog().GetArea()->name, "far");
}

TEST_F(DogTest, ScramblesOntoAHighLedgeAndJumpsDownAgain) {
    StartBeforeDoor(AccessWay::kJump, 110);
    PlaceBoy(1100, kFloorY + 110);
    // With a rise of 110 the jump does not end on the ledge by itself: the climbing movement has
    // to follow it.
    ASSERT_TRUE(StepUntil([&] { return Movement() == "climbing"; }));
    EXPECT_TRUE(StopsAt(1100, kFloorY + 110));
    // The action is standing already, but the picture may need a frame or two to follow.
    Step(2);
    EXPECT_EQ(Movement(), "standing");

    PlaceBoy(500);
    EXPECT_TRUE(StopsAt(500));
}

TEST_F(DogTest, SkipsOnlyWhileNeitherDoorIsOnScreen) {
    StartBeforeDoor(AccessWay::kSkip);
    // With the boy at 1100 a door is still in view, and six seconds pass without a crossing. At
    // 2000 both are out of view and the dog gets across.
    PlaceBoy(1100);
    StepSeconds(6.f);
    EXPECT_LT(dog().getPositionX(), 800);
    PlaceBoy(2000);
    EXPECT_TRUE(StopsAt(2000));
}

TEST_F(DogTest, ARevivePutsAnEndToItsCrossing) {
    StartBeforeDoor(AccessWay::kJump, 110);
    // Both rounds use the same stage: the revive puts the dog back at its start, so the second
    // round sets off from the same place as the first.
    for (const bool pulled : {false, true}) {
        SCOPED_TRACE(pulled ? "while it is pulled up" : "in mid-jump");
        PlaceBoy(1100, kFloorY + 110);
        ASSERT_TRUE(StepUntil([&] { return Movement() == (pulled ? "climbing" : "jumping"); }));
        ASSERT_TRUE(DieAndRevive());
        EXPECT_LT(dog().getPosition().distance({kDogStartX, kFloorY + kRadius}), 5.f);
        EXPECT_EQ(Movement(), "standing");
    }
}

TEST_F(DogTest, StandsStillForAnIdleAnimationAndThenFollowsAgain) {
    StartInOneArea();
    // No idle animation comes in the first nine seconds of rest. After that one has to come within
    // a minute.
    EXPECT_FALSE(StepUntil([&] { return dog().IsPlayRandAnimation(); }, 9.f));
    ASSERT_TRUE(StepUntil([&] { return dog().IsPlayRandAnimation(); }, 60.f));
    PlaceBoy(700);
    // The boy is far off now, but the animation holds the dog in place until it has finished.
    EXPECT_NEAR(dog().getPositionX(), kDogStartX, 1.f);
    EXPECT_TRUE(StopsAt(700));
}

TEST_F(DogTest, SitsWhereItIsCalledUntilTheBoyEntersACancelArea) {
    // A rectangle of kind "s" is one to call from; one of kind "c" ends the wait of a called dog.
    // The type ties the two together.
    map_.Add("callDog", "s", OnFloor(600, 100), {{"type", 1}});
    map_.Add("callDog", "c", OnFloor(1500), {{"type", 1}});
    StartInOneArea();
    PlaceBoy(650);
    TapNode(boy());
    EXPECT_TRUE(dog().IsLockFollow());
    // He leaves the rectangle before the dog sits. A called dog keeps to the place of the call and
    // does not run after him.
    PlaceBoy(1200);
    ASSERT_TRUE(StepUntil([&] { return dog().IsSitDown(); }));
    StepSeconds(2.f);
    EXPECT_NEAR(dog().getPositionX(), 600, 30);

    PlaceBoy(1530);
    EXPECT_FALSE(dog().IsSitDown());
    EXPECT_TRUE(StopsAt(1530));
}

TEST_F(DogTest, ACalledDogCrossesTwoDoorsAndSitsAtTheCall) {
    StartThroughMiddle(1400);
    PlaceBoy(1450);
    TapNode(boy());
    ASSERT_TRUE(dog().IsLockFollow());
    EXPECT_TRUE(StepUntil([&] { return dog().IsSitDown(); }));
    EXPECT_EQ(dog().GetArea()->name, "far");
    EXPECT_NEAR(dog().getPositionX(), 1450, 60);
}

TEST_F(DogTest, ReleasedInTheFrameOfItsArrivalItDoesNotSitDown) {
    map_.Add("callDog", "s", OnFloor(600, 100), {{"type", 1}});
    StartInOneArea();
    PlaceBoy(650);
    TapNode(boy());
    ASSERT_TRUE(Becomes(DogAction::kSeated));
    // The action turns to kSeated before IsSitDown reports true. Unlocking between the two must
    // cancel the seat, or the dog would stay behind when the boy moves on.
    ASSERT_FALSE(dog().IsSitDown());
    dog().SetLockFollow(false);
    PlaceBoy(1200);
    EXPECT_TRUE(StopsAt(1200));
}

TEST_F(DogTest, CancelAreasThatActOnceAreArmedAgainByARevive) {
    map_.Add("callDog", "s", OnFloor(600, 100), {{"type", 2}});
    map_.Add("callDog", "s", OnFloor(800, 100), {{"type", 3}, {"enable", 0}});
    // Cancels two calls by the list "1*2" and also switches them off. The area at 1500 cancels
    // call 2 alone, acts once and leaves the call switched on.
    map_.Add("callDog", "c", OnFloor(1000), {{"type", "1*2"}, {"disable", 1}});
    map_.Add("callDog", "c", OnFloor(1500), {{"type", "2"}, {"once", 1}});
    StartInOneArea();
    const auto callAt = [&](float left) {
        return boy().GetCallDogArea()->IsIntersectsCallRect(OnFloor(left, 32, 100));
    };
    const auto releasesAt = [&](float x) {
        // Taking him back to the start first means that he enters the cancel area anew, with the
        // dog locked again just before.
        PlaceBoy(kStartX);
        dog().SetLockFollow(true);
        PlaceBoy(x);
        return !dog().IsLockFollow();
    };
    EXPECT_FALSE(callAt(670));
    ASSERT_TRUE(callAt(591));
    // An area that is switched off is still found, so callers have to look at enabled themselves.
    EXPECT_FALSE(callAt(830)->enabled);

    for (int life = 0; life < 2; ++life) {
        // The first life ends with call 2 switched off by the area at 1000, so each life begins by
        // switching it on.
        boy().SetCallEnable(2, true);
        EXPECT_TRUE(releasesAt(1530));
        EXPECT_FALSE(releasesAt(1530));
        EXPECT_TRUE(callAt(630)->enabled);
        EXPECT_TRUE(releasesAt(1030));
        EXPECT_FALSE(releasesAt(1030));
        EXPECT_FALSE(callAt(630)->enabled);
        // The second life repeats the same checks, which fail at the first release if the revive
        // does not arm the cancel areas again.
        ASSERT_TRUE(DieAndRevive());
    }
}

TEST_F(DogTest, ItsPictureDoesNotRestartOrBreakIntoAMovement) {
    StartInOneArea();
    // A picture apart from the dog's own, so the dog's behaviour cannot change its movement. It is
    // added to the stage so that the steps play it.
    DogHuangAnim* picture = DogHuangAnim::create("GG");
    stage().addChild(picture);
    const ArmatureAnimation& animation = picture->animation();
    picture->PlayJump();
    picture->LockGroundMovements();
    // Asks for a jump and a run in each frame. If the jump restarted it would not come to its end,
    // and if the run broke in, the last finished movement would not be the jump.
    ASSERT_TRUE(StepUntil([&] {
        picture->PlayJump();
        picture->PlayRun();
        return !animation.isPlaying();
    }));
    EXPECT_EQ(picture->GetPrevFinishedMovementId(), "jumping");

    // With the lock gone, the same call that was ignored above takes effect.
    picture->GetLock().DelLock();
    picture->PlayRun();
    EXPECT_EQ(animation.currentMovement(), "run");
    picture->TweenaAction(DogHuangAnim::kClimbAction, 4);
    Step(3);
    EXPECT_EQ(animation.currentMovement(), "climbing");
    // The climb moves on by one frame with each step.
    EXPECT_EQ(animation.currentFrame(), 3);
}

TEST(DogHowlTest, FadesWithDistanceToAFloor) {
    // The volume is full at 100 and about three quarters at 300. Just before 600 it is down to
    // 0.067, below the 0.1 it has at 600, so the floor is not a lower bound for the whole curve.
    for (const auto& [distance, volume] :
         {std::pair{100.f, 1.f}, {300.f, 0.766f}, {599.f, 0.067f}, {600.f, 0.1f}}) {
        EXPECT_NEAR(DogHuangAnim::HowlVolume(distance), volume, 0.001f) << distance;
    }
}

}  // namespace
}  // namespace umbrine
