#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/ChainBridge.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/SquareBox.h"
#include "scene/MainCamera.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage8/S8ArrowTreasure.h"
#include "stages/stage8/S8Duckweed.h"
#include "stages/stage8/S8EatPeopleFogLaser.h"
#include "stages/stage8/S8FInThePast.h"
#include "stages/stage8/S8FirstRoom.h"
#include "stages/stage8/S8RotationStone.h"
#include "stages/stage8/S8SecondWaterPump.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

constexpr const char* kShape = "long_stone";  // 130 x 72
constexpr const char* kFrame = "Glight.png";

/// One trap of the last chapter, made of the objects that a test adds, on a bare floor.
class StageEightTrapsTest : public StageTest {
protected:
    void Add(const std::string& layer, const std::string& name, Rect rect, ValueMap keys = {}) {
        map_.Add(layer, name, rect, std::move(keys));
    }

    /// Builds the trap from its layer and gives it every call.
    template <class Trap>
    Trap& StartWith(const std::string& layer, bool routed = true) {
        Trap* made = nullptr;
        const auto addTrap = [&](TestStage& stage) {
            made = stage.AddTrap<Trap>(layer, layer, 58);
            if (routed) stage.RouteAllTo(made);
            if constexpr (std::is_same_v<Trap, S8EatPeopleFogLaser>) {
                made->LinkRectForFogTriggerFromTilemap(stage.FindGroup("black_fog_opraotion"));
            }
        };
        EXPECT_TRUE(Start({.stage = 8, .traps = addTrap}));
        EXPECT_TRUE(made);
        return *made;
    }

    /// Drives a box along the floor until its centre has passed `x`.
    static void Shove(const SquareBox& box, float x) {
        const float way = x > box.getPositionX() ? 1.f : -1.f;
        StepUntil([&] {
            box.getB2Body()->SetLinearVelocity({3.f * way, 0.f});
            return way * (box.getPositionX() - x) > 0.f;
        });
        StopBody(box.getB2Body());
        StepSeconds(0.5f);
    }

    /// Counts the hints asked for from now on, by number.
    std::vector<int>& CountHints() {
        MessageDispatchManager::getInstance()->registEventDispatch(
            message::kShowHint, [this](Message hint) { hints_.push_back(hint.number()); });
        return hints_;
    }

    static void GiveFragments(int upTo) {
        for (int id = 1; id <= upTo; ++id) WriterTreasureIsGetTureByID(id);
    }

    std::vector<int> hints_;
};

// The fog.

class FogTest : public StageEightTrapsTest {
protected:
    static constexpr float kSensorX = 3000.f;
    static constexpr Vec2 kDownStart{1000.f, 2000.f};

    void AddFog() {
        Add("S8EatPeopleFogLaser", "left_fog_begain", OnFloor(kSensorX, 40.f));
        Add("S8EatPeopleFogLaser", "fog_down_init_pos", Rect::around(kDownStart, {10.f, 10.f}));
    }

    void AddTrigger(Rect rect, float speed, bool active = false) {
        Add("black_fog_opraotion", "", rect, {{"speed", speed}, {"isActive", active}});
    }

    /// Waits beside the start for the camera, which the fog comes in by.
    void ComeToTheStart() const {
        PlaceBoy(kSensorX - 100.f);
        StepSeconds(4.f);
    }

    /// Touches the start, and runs off to the far left.
    void StartChase() const {
        ComeToTheStart();
        PlaceBoy(kSensorX + 20.f);
        PlaceBoy(200.f);
    }
};

TEST_F(FogTest, TheRumbleIsFullCloseToAFrontAndSilentFromAThousandPixels) {
    for (auto [squared, volume] :
         {std::pair{10'000.f, 1.f}, {250'000.f, 0.75f}, {1'000'000.f, 0.f}, {1'720'000.f, 0.f}}) {
        EXPECT_FLOAT_EQ(S8EatPeopleFogLaser::RumbleVolume(squared), volume) << squared;
    }
}

