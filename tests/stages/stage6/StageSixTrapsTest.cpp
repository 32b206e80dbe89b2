#include <algorithm>
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "foundation/save/AdditionalData.h"
#include "scene/StageLayers.h"
#include "stages/stage6/S6ActiveFog.h"
#include "stages/stage6/S6Blow_Right.h"
#include "stages/stage6/S6Lamps.h"
#include "stages/stage6/S6Laser.h"
#include "stages/stage6/S6ShakeStone.h"
#include "stages/stage6/S6Test.h"
#include "stages/stage6/TransparentBridge_left.h"

namespace umbrine {
namespace {

// Fog and stones --------------------------------------------------------------------------------

TEST_F(StageSixTrapsTest, TheMistNeverPassesItsBrightestAndStartsEachCycleAtHome) {
    Add("left_botton_fog_5", {1000.f, 600.f, 200.f, 100.f});
    Add("another_fog", {1000.f, 600.f, 200.f, 100.f});
    SpriteFrameCache::getInstance()->addAtlas("scene/6fog.plist");  // from the chapter's list
    auto& trap = StartWith<S6ActiveFog>();
    const Sprite* fog = trap.GetFog(8);
    ASSERT_NE(fog, nullptr);
    const Vec2 home = trap.GetHome(8);
    EXPECT_EQ(home, Vec2(1100.f, 650.f));
    int brightest = 0;
    for (int frame = 0; frame < 79 * 30; ++frame) {
        Step();
        brightest = std::max(brightest, fog->getOpacity());
    }
    EXPECT_EQ(brightest, 120);
    trap.Resetting({});
    StepSeconds(1.1f);
    EXPECT_NEAR(fog->getPositionX(), home.x, 10.f) << "a new cycle has begun";
    EXPECT_LT(fog->getOpacity(), 20);
    EXPECT_EQ(trap.GetFog(0), nullptr);
}

TEST_F(StageSixTrapsTest, StonesRestForFiveSecondsAfterARevive) {
    for (int n = 0; n < 4; ++n) {
        Add("stone" + std::to_string(n), {1000.f + 100.f * n, 600.f, 40.f, 40.f},
            {{"scale_X", 1},
             {"scale_Y", 1},
             {"shake_time", 1},
             {"shake_strength_x", 3},
             {"shake_strength_y", 2},
             {"step", 0.05f}});
    }
    auto& trap = StartWith<S6ShakeStone>();
    // Getting the boy onto his feet took a moment: count five seconds from a revive.
    trap.Resetting({});
    StepSeconds(1.2f);  // for a shake that began meanwhile
    std::vector<Vec2> before;
    for (size_t n = 0; n < trap.GetStoneCount(); ++n)
        before.push_back(trap.GetStone(n)->getPosition());
    const auto moved = [&] {
        int count = 0;
        for (size_t n = 0; n < trap.GetStoneCount(); ++n) {
            if (trap.GetStone(n)->getPosition() != before[n]) ++count;
        }
        return count;
    };
    StepSeconds(3.6f);
    EXPECT_EQ(moved(), 0);
    StepSeconds(0.5f);
    EXPECT_GT(moved(), 0);
}

// The chapter's scene ----------------------------------------------------------------------------

// Each trap stands in the scene before it builds itself, so that what it lays out by its own layer
// lies where it should.
TEST_F(StageSixTrapsTest, TheTrapsAreInTheSceneBeforeTheyBuildThemselves) {
    ASSERT_TRUE(StartChapter(6, 1));
    const auto& bridge = TrapNamed<TransparentBridge_left>("TransparentBridge_left");
    ASSERT_FALSE(bridge.GetDusts().empty());
    for (const Armature* dust : bridge.GetDusts()) {
        EXPECT_EQ(dust->getLocalZOrder(), stage_z::kTrap - 1) << "just behind the bridge's layer";
    }

    // The loose stones of the roof, in the layer of the traps, come after the laser room.
    const auto& room = TrapNamed<S6Laser>("S6Laser");
    ASSERT_FALSE(room.GetFallStones().empty());
    const auto& children = scene().getChildren();
    const auto at = [&](const Node* node) {
        return std::find_if(children.begin(), children.end(),
                            [&](const Ref<Node>& child) { return child.get() == node; }) -
               children.begin();
    };
    const Node* stone = nullptr;
    for (const Ref<Node>& child : children) {
        const auto* sprite = dynamic_cast<const NPhysicsSprite*>(child.get());
        if (sprite && sprite->getB2Body() == room.GetFallStones().front()) stone = sprite;
    }
    ASSERT_NE(stone, nullptr);
    EXPECT_GT(at(stone), at(&room));
    EXPECT_LT(at(stone), at(&TrapNamed("m_pS6ActiveFog")));
}

// The jets room's hidden lamp starts red, as it is shown when the first plate is covered; a green
// one would turn red at the first end of contact anywhere in the stage, with a blower's sound.
TEST_F(StageSixTrapsTest, TheJetsRoomsHiddenLampStartsRed) {
    ASSERT_TRUE(StartChapter(6, 1));
    const auto& room = TrapNamed<S6Blow_Right>("S6Blow_Right");
    ASSERT_NE(room.GetLeftLamp(), nullptr);
    EXPECT_FALSE(room.GetLeftLamp()->isVisible());
    EXPECT_FALSE(s6lamp::IsGreen(room.GetLeftLamp()));
}

// A fall from the unlit bridge is what the dark crossing's medal forbids: the chasms say so.
TEST_F(StageSixTrapsTest, AFallIntoAChasmCountsAsLosingHisFooting) {
    ASSERT_TRUE(StartChapter(6, 1));
    const b2Body* chasm = nullptr;
    for (const b2Body* body = scene().GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (!chasm && RecordOf(body).identify == UniquenessIdentify::kDeathArea) chasm = body;
    }
    ASSERT_NE(chasm, nullptr);
    const Vec2 bottom = ToPixels(chasm->GetPosition());
    PlaceBoy(bottom.x, bottom.y + 150.f);
    ASSERT_TRUE(StepUntil([&] { return boy().GetLastDeadType() != RoleDeadType::kNone; }, 3.f));
    EXPECT_EQ(boy().GetLastDeadType(), RoleDeadType::kLostFooting);
    EXPECT_EQ(GetAdditionalData(Additional::kRunLostFooting).asInt(), 1);
}

}  // namespace
}  // namespace umbrine
