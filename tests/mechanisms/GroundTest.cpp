/*
 * Tests ground that gives way or sags under the boy. The RupturePile tests put him on a road of
 * stones and follow the collapse by watching bodies turn dynamic, including a reset half way, a
 * pile that only raises dust and a forced break. The ChainBridge tests check how planks get their
 * frames and that the hanging bridge bears his weight.
 */
#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/ChainBridge.h"
#include "mechanisms/MechanismTest.h"
#include "mechanisms/RupturePile.h"

namespace umbrine {
namespace {

class RupturePileTest : public MechanismTest {
protected:
    static constexpr float kRoadY = 600.f;

    // Lays the stones 40 apart along a road 200 wide, so five fit: the last spans 1160 to 1192.
    // The boy's body is added as a trigger only after Configure, and the pile is not yet enabled
    // before that.
    void Build(int stones) {
        std::vector<MapObject> objects{Object({1000, kRoadY - 32, 200, 32}, {{"name", "road"}}),
                                       Object({1100, kRoadY, 0, 0}, {{"name", "_dust"}})};
        for (int i = 0; i < stones; ++i) {
            objects.push_back(
                Object({1000.f + 40 * i, kRoadY - 32, 32, 32},
                       {{"name", "stone"}, {"shape_name", "pebble"}, {"rotation", 20}}));
        }
        pile_ = Add<RupturePile>();
        pile_->Configure({"pile", objects});
        pile_->SetEffectName(kClick);
        EXPECT_FALSE(pile_->IsEnable());
        pile_->AddTrigger(boy().getB2Body());
    }

    // Puts the body's centre half its height above the road, so that the boy's feet are on its
    // surface.
    void StepOn() const { Move(boy().getB2Body(), {1100, kRoadY + BoyRole::kHalfHeight}); }
    // A piece counts as dropped once its body is dynamic, however far it has actually fallen.
    int Dropped() const {
        return std::ranges::count_if(pile_->GetPieces(), [](const NPhysicsSprite* piece) {
            return piece->getB2Body()->GetType() == b2_dynamicBody;
        });
    }
    bool RoadFalls() const { return pile_->GetRoad()->GetType() == b2_dynamicBody; }