TEST_F(FogTest, TheRumbleSwellsAsTheFrontComesOnAndAResetSilencesIt) {
    AddFog();
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    ComeToTheStart();
    PlaceBoy(kSensorX + 20.f);
    const int rumble = Audio3D::GetAudioId(S8EatPeopleFogLaser::kRumble);
    ASSERT_EQ(AudioEngine::state(rumble), AudioEngine::State::kPlaying);
    EXPECT_EQ(AudioEngine::volume(rumble), 0.f);  // it comes in over a thousand pixels away

    // Some 600 px away: 1 - 600² / 10⁶.
    ASSERT_TRUE(StepUntil(
        [&] { return fog.GetLeftFront()->getPositionX() - boy().getPositionX() < 600.f; }));
    EXPECT_NEAR(AudioEngine::volume(rumble), 0.64f, 0.05f);

    fog.Resetting({});
    EXPECT_NE(AudioEngine::state(rumble), AudioEngine::State::kPlaying);
}

TEST_F(FogTest, AFrontComesInFromTheRightAndEatsABoyWhoStandsStill) {
    AddFog();
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    const Sprite& front = *fog.GetLeftFront();
    EXPECT_FALSE(front.isVisible());

    ComeToTheStart();
    const Vec2 camera = scene().GetMainCamera()->getPosition2D();
    PlaceBoy(kSensorX + 20.f);
    ASSERT_TRUE(front.isVisible());
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);
    // It has come half a second's way since it appeared.
    EXPECT_NEAR(front.getPositionX() + 50.f, camera.x + 1.2f * g_VisibleSize.width, 30.f);
    EXPECT_FLOAT_EQ(front.getBoundingBox().size.width, g_VisibleSize.width);

    // It kills 0.57 widths ahead of its centre, about six seconds away at 100 a second.
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 10.f));
    EXPECT_NEAR(front.getPositionX() - boy().getPositionX(), 0.57f * g_VisibleSize.width, 10.f);
}

TEST_F(FogTest, TriggersSpeedItTurnItDownTheShaftAndEndTheChase) {
    AddFog();
    AddTrigger({3500.f, 0.f, 10.f, 1000.f}, 300.f);
    AddTrigger({2500.f, 0.f, 10.f, 1000.f}, 0.f);
    AddTrigger({kDownStart.x, 1000.f, 10.f, 10.f}, 0.f);  // below the left front's band
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();

    ASSERT_TRUE(StepUntil([&] { return fog.GetSpeed() == 300.f; }));
    ASSERT_TRUE(StepUntil([&] { return fog.IsDownDriven(); }));
    EXPECT_FALSE(fog.IsLeftDriven());
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);
    EXPECT_EQ(fog.GetDownFront()->getPosition(), kDownStart);
    EXPECT_TRUE(fog.GetDownFront()->isVisible());

    const float turnedAt = fog.GetLeftFront()->getPositionX();
    ASSERT_TRUE(StepUntil([&] { return g_TrapVector[TrapFlag::kFogEscaped]; }));
    EXPECT_NEAR(fog.GetLeftFront()->getPositionX(), turnedAt - 0.6f * g_VisibleSize.width, 20.f);
    EXPECT_FALSE(fog.IsDownDriven());
    EXPECT_NEAR(fog.GetDownFront()->getPositionY(), 1010.f + 510.f, 10.f);
    EXPECT_TRUE(boy().IsActive());

    fog.Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kFogEscaped]);
    EXPECT_FALSE(fog.GetLeftFront()->isVisible() || fog.GetDownFront()->isVisible());
    EXPECT_FALSE(fog.IsStarted());
}

