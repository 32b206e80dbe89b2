/*
 * Checks how a stage presents itself: the camera that follows the boy, its rectangles and its
 * shake, the masks that hide places, and the darkness around him. Map objects are added before
 * Start, then the boy is moved, frames are stepped, and positions, scales and opacities are read
 * back.
 */
#include "scene/MainCamera.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

class StageViewTest : public StageTest {
protected:
    MainCamera& camera() const { return *stage().GetMainCamera(); }

    void AddMask(const char* name, float x, bool oneWay) {
        map_.Add("mask", "", {x, kFloorY + BoyRole::kHalfHeight, 0, 0},
                 {{"res", "bz01.png"},
                  {"name_spc", name},
                  {"scaleX", 200},
                  {"scaleY", 200},
                  {"opacity", 255},
                  {"min_opacity", 30},
                  {"fx_distance", 200},
                  {"is_disposable", oneWay}});
    }
};

TEST_F(StageViewTest, TheCameraClosesAFixedShareOfTheWayEachFrame) {
    Start();
    camera().RealSetCameraPosition(boy().getPosition() + Vec2(1000, 0));
    Step(2);
    // Each frame closes 3.5% of the gap, so two frames leave 0.965 * 0.965 of 1000 pixels, about
    // 931.
    EXPECT_NEAR(camera().getPosition2D().x - kStartX, 1000 * 0.965f * 0.965f, 0.5f);
    EXPECT_EQ(camera().getScaleFactor(), 1.f);
}

TEST_F(StageViewTest, ACameraRectangleShiftsLimitsAndZooms) {
    // A rectangle of another type must have no effect, or its zoom of 100 would spoil the scale
    // expected below.
    map_.Add("camera", "", OnFloor(0, 1000), {{"type", "ignored"}, {"zoom", 100}});
    map_.Add("camera", "", OnFloor(0, 1000),
             {{"type", "camera_detect"},
              {"offset_y", -100},
              {"min_x", 500},
              {"max_x", 700},
              {"zoom", 2 * director().getEyeDistance()}});
    Start();
    StepSeconds(10);
    // min_x holds the camera at 500 though the boy is further left, and an offset_y of -100 puts
    // it 100 pixels above him.
    EXPECT_LT(camera().getPosition2D().distance({500, boy().getPositionY() + 100}), 1.f);
    EXPECT_NEAR(camera().getScaleFactor(), 2.f, 0.01f);

    PlaceBoy(900);
    StepSeconds(10);
    EXPECT_NEAR(camera().getPosition2D().x, 700, 1.f);
}

TEST_F(StageViewTest, AShakeLastsSixtyOneFramesFromTheLastRequest) {
    Start();
    // Without the stage's own update, the shake is the only thing left to move the camera.
    stage().unscheduleUpdate();
    StepSeconds(2);
    camera().CameraShake();
    Step(30);
    camera().CameraShake();

    int shaken = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const Vec2 before = camera().getPosition2D();
        Step();
        shaken += camera().getPosition2D() != before;
    }
    // The second request starts the count again; had it been ignored, only 31 frames would remain.
    EXPECT_EQ(shaken, 61);
}

TEST_F(StageViewTest, MasksFadeAsTheBoyNearsAndOnlyOrdinaryOnesReturn) {
    AddMask("Door", 600, false);
    AddMask("Secret", 600, true);
    Start();
    const auto opacitiesWithBoyAt = [&](float x) {
        PlaceBoy(x);
        return std::pair(stage().GetComponent("maskDoor")->getOpacity(),
                         stage().GetComponent("maskSecret")->getOpacity());
    };
    EXPECT_EQ(opacitiesWithBoyAt(300), std::pair(255, 255));
    // He is 100 of the 200 pixels away, so half of 255 is left. At 590 the share would be 12, and
    // min_opacity holds it at 30.
    EXPECT_EQ(opacitiesWithBoyAt(500), std::pair(127, 127));
    EXPECT_EQ(opacitiesWithBoyAt(590), std::pair(30, 30));
    EXPECT_EQ(opacitiesWithBoyAt(500), std::pair(127, 30));
    EXPECT_EQ(opacitiesWithBoyAt(300), std::pair(255, 30));
}

TEST_F(StageViewTest, TheDarknessKeepsFadingTowardTheLastZoneEntered) {
    map_.Add("aperture", "", OnFloor(0, 500), {{"op", 255}, {"xs", 2}, {"ys", 1}});
    map_.Add("aperture", "", OnFloor(600, 100), {{"op", 0}, {"xs", 1}, {"ys", 1}});
    Start();
    const Node& darkness = *stage().GetComponent("RoleLightingMask");
    StepSeconds(2.5f);
    EXPECT_EQ(darkness.getOpacity(), 255);
    EXPECT_NEAR(darkness.getScaleX(), 1.3f, 0.01f);

    PlaceBoy(650);
    PlaceBoy(1000);
    // Only 650 lies in the second zone, yet the fade toward 0 goes on after he has left it, here
    // by 100 steps of opacity.
    EXPECT_NEAR(darkness.getOpacity(), 155, 1);
    EXPECT_EQ(darkness.getPosition(), boy().getPosition());
}

}  // namespace
}  // namespace umbrine