    RupturePile* pile_ = nullptr;
};

TEST_F(RupturePileTest, DropsItsPiecesInTurnAndTheRoadHalfWayThrough) {
    Build(5);
    StepOn();
    EXPECT_FALSE(pile_->IsEnable());
    EXPECT_TRUE(Audio3D::IsAudioPlaying(kClick));
    // Shifts the checks a few frames from the moment of stepping on; from there each 0.2 seconds
    // brings one more drop.
    Step(4);
    for (int dropped = 0; dropped <= 5; ++dropped, StepSeconds(0.2f)) {
        EXPECT_EQ(Dropped(), dropped);
        // The road goes with the middle stone, half the count rounded up: the third of 5 here, the
        // second of 4 in the next test.
        EXPECT_EQ(RoadFalls(), dropped >= 3);
    }
    EXPECT_LT(boy().getPositionY(), kRoadY);
}

TEST_F(RupturePileTest, AResetInMidCollapseRestoresAFloorThatStays) {
    Build(4);
    StepOn();
    ASSERT_TRUE(StepUntil([&] { return RoadFalls(); }));
    EXPECT_EQ(Dropped(), 2);
    // The boy has to leave before the reset, or he would be standing where the road comes back and
    // could set it off again.
    Move(boy().getB2Body(), {kStartX, kFloorY + BoyRole::kHalfHeight});

    pile_->Resetting({});
    // The two stones still to drop would need about 0.4 seconds, so a collapse that went on after
    // the reset would show up here.
    StepSeconds(1.f);
    EXPECT_TRUE(pile_->IsEnable());
    EXPECT_EQ(Dropped(), 0);
    EXPECT_FALSE(RoadFalls());
    EXPECT_EQ(PixelPositionOf(pile_->GetRoad()).y, kRoadY);
    EXPECT_NEAR(pile_->GetPieces().front()->getRotation(), 20.f, 0.01f);
}

TEST_F(RupturePileTest, OnlyRaisesDustUntilItIsArmed) {
    Build(2);
    // With the action set, stepping on raises the dust but does not use the pile up: it stays
    // enabled.
    pile_->setAction(true);
    StepOn();
    EXPECT_TRUE(pile_->IsEnable());
    auto* dust = dynamic_cast<Armature*>(pile_->getChildren().front().get());
    ASSERT_TRUE(dust);
    EXPECT_TRUE(dust->isVisible());
    EXPECT_EQ(dust->animation().currentMovement(), "hc");

    pile_->setAction(false);
    // Resetting takes back the setAction(false) above as well as hiding the dust.
    pile_->Resetting({});
    EXPECT_TRUE(pile_->getAction());
    EXPECT_FALSE(dust->isVisible());
}

TEST_F(RupturePileTest, BreakingDropsEverythingAtOnceInSilence) {
    Build(4);
    pile_->Breaking({});
    // A single step is enough for all the stones and the road, with nobody having stepped on the
    // pile.
    Step();
    EXPECT_EQ(Dropped(), 4);
    EXPECT_TRUE(RoadFalls());
    EXPECT_FALSE(Audio3D::IsAudioPlaying(kClick));
}

using ChainBridgeTest = MechanismTest;

TEST_F(ChainBridgeTest, HangsByBothEndsAndCarriesTheBoy) {
    auto* bridge = Add<ChainBridge>();
    bridge->Configure(
        Object({1000, 600, 40, 10}, {{"type", 5}, {"sprite0", kFrame}, {"sprite2", "Rlight.png"}}));
    const std::vector<NPhysicsSprite*>& planks = bridge->GetPlanks();
    // Five planks give six entries, because the last plank is listed twice.
    ASSERT_EQ(planks.size(), 6u);
    EXPECT_EQ(planks[5], planks[4]);
    // A named frame carries on until the next one: sprite0 covers planks 0 and 1, sprite2 covers
    // planks 2 to 4.
    EXPECT_EQ(planks[0]->getSpriteFrame(), planks[1]->getSpriteFrame());
    EXPECT_NE(planks[1]->getSpriteFrame(), planks[2]->getSpriteFrame());
    EXPECT_EQ(planks[2]->getSpriteFrame(), planks[4]->getSpriteFrame());

    PlaceBoy(1100, 610);
    StepSeconds(2.f);
    // After two seconds he would be well below this height if the bridge had not held him.
    EXPECT_GT(boy().getPositionY(), 620);
    EXPECT_LT(planks[2]->getPositionY(), planks[0]->getPositionY());
    // Planks are 40 wide from x = 1000, so the end centres are 1000 + 20 = 1020 and 1000 + 4 * 40
    // + 20 = 1180; they may shift by 2 under load.
    EXPECT_NEAR(planks[0]->getPositionX(), 1020, 2);
    EXPECT_NEAR(planks[4]->getPositionX(), 1180, 2);
}

TEST_F(ChainBridgeTest, PlanksBeforeTheFirstNamedFrameTakeThatFrame) {
    auto* bridge = Add<ChainBridge>();
    // Only sprite1 is named, so plank 0 has no earlier frame to carry on and takes the one from
    // plank 1.
    bridge->Configure(Object({1000, 600, 40, 10}, {{"type", 3}, {"sprite1", "Rlight.png"}}));
    const std::vector<NPhysicsSprite*>& planks = bridge->GetPlanks();
    ASSERT_EQ(planks.size(), 4u);
    for (const NPhysicsSprite* plank : planks) {
        ASSERT_NE(plank->getSpriteFrame(), nullptr);
        EXPECT_EQ(plank->getSpriteFrame(), planks[1]->getSpriteFrame());
    }
}

}  // namespace
}  // namespace umbrine