TEST_F(FogTest, AParkedFrontStillKills) {
    AddFog();
    AddTrigger({2500.f, 0.f, 10.f, 1000.f}, 0.f);
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();
    ASSERT_TRUE(StepUntil([&] { return fog.IsDownDriven(); }, 30.f));
    StepSeconds(2.5f);

    PlaceBoy(fog.GetLeftFront()->getPositionX());
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(FogTest, ATriggerAlreadyReachedInTheMapWaitsForTheFirstReset) {
    AddFog();
    AddTrigger({4000.f, 0.f, 10.f, 1000.f}, 50.f, /*active=*/true);
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();
    StepSeconds(2.f);
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);

    // Touching the start again changes nothing until a reset.
    const float x = fog.GetLeftFront()->getPositionX();
    PlaceBoy(kSensorX + 20.f);
    PlaceBoy(200.f);
    EXPECT_LT(fog.GetLeftFront()->getPositionX(), x);

    fog.Resetting({});
    StartChase();
    ASSERT_TRUE(StepUntil([&] { return fog.GetSpeed() == 50.f; }));
}

// The black-hole room.

class FirstRoomTest : public StageEightTrapsTest {
protected:
    static constexpr float kPad3X = 2400.f;
    static constexpr Vec2 kDestination{3500.f, kFloorY + 50.f};

    void AddRoom() {
        const std::string layer = "S8FirstRoom";
        const ValueMap box = {{"sprite_filename", kFrame}};
        Add(layer, "left_box", {500.f, kFloorY + 1.f, 100.f, 100.f}, box);
        Add(layer, "trigger_1", {900.f, kFloorY, 100.f, 20.f});
        Add(layer, "right_box", {1300.f, kFloorY + 1.f, 100.f, 100.f}, box);
        Add(layer, "trigger_2", {1700.f, kFloorY, 100.f, 20.f});
        Add(layer, "trigger_3", {kPad3X, kFloorY, 100.f, 20.f});
        for (int n = 1; n <= S8FirstRoom::kPlatformCount; ++n) {
            Add(layer, "m_pKinematic_" + std::to_string(n), {200.f * n, 900.f, 130.f, 72.f},
                {{"shape_name", kShape}, {"type", 0}, {"speed", 2.f}, {"skewOne", 1.f}});
        }
        Add(layer, "player_pos", Rect::around(kDestination, {40.f, 100.f}));
        Add(layer, "black_hole_pos", {kPad3X, kFloorY + 200.f, 10.f, 10.f});
        Add(layer, "green_left", {900.f, 700.f, 20.f, 20.f}, {{"sprite_filename", kFrame}});
        Add(layer, "green_right", {1700.f, 700.f, 20.f, 20.f}, {{"sprite_filename", kFrame}});
    }

    void PlaceBoth(const S8FirstRoom& room) const {
        Shove(*room.GetLeftBox(), 950.f);
        Shove(*room.GetRightBox(), 1750.f);
    }

    static float Rise(const KinematicStepIn& platform) {
        return platform.GetBody()->GetPosition().y - RecordOf(platform.GetBody()).resetPosition.y;
    }
};

TEST_F(FirstRoomTest, ThePlatformsMoveOnceAndTheWholeComesOnlyWithEveryFragmentBeforehand) {
    AddRoom();
    GiveFragments(kLastFragmentId - 1);
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");

    Shove(*room.GetLeftBox(), 950.f);
    EXPECT_TRUE(room.IsLeftBoxPlaced());
    EXPECT_TRUE(room.IsPlatformsReady());
    Shove(*room.GetRightBox(), 1750.f);
    EXPECT_FALSE(room.IsPlatformsReady());
    StepSeconds(1.f);
    for (int n = 1; n <= S8FirstRoom::kPlatformCount; ++n) {
        EXPECT_NEAR(Rise(*room.GetPlatform(n)), 1.f, 0.1f) << n;
    }
    EXPECT_FALSE(GetTreasureDataByID_Is_Got(kWholeTreasureId));

    // The last fragment comes too late for this time.
    GiveFragments(kLastFragmentId);
    Shove(*room.GetRightBox(), 1500.f);
    EXPECT_FALSE(room.IsRightBoxPlaced());
    EXPECT_NEAR(Rise(*room.GetPlatform(1)), 1.f, 0.1f);  // they stay
    Shove(*room.GetRightBox(), 1750.f);
    EXPECT_FALSE(GetTreasureDataByID_Is_Got(kWholeTreasureId));

    room.Resetting({});
    StepSeconds(0.5f);
    EXPECT_EQ(Rise(*room.GetPlatform(1)), 0.f);
    PlaceBoth(room);
    EXPECT_TRUE(GetTreasureDataByID_Is_Got(kWholeTreasureId));
}

