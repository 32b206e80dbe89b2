/*
 * Taps the boy and checks what the dog makes of it: a howl while the call area is switched off, a
 * locked wait and a seat while it is on. StartInCallArea lets him begin inside the area, so a tap
 * counts as a call without any walking.
 */
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "roles/BoyTest.h"
#include "roles/DogHuang.h"

namespace umbrine {
namespace {

class BoyDogCallTest : public BoyTest {
protected:
    static constexpr int kCallId = 1;
    static constexpr int kDogPage = 3;

    void StartInCallArea(int chapter) {
        map_.Add("dog", "area", OnFloor(20, kEdge - 40), {{"type", "yard"}});
        // The rectangle runs from 10 left of his start to 90 right of it, so he stands in it from
        // the first frame. Its type is the id that SetCallEnable takes.
        map_.Add("callDog", "s", OnFloor(kStartX - 10, 100), {{"type", kCallId}});
        Start({.stage = chapter, .dog = true});
    }

    // Tap works in screen coordinates, so his place in the stage has to be converted first.
    void TapBoy() const { Tap(stage().convertToScreen(boy().getPosition())); }
};

TEST_F(BoyDogCallTest, OnlyAnEnabledAreaCallsTheDogAndFinishesTheTutorial) {
    StartInCallArea(1);
    // The refused call has to come first: after a successful one the diary page is already found,
    // and its absence could no longer be checked.
    boy().SetCallEnable(kCallId, false);
    TapBoy();
    EXPECT_TRUE(StepUntil([&] { return dog().IsPlayRandAnimation(); }, 2.f)) << "it howls";
    EXPECT_FALSE(dog().IsLockFollow());
    EXPECT_FALSE(GetScriptDataByIDIsGot(kDogPage));

    boy().SetCallEnable(kCallId, true);
    TapBoy();
    EXPECT_TRUE(StepUntil([&] { return dog().IsSitDown(); }));
    EXPECT_TRUE(GetAdditionalData(Additional::kDogCallLearnt).asBool());
    EXPECT_TRUE(GetScriptDataByIDIsGot(kDogPage));
}

TEST_F(BoyDogCallTest, ASecondTapDismissesTheDogInChapterThreeAlone) {
    for (const int chapter : {2, 3}) {
        NewMap();
        StartInCallArea(chapter);
        TapBoy();
        ASSERT_TRUE(dog().IsLockFollow());
        TapBoy();
        // The first tap locks the dog in both chapters. The second frees it in chapter 3 and
        // changes nothing in chapter 2.
        EXPECT_EQ(dog().IsLockFollow(), chapter != 3);
    }
}

}  // namespace
}  // namespace umbrine
