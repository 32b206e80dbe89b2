/*
 * Presses a floor plate with crates, the boy, the dog and a message, and checks when it sinks,
 * sounds and rises. Only bodies registered by AddingTrigger count, and the plate stays down while
 * one of them is on it. Build makes the plate and a registered crate beside it, and the tests move
 * bodies on and off and read the pressed flag and the depth.
 */
#include "mechanisms/TreadBoard.h"

#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/MechanismTest.h"
#include "roles/DogHuang.h"

namespace umbrine {
namespace {

/// A plate that is its own owner.
struct Plate : TreadBoard {
    void BeginContact(b2Contact* contact) override { TreadBoard::BeginContact(contact, true); }
    void EndContact(b2Contact* contact) override { TreadBoard::EndContact(contact, true); }
};

class TreadBoardTest : public MechanismTest {
protected:
    static constexpr float kPlateX = 2000.f;
    // The crate's underside is 42 - 32 = 10 pixels above the floor here, low enough to meet the
    // plate. kOffPlate is well beyond the plate's right end at kPlateX + 64.
    static constexpr Vec2 kOnPlate{kPlateX + 30, kFloorY + 42};
    static constexpr Vec2 kOffPlate{kPlateX + 400, kFloorY + 33};

    void Build(TreadBoard::Type type) {
        plate_ = Add<Plate>();
        plate_->Configure(
            Object(Rect::around({kPlateX, kFloorY}, {128, 40}), {{"type", static_cast<int>(type)},
                                                                 {"shape_name", "slab"},
                                                                 {"tread_move", 0.2f},
                                                                 {"tread_speed", 1},
                                                                 {"tread_musicD", kClick},
                                                                 {"tread_musicU", kHum}}));
        crate_ = DropCrate(kOffPlate);
        plate_->AddingTrigger(crate_);
    }

    // In pixels, 0 when the plate is up. The full "tread_move" of 0.2 metres is 6.4 pixels.
    float Depth() const { return kFloorY - PixelPositionOf(plate_->GetTreadBody()).y; }

    Plate* plate_ = nullptr;
    b2Body* crate_ = nullptr;
};

TEST_F(TreadBoardTest, RisesOnlyWhenTheLastTriggerBodyHasLeft) {
    Build(TreadBoard::Type::kRises);
    plate_->AddingTrigger(boy().getB2Body());
    Move(crate_, kOnPlate);
    EXPECT_TRUE(Audio3D::IsAudioPlaying(kClick));
    StepSeconds(1.f);
    EXPECT_NEAR(Depth(), 6.4f, 1.2f);

    PlaceBoy(kPlateX - 40, kFloorY + 4);
    // The second body finds the plate already down, so the click must not start again.
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kClick));
    Move(crate_, kOffPlate);
    EXPECT_TRUE(plate_->IsPressed());

    // This takes the boy past the plate's left end at kPlateX - 64. He was the last trigger on it,
    // so only now may it rise.
    ASSERT_TRUE(WalkTo(kPlateX - 90));
    EXPECT_FALSE(plate_->IsPressed());
    EXPECT_TRUE(Audio3D::IsAudioPlaying(kHum));
    StepSeconds(0.5f);
    EXPECT_EQ(Depth(), 0.f);
}

TEST_F(TreadBoardTest, OtherBodiesPassThroughIt) {
    Build(TreadBoard::Type::kRises);
    const b2Body* stranger = DropCrate(kOnPlate);
    PlaceBoy(kPlateX - 40, kFloorY + 10);
    EXPECT_FALSE(plate_->IsPressed());
    // A crate that lies on the floor has its centre at 32, so the plate did not hold this one up.
    EXPECT_NEAR(PixelPositionOf(stranger).y, kFloorY + 32, 1.f);
    EXPECT_NEAR(boy().getPositionY(), kFloorY + BoyRole::kHalfHeight, 1.f);
}

TEST_F(TreadBoardTest, OneThatStaysDownOrIsBrokenRisesOnlyByAReset) {
    for (const auto type : {TreadBoard::Type::kStaysDown, TreadBoard::Type::kRises}) {
        Build(type);
        // Breaking comes before the press: the plate can still go down but no longer rises when
        // the crate leaves.
        if (type == TreadBoard::Type::kRises) plate_->Breaking({});
        Move(crate_, kOnPlate);
        Move(crate_, kOffPlate);
        StepSeconds(1.f);
        EXPECT_TRUE(plate_->IsPressed());
        EXPECT_GT(Depth(), 6.f);

        plate_->Resetting({});
        EXPECT_FALSE(plate_->IsPressed());
        EXPECT_EQ(Depth(), 0.f);
    }
}

TEST_F(TreadBoardTest, TheDogPressesItInSilenceOffScreen) {
    Build(TreadBoard::Type::kRises);
    plate_->AddingTrigger(dog().getB2Body());
    Move(dog().getB2Body(), {kPlateX, kFloorY + 27});
    EXPECT_TRUE(plate_->IsPressed());
    // A crate clicks in the first test with the boy equally far off, so the silence here belongs
    // to the dog.
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kClick));
}

TEST_F(TreadBoardTest, AMessageThatNamesSensorAndTriggerPressesIt) {
    Build(TreadBoard::Type::kRises);
    // The order counts: the sensor first, then the body that presses. The boy is not registered
    // here, so naming him does nothing, while the crate works without touching the plate.
    std::vector<b2Body*> bodies{plate_->GetCheckerBody(), boy().getB2Body()};
    SendMessage(message::kTreadBoard, &bodies);
    EXPECT_FALSE(plate_->IsPressed());
    bodies.back() = crate_;
    SendMessage(message::kTreadBoard, &bodies);
    EXPECT_TRUE(plate_->IsPressed());
}

}  // namespace
}  // namespace umbrine