TEST_F(FirstRoomTest, TheThirdPadAsksForTheWholeAndWithItCarriesTheBoyOffOnce) {
    AddRoom();
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");
    std::vector<int>& hints = CountHints();
    PlaceBoy(kPad3X + 50.f);
    EXPECT_TRUE(hints.empty());  // the boxes are not on their pads

    PlaceBoth(room);
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), static_cast<int>(HintId::kFragmentsMissing));
    EXPECT_FALSE(GetAdditionalData(Additional::kBlackHoleAppeared).asBool());

    WriterTreasureIsGetTureByID(kWholeTreasureId);
    hints.clear();
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    // One hint, though each of his fixtures touches the pad.
    EXPECT_EQ(hints, std::vector<int>{static_cast<int>(HintId::kBlackHoleOpens)});
    EXPECT_TRUE(GetAdditionalData(Additional::kBlackHoleAppeared).asBool());
    EXPECT_FALSE(boy().IsControl());

    ASSERT_TRUE(StepUntil([&] { return !boy().isVisible(); }));
    ASSERT_TRUE(StepUntil([&] { return boy().isVisible(); }));
    EXPECT_NEAR(boy().getPositionX(), kDestination.x, 2.f);
    EXPECT_LT(boy().getScaleX(), 0.f);
    EXPECT_FALSE(boy().IsControl());
    ASSERT_TRUE(StepUntil([&] { return boy().IsControl(); }, 1.5f));
    EXPECT_FALSE(room.IsBlackHolePending());
}

TEST_F(FirstRoomTest, TheBlackHoleSwellsFromAThirtiethAndAReviveShrinksItBack) {
    AddRoom();
    WriterTreasureIsGetTureByID(kWholeTreasureId);
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");
    const ParticleSettings file = ParticleSystem::create("particles/blakHole.plist")->settings();
    ASSERT_GT(file.radialAcceleration.variance, 0.f);
    const ParticleSettings& hole = room.GetBlackHole()->settings();
    const auto expectShrunk = [&] {
        EXPECT_FALSE(room.GetBlackHole()->isEmitting());
        EXPECT_FLOAT_EQ(hole.startSize.value, file.startSize.value * 0.033333f);
        EXPECT_FLOAT_EQ(hole.radialAcceleration.variance,
                        file.radialAcceleration.variance * 0.33333f);
    };
    expectShrunk();

    PlaceBoth(room);
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    StepSeconds(3.f);
    EXPECT_TRUE(room.GetBlackHole()->isEmitting());
    // Three seconds at 0.7 of the way a second take it most of the way to one and a half times.
    EXPECT_GT(hole.startSize.value, file.startSize.value);
    EXPECT_LT(hole.startSize.value, file.startSize.value * 1.5f);
    const float spin = hole.radialAcceleration.variance / file.radialAcceleration.variance;
    EXPECT_GT(spin, 1.f);
    EXPECT_FLOAT_EQ(hole.tangentialAcceleration.value, spin * file.tangentialAcceleration.value);

    ASSERT_TRUE(StepUntil([&] { return !room.GetBlackHole()->isEmitting(); }));
    const float closedAt = hole.startSize.value;
    StepSeconds(1.f);
    EXPECT_EQ(hole.startSize.value, closedAt);  // it grows no more once it has closed
    room.Resetting({});
    expectShrunk();
}

