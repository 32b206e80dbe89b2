/*
 * Kills the boy by a death area, a direct call to Dead, a rolling stone and a heavy block, then
 * checks what took him, what was counted and how he comes back. A test lays out its map first,
 * calls Start, and then steps the stage until the death or the revive shows in his state. Where a
 * test loops over cases it calls NewMap for each, which also ends the stage of the case before.
 * Blocks are thrown after Start, because their place is measured from where he stands.
 */
#include <optional>

#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "roles/BoyTest.h"
#include "roles/DogHuang.h"

namespace umbrine {
namespace {

class BoyDeathTest : public BoyTest {
protected:
    static int Count(Additional deaths) { return GetAdditionalData(deaths).asInt(); }

    /// A weightless block that flies at him from the right, at so many metres a second.
    b2Body* Throw(float speed, float density) {
        // The near side of the block starts 30 points right of his x and its underside 40 above
        // the floor. Without gravity it holds that height, so it meets him and not the floor.
        b2Body* block = stage().CreateBoxBody(
            {x() + 30, kFloorY + 40, 32, 32},
            {.type = b2_dynamicBody, .density = density, .gravityScale = 0.f});
        block->SetLinearVelocity({-speed, 0.f});
        return block;
    }
};

TEST_F(BoyDeathTest, ADeathAreaKillsHimAndTheDogOnceAndTheReviveRestoresBoth) {
    // The floor ends at 600, so an area at 500 takes him before he could fall off the edge.
    map_.Add("dead", "", OnFloor(500));
    Start({.dog = true});
    ASSERT_TRUE(HoldUntil(PadKey::kRight, [&] { return IsDead(); }));
    // A second death is refused while he is dead, even when forced, and the first reason stays.
    // The count of 1 below would also show it if this call had been taken as another death.
    EXPECT_FALSE(boy().Dead(RoleDeadReason::kBlast, true));
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kDeathArea);
    EXPECT_EQ(movement(), "deadDrop");
    EXPECT_FALSE(dog().GetLife());

