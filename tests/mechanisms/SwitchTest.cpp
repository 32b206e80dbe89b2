/*
 * Tests two kinds of switch: a button with a sliding handle that the player taps, and a lever
 * whose state follows a box pushed between two blocks. The button tests tap the pedestal and read
 * the on state and the handle's slide. The lever tests move the box by its velocity and compare
 * the reported side with its pixel position, first on flat ground and then on a seesaw.
 */
#include <vector>

#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/MechanismTest.h"
#include "mechanisms/OnOffButton.h"
#include "mechanisms/OnOffSeesaw.h"
#include "mechanisms/OnOffSwitch.h"

namespace umbrine {
namespace {

class OnOffButtonTest : public MechanismTest {
protected:
    // The handle slides 20 pixels in 1 second, and the button starts on.
    void Build(float x) {
        const MapObject object =
            Object(Rect::around({x, kFloorY + 110}, {}),
                   {{"sprite_filename", kFrame}, {"distance", 20}, {"time", 1}});
        button_ = Add<OnOffButton>();
        button_->CreatePedestal(object);
        button_->CreateSwitch(object, OnOffButton::State::kOn);
    }

    void TapIt() const { TapNode(*button_->GetPedestal()); }
    // 0 when on and -20 when off, whatever the pedestal's place.
    float Slid() const {
        return button_->GetHandle()->getPositionX() - button_->GetPedestal()->getPositionX();
    }

    OnOffButton* button_ = nullptr;
};

TEST_F(OnOffButtonTest, TogglesOnlyNearTheBoyAndNotWhileItSlides) {
    Build(kStartX + 150);
    TapIt();
    EXPECT_TRUE(button_->IsOn());

    // This brings the boy from 150 to 60 pixels away, near enough for the tap to count.
    PlaceBoy(kStartX + 90);
    TapIt();
    EXPECT_FALSE(button_->IsOn());
    // The state flips with the first tap, but the handle needs a second to follow. A tap during
    // that time must not flip it back.
    TapIt();
    StepSeconds(1.1f);
    EXPECT_FALSE(button_->IsOn());
    EXPECT_NEAR(Slid(), -20.f, 0.01f);

    TapIt();
    StepSeconds(1.1f);
    EXPECT_TRUE(button_->IsOn());
    EXPECT_NEAR(Slid(), 0.f, 0.01f);
}

TEST_F(OnOffButtonTest, AResetInMidSlideLeavesItUsable) {
    Build(kStartX + 60);
    TapIt();
    Step(10);
    button_->Resetting({});
    EXPECT_TRUE(button_->IsOn());
    EXPECT_EQ(Slid(), 0.f);
    // The slide was cut off after a third of its time; the button must not go on waiting for its
    // end.
    TapIt();
    EXPECT_FALSE(button_->IsOn());
}

TEST_F(OnOffButtonTest, BreakingThrowsItAndAResetKeepsAnOwnersLock) {
    Build(kStartX + 60);
    button_->Breaking({});
    EXPECT_FALSE(button_->IsOn());
    // No frame has passed, so breaking puts the handle at its end without a slide.
    EXPECT_EQ(Slid(), -20.f);
    button_->SetEnable(false);
    button_->Resetting({});
    EXPECT_FALSE(button_->GetEnable());
}

using Side = BoxSwitch::State;

class BoxSwitchTest : public MechanismTest {
protected:
    /// The blocks' inner faces are at 1000 and 1120; the box starts in the left detector.
    static void Build(BoxSwitch* lever, float groundY) {
        lever->CreatePushableBox(Object({1005, groundY, 64, 64},
                                        {{"shape_name", "crate"}, {"sprite_filename", kFrame}}));
        lever->CreateLeftBoxBlock(Object({980, groundY, 20, 64}));
        lever->CreateRightBoxBlock(
            Object({1120, groundY, 20, 64}, {{"type", 20}, {"effect", kClick}}));
        Step(3);
    }

    /// Slides the box right until the condition holds.
    static bool SlideUntil(BoxSwitch* lever, const std::function<bool()>& condition) {
        // The speed is set anew in every check, so friction cannot stop the box. Its vertical
        // speed is kept, which lets it settle on the ground or a tilting plank.
        return StepUntil([&] {
            lever->GetBoxBody()->SetLinearVelocity(
                {1.f, lever->GetBoxBody()->GetLinearVelocity().y});
            return condition();
        });
    }
};

TEST_F(BoxSwitchTest, ReadsTheSideThatTheBoxIsNear) {
    auto* lever = Add<OnOffSwitch>();
    std::vector<Side> hits;
    lever->SetCollideCallback([&](Side side) { hits.push_back(side); });
    Build(lever, kFloorY);
    const auto boxX = [&] { return PixelPositionOf(lever->GetBoxBody()).x; };
    EXPECT_EQ(lever->GetOnState(), Side::kLeft);

    ASSERT_TRUE(SlideUntil(lever, [&] { return lever->GetOnState() == Side::kBetween; }));
    // The left detector ends 10 pixels from its block, and the right one begins 20 pixels from the
    // other, at 1100.
    EXPECT_NEAR(boxX() - 32, 1010, 3);
    ASSERT_TRUE(SlideUntil(lever, [&] { return lever->GetOnState() == Side::kRight; }));
    EXPECT_NEAR(boxX() + 32, 1100, 3);
    EXPECT_TRUE(hits.empty());  // the detector alone calls nothing
    ASSERT_TRUE(SlideUntil(lever, [] { return Audio3D::IsAudioPlaying(kClick); }));
    EXPECT_NEAR(boxX() + 32, 1120, 2);
    // Only touching the block itself calls back and clicks, and it does so once.
    EXPECT_EQ(hits, std::vector{Side::kRight});

    Step(10);
    lever->Resetting({});
    Step(3);
    EXPECT_NEAR(boxX(), 1037, 1);
    EXPECT_EQ(lever->GetOnState(), Side::kLeft);
}

TEST_F(BoxSwitchTest, ASeesawTiltsThreeDegreesUnderItsBox) {
    auto* seesaw = Add<OnOffSeesaw>();
    // The plank's top is at 484 + 16 = 500, the ground height on which Build then sets the box.
    seesaw->CreateBaseSeesaw(Object({996, 484, 128, 16}, {{"shape_name", "slab"}}));
    Build(seesaw, 500);
    StepSeconds(1.f);
    // With 2 degrees of tolerance the reading still has to keep its sign, so the two tilts cannot
    // be confused.
    EXPECT_NEAR(seesaw->GetPlank()->getRotation(), 3.f, 2.f);  // Box2D's angular slop
    EXPECT_EQ(seesaw->GetOnState(), Side::kLeft);

    ASSERT_TRUE(SlideUntil(seesaw, [] { return Audio3D::IsAudioPlaying(kClick); }));
    StepSeconds(1.f);
    EXPECT_NEAR(seesaw->GetPlank()->getRotation(), -3.f, 2.f);
    EXPECT_EQ(seesaw->GetOnState(), Side::kRight);
}

}  // namespace
}  // namespace umbrine