// The arrows.

class ArrowTest : public StageEightTrapsTest {
protected:
    static constexpr float kZoneX = 1000.f;

    /// Arrows that fly 500 px to the left, at the boy's height or over his head.
    void AddArrows(int count, float height) {
        for (int i = 0; i < count; ++i) {
            Add("S8ArrowTreasure", "arrow", Rect::around({kZoneX + 400.f, height}, {130.f, 72.f}),
                {{"shape_name", kShape}, {"type", 2}, {"speed", 20.f}, {"skewing", 500.f / 32}});
        }
        Add("S8ArrowTreasure", "trigger", OnFloor(kZoneX, 60.f));
    }

    void StepIn() const {
        PlaceBoy(kZoneX - 200.f);
        PlaceBoy(kZoneX + 30.f);
    }
};

TEST_F(ArrowTest, EachStepIntoTheZoneLoosesTheNextArrowAndTheLastEndsTheTrap) {
    AddArrows(2, 900.f);
    auto& trap = StartWith<S8ArrowTreasure>("S8ArrowTreasure");
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 0);
    EXPECT_TRUE(trap.IsFlying());
    StepSeconds(2.f);  // he stays: nothing more
    EXPECT_EQ(trap.GetArrowIndex(), 0);
    EXPECT_FALSE(trap.IsFlying());

    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 1);
    StepSeconds(2.f);
    EXPECT_TRUE(trap.IsFinished());
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 1);

    trap.Resetting({});
    EXPECT_EQ(trap.GetArrowIndex(), -1);
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 0);
}

TEST_F(ArrowTest, OnlyTheArrowInFlightKills) {
    AddArrows(1, kFloorY + 50.f);
    auto& trap = StartWith<S8ArrowTreasure>("S8ArrowTreasure");
    PlaceBoy(kZoneX + 400.f);  // on the arrow that has not flown
    EXPECT_TRUE(boy().IsActive());

    StepIn();
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 2.f));
    StepSeconds(1.f);
    EXPECT_EQ(GetAdditionalData(RunDeathsBy(RoleDeadType::kShot)).asInt(), 1);
    EXPECT_TRUE(trap.IsFinished());
}

// The duckweed pool.

TEST_F(StageEightTrapsTest, TheFourthAndSixthPlankEntriesAreRottenWhateverTheBridgeIsLong) {
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {}}, {3, {2}}, {5, {3, 4}}, {6, {3, 5}}, {8, {3, 5}}};
    for (size_t i = 0; i < cases.size(); ++i) {
        Add("S8Duckweed", "third", {400.f + 900.f * i, kFloorY + 100.f, 80.f, 16.f},
            {{"type", cases[i].first}, {"sprite0", kFrame}});
    }
    Add("S8Duckweed", "water3", {200.f, kFloorY, 100.f, 50.f});
    const auto& pool = StartWith<S8Duckweed>("S8Duckweed");

    const auto bridges = ChildrenOf<ChainBridge>(pool);
    ASSERT_EQ(bridges.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<NPhysicsSprite*> planks = bridges[i]->GetPlanks();
        planks.pop_back();  // listed twice
        std::vector<int> rotten;
        for (int plank = 0; plank < std::ssize(planks); ++plank) {
            if (RecordOf(planks[plank]->getB2Body()).boyPasses) rotten.push_back(plank);
            EXPECT_TRUE(RecordOf(planks[plank]->getB2Body()).reactsToWater);
        }
        EXPECT_EQ(rotten, cases[i].second) << cases[i].first << " planks";
    }
}