    ASSERT_TRUE(StepUntil([&] { return !IsDead(); }));
    EXPECT_EQ(g_deadCount, 1);
    EXPECT_NEAR(x(), kStartX, 1);
    EXPECT_EQ(movement(), "stand");
    EXPECT_TRUE(dog().GetLife());
    // Shows that the keys act on him again after the revive. The goal of 400 stops short of the
    // area at 500, which is still there.
    EXPECT_TRUE(WalkTo(400));
}

// Only a death of a counted kind raises the run's deaths, which the medals of a clean replay read.
TEST_F(BoyDeathTest, ADeathAreaCountsTheKindOfDeathThatTheMapGivesIt) {
    struct Case {
        std::optional<RoleDeadType> kind;
        Additional counter;
    };
    for (const Case c : {Case{std::nullopt, Additional::kRunLostFooting},
                         {RoleDeadType::kLostFooting, Additional::kRunLostFooting},
                         {RoleDeadType::kDrowned, Additional::kRunDrowned}}) {
        NewMap();
        ValueMap keys;
        // For the empty case the key is left out of the map altogether, rather than set to kNone.
        // He still dies there, but no counter moves and the last type reads kNone.
        if (c.kind) keys["deadType"] = static_cast<int>(*c.kind);
        map_.Add("dead", "", OnFloor(500), keys);
        Start();
        ASSERT_TRUE(HoldUntil(PadKey::kRight, [&] { return IsDead(); }));
        Release(PadKey::kRight);
        // Becomes 0 or 1. The third case expects one death in the run although the second has just
        // counted one, so the counters have to begin at zero with each new stage.
        const int counted = c.kind.has_value();
        EXPECT_EQ(Count(c.counter), counted);
        EXPECT_EQ(Count(Additional::kRunDeaths), counted);
        EXPECT_EQ(boy().GetLastDeadType(), c.kind.value_or(RoleDeadType::kNone));
    }
}

TEST_F(BoyDeathTest, RevivesInAChapterWithoutCallAreas) {
    Start({.stage = 7});
    // With no call areas the pointer is null, and the revive has to cope with that.
    ASSERT_EQ(boy().GetCallDogArea(), nullptr);
    EXPECT_TRUE(DieAndRevive());
    EXPECT_TRUE(WalkTo(400));
}

TEST_F(BoyDeathTest, ADeathWaitsUntilHeIsActive) {
    Start({.skipIntro = false});
    // Dead accepts the death at once and returns true, but the fall does not start. He keeps
    // standing for five steps, and the first step after the chapter's content goes down plays it.
    EXPECT_TRUE(boy().Dead(RoleDeadReason::kBlast, false));
    Step(5);
    EXPECT_EQ(movement(), "stand");
    stage().ChapterContentDisplayDown();
    Step();
    EXPECT_EQ(movement(), "deadDrop");
}

TEST_F(BoyDeathTest, OnlyForceKillsDuringAClimbButADeathAreaAtItsEndDoes) {
    for (const bool force : {true, false}) {
        NewMap();
        AddFloor(kEdge, kFar, 120);
        // The upper floor lies 120 above the lower one and this area spans 130 to 190, so he
        // touches it when the climb brings him up there, not while he stands at the wall.
        map_.Add("dead", "", {kEdge, kFloorY + 130, 100, 60});
        Start();
        // The wall stops him before his centre reaches the edge, so this run ends by its time
        // limit, with him pressed against the wall and ready to climb.
        RunTo(kEdge);
        Press(PadKey::kUp);
        EXPECT_EQ(boy().Dead(RoleDeadReason::kBlast, force), force);
        ASSERT_TRUE(StepUntil([&] { return movement() == "deadDrop"; }));
        // Without force the blast is refused and the climb goes on until the area takes him. The
        // reason is then kHazard, which also shows that the refused blast was not kept for later.
        EXPECT_EQ(boy().GetDeadReason(), force ? RoleDeadReason::kBlast : RoleDeadReason::kHazard);
        // Whichever death it was, no joint may be left in the world once he drops.
        EXPECT_EQ(stage().GetWorld()->GetJointCount(), 0);
    }
}

TEST_F(BoyDeathTest, OnlyAFastRollingStoneKillsAndCountsAsCrushing) {
    // One speed on each side of the limit of 10: at 9.5 he lives and nothing is counted, at 10.5
    // he dies and the counter reads 1.
    for (const float speed : {9.5f, 10.5f}) {
        NewMap();
        Start();
        b2Body* stone = Throw(speed, 1.f);
        RecordOf(stone).deadType = RoleDeadType::kCrushed;
        // The kind of death is kept on the body, the mark of a rolling stone on its fixture. Both
        // are set before the first step, so they are there when the contact comes.
        RecordOf(stone->GetFixtureList()).fixtureIdentify = FixtureIdentify::kRollingStone;
        Step(10);
        EXPECT_EQ(IsDead(), speed > 10);
        EXPECT_EQ(Count(Additional::kRunCrushed), speed > 10);
        EXPECT_EQ(boy().GetLastDeadType(),
                  speed > 10 ? RoleDeadType::kCrushed : RoleDeadType::kNone);
    }
}

TEST_F(BoyDeathTest, AHeavyBlowCrushesHimUnlessTheBodyIsForgiving) {
    // At 14 m/s the impulse is about 2.5 * 14 = 35 and he lives; at 17 it is about 42.5 and he
    // dies, so the limit lies between the two. A tolerance of 8 is enough to bear 42.5, and a body
    // that may not crush spares him at the same speed with no tolerance at all.
    struct Case {
        float speed;
        bool mayCrush;
        float tolerance;
        bool dies;
    };
    // Against so heavy a block the impulse is about his 2.5 kg times its speed.
    for (const Case c : {Case{14, true, 0, false},
                         {17, true, 0, true},
                         {17, true, 8, false},
                         {17, false, 0, false}}) {
        NewMap();
        Start();
        b2Body* block = Throw(c.speed, 500.f);
        RecordOf(block).mayCrush = c.mayCrush;
        RecordOf(block).crushTolerance = c.tolerance;
        Step(3);
        EXPECT_EQ(IsDead(), c.dies) << c.speed << " m/s, tolerance " << c.tolerance;
        if (c.dies) {
            // An ordinary collision would pass some of the block's momentum to him. The narrow
            // margin of 0.02 makes even a small loss of speed show.
            EXPECT_NEAR(block->GetLinearVelocity().x, -c.speed, 0.02f)
                << "the blow must not slow it";
        }
    }
}

}  // namespace
}  // namespace umbrine