TEST_F(StageEightTrapsTest, TheBoyFallsThroughARottenPlankAndDrownsOnlyInADeathArea) {
    // Six planks of 80 px over water, hung 100 px above a death area.
    constexpr float kBridgeX = 1000.f;
    constexpr float kBridgeY = kFloorY + 300.f;
    Add("S8Duckweed", "third", {kBridgeX, kBridgeY, 80.f, 16.f},
        {{"type", 6}, {"sprite0", kFrame}});
    Add("S8Duckweed", "water3", {kBridgeX, kFloorY, 480.f, 200.f});
    Add("S8Duckweed", "dead", {kBridgeX + 240.f, kFloorY, 240.f, 100.f});
    StartWith<S8Duckweed>("S8Duckweed");
    const auto plank = [&](int n) { return kBridgeX + 80.f * n + 40.f; };

    PlaceBoy(plank(2), kBridgeY + 16.f);
    StepSeconds(1.f);
    EXPECT_GT(boy().getPositionY(), kBridgeY);  // a sound plank holds him

    PlaceBoy(plank(1), kFloorY + 120.f);  // in the water, beside the death area
    StepSeconds(1.f);
    EXPECT_TRUE(boy().IsActive());

    PlaceBoy(plank(3), kBridgeY + 16.f);
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 3.f));
    StepSeconds(1.f);
    EXPECT_EQ(GetAdditionalData(RunDeathsBy(RoleDeadType::kDrowned)).asInt(), 1);
}

// The second pump.

TEST_F(StageEightTrapsTest, ThePumpRunsFromTheStartStopsAtAResetAndAskOnlyItsFirstPlatform) {
    const std::string layer = "S8SecondWaterPump";
    for (const std::string side : {"left", "right"}) {
        const float x = side == "left" ? 600.f : 1600.f;
        Add(layer, side + "Seesaw", Rect::around({x, kFloorY + 40.f}, {130.f, 72.f}),
            {{"shape_name", kShape}});
        Add(layer, side + "SeesawBox", Rect::around({x, kFloorY + 160.f}, {130.f, 72.f}),
            {{"shape_name", kShape}});
        Add(layer, side + "SeesawBLBlock", {x - 200.f, kFloorY + 80.f, 10.f, 100.f});
        Add(layer, side + "SeesawBRBlock", {x + 200.f, kFloorY + 80.f, 10.f, 100.f});
    }
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        Add(layer, "platform" + std::to_string(n), {500.f * n, 900.f, 130.f, 72.f},
            {{"shape_name", kShape}, {"type", 0}, {"speed", 1.f}, {"skewing", 3.f}});
    }
    auto& pump = StartWith<S8SecondWaterPump>(layer);
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        EXPECT_TRUE(pump.GetPlatform(n)->IsActivity()) << n;
    }

    pump.Resetting({});
    StepSeconds(1.f);
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        EXPECT_FALSE(pump.GetPlatform(n)->IsActivity()) << n;
        EXPECT_EQ(pump.GetPlatform(n)->GetBody()->GetPosition(),
                  RecordOf(pump.GetPlatform(n)->GetBody()).resetPosition);
    }
    pump.Breaking({});
    EXPECT_TRUE(pump.IsSolved());
    EXPECT_TRUE(pump.GetPlatform(4)->IsActivity());

    pump.GetPlatform(2)->Resetting({});
    pump.Breaking({});
    EXPECT_FALSE(pump.GetPlatform(2)->IsActivity());
}

// The flashbacks.

class PastTest : public StageEightTrapsTest {
protected:
    static constexpr float kZoneX = 1000.f;
    static constexpr float kOpeningX = 2000.f;

    void AddMemories() {
        const std::string layer = "S8FInThePast";
        const ValueMap memory = {{"animation_name", "effect1"}, {"play_name", "hc"}};
        Add(layer, "Animation_First_Start", {300.f, 700.f, 10.f, 10.f}, memory);  // no zone yet
        Add(layer, "trigger", OnFloor(kZoneX, 60.f));
        Add(layer, "Animation_First_Start", {1200.f, 700.f, 10.f, 10.f}, memory);
        Add(layer, "Animation_First_Start", {1400.f, 700.f, 10.f, 10.f}, memory);
        Add(layer, "trigger_animation", OnFloor(kOpeningX, 60.f));
        Add(layer, "dog_first_animation_Armature", {2300.f, 400.f, 10.f, 10.f}, memory);
        Add(layer, "boy_first_animation_Armature", {2200.f, 400.f, 10.f, 10.f}, memory);
    }

    void Enter(float x) const {
        PlaceBoy(x - 200.f);
        PlaceBoy(x + 30.f);
    }
};

TEST_F(PastTest, AMemoryPlaysOnceInALifeWithTheOthersOfItsZone) {
    AddMemories();
    auto& past = StartWith<S8FInThePast>("S8FInThePast");
    ASSERT_EQ(past.GetFlashbackCount(), 3);
    Enter(kZoneX);
    EXPECT_FALSE(past.GetIsPlayedForTriggerMap(0));
    EXPECT_TRUE(past.GetIsPlayedForTriggerMap(1) && past.GetIsPlayedForTriggerMap(2));
    EXPECT_TRUE(past.GetFlashback(1)->isVisible());
    ASSERT_TRUE(StepUntil([&] { return !past.GetFlashback(2)->isVisible(); }));

    Enter(kZoneX);
    EXPECT_FALSE(past.GetFlashback(2)->isVisible());
    past.Resetting({});
    EXPECT_FALSE(past.GetIsPlayedForTriggerMap(1));
    Enter(kZoneX);
    EXPECT_TRUE(past.GetFlashback(2)->isVisible());
}

TEST_F(PastTest, TheBoyAndDogOfThePastWalkOffTogetherOnlyOnTheFirstEntry) {
    AddMemories();
    auto& past = StartWith<S8FInThePast>("S8FInThePast");
    Enter(kOpeningX);
    EXPECT_TRUE(past.IsOpeningPlayed());
    StepSeconds(S8FInThePast::kWalkSeconds + 0.5f);
    const Vec2 end{2205.f + S8FInThePast::kWalkWidths * g_VisibleSize.width, 405.f};
    EXPECT_EQ(past.GetBoyFigure()->getPosition(), end);
    EXPECT_EQ(past.GetDogFigure()->getPosition(), end);
}

TEST_F(PastTest, AResetBeforeAnyContactLeavesTheMemoriesWaiting) {
    AddMemories();
    auto& past = StartWith<S8FInThePast>("S8FInThePast", /*routed=*/false);
    past.Resetting({});
    for (int i = 0; i < past.GetFlashbackCount(); ++i) {
        EXPECT_FALSE(past.GetIsPlayedForTriggerMap(i));
        EXPECT_FALSE(past.GetFlashback(i)->isVisible());
    }
}

// The rotation stone.

TEST_F(StageEightTrapsTest, TheColumnTurnsUnstepppedAndAReviveStandsTheBoxBackUp) {
    Add("S8RotationStone", "column_1", Rect::around({1400.f, 800.f}, {130.f, 72.f}),
        {{"shape_name", kShape}, {"Action_Type", 6}, {"angleSpeed", 1.f}, {"isActive", true}});
    Add("S8RotationStone", "_box", Rect::around({800.f, kFloorY + 37.f}, {130.f, 72.f}),
        {{"shape_name", kShape}, {"sprite_filename", kFrame}});
    auto& stone = StartWith<S8RotationStone>("S8RotationStone", /*routed=*/false);
    StepSeconds(1.f);
    EXPECT_GT(stone.GetColumn()->GetBody()->GetAngle(), 0.5f);

    b2Body* box = stone.GetBox()->getB2Body();
    const b2Vec2 start = RecordOf(box).resetPosition;
    box->SetTransform(start + b2Vec2(5.f, 1.f), 1.2f);
    StepSeconds(1.f);
    stone.Resetting({});
    EXPECT_EQ(box->GetPosition(), start);
    EXPECT_EQ(box->GetAngle(), 0.f);
    EXPECT_TRUE(box->IsAwake());
}

}  // namespace
}  // namespace umbrine
