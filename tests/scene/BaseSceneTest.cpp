/*
 * Plays short situations on a stage built from a map and checks the rules of play together:
 * surfaces, blocks, deaths, traps, sounds, the intro, input, saving and clean-up. A test that
 * needs special map objects adds them to map_ before Start, since the stage is built there, and
 * then moves time on with Step, StepSeconds or StepUntil while keys are held. Bodies made on a
 * running stage get their BodyRecord filled in before the next step, so that their first contact
 * already meets the right values. Results are read from the roles, the log, the audio engine and
 * global values such as g_deadCount.
 */
#include <gmock/gmock.h>

#include "app/Controller.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/MainCamera.h"
#include "scene/SpyTrap.h"
#include "scene/revive/Reviver.h"
#include "support/StageTest.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;
using ::testing::ElementsAre;

class BaseSceneTest : public StageTest {
protected:
    static MapObject ObjectAt(Rect rect, ValueMap keys = {}) {
        keys.insert({{"x", rect.minX()},
                     {"y", rect.minY()},
                     {"width", rect.size.width},
                     {"height", rect.size.height}});
        return keys;
    }

    SquareBox& box() const { return *stage().getChildByName<SquareBox>("SquareBox"); }
    // Waits up to three seconds for the boy to become inactive, so false means that he survived
    // them. A test presses a direction key first, as nothing here moves him.
    bool BoyDies() const {
        return StepUntil([&] { return !boy().IsActive(); }, 3.f);
    }
};

TEST_F(BaseSceneTest, AMapThatCannotBePlayedIsRefusedWithAReason) {
    // The loop overwrites map_, so the cases are built from this copy and each one lacks a single
    // thing. Where a layer is removed and added again, the layer exists but holds the wrong
    // object, which must give a different reason from a missing layer.
    const TestMap whole = map_;
    const std::pair<TestMap, const char*> cases[] = {
        {TestMap(whole).RemoveLayer("role"), "no layer \"role\""},
        {TestMap(whole).RemoveLayer("revive"), "no layer \"revive\""},
        {TestMap(whole).RemoveLayer("role").Add("role", "dog", {}), "no object named \"role\""},
        {TestMap(whole).RemoveLayer("revive").Add("revive", "area", {}), "no checkpoint"},
        {TestMap(whole).RemoveLayer("role").Add("role", "role", {}, {{"shape_name", "nonesuch"}}),
         "no shape \"nonesuch\""},
    };
    for (const auto& [map, reason] : cases) {
        map_ = map;
        EXPECT_EQ(Start(), nullptr) << reason;
        // No reason is part of another one, so the count of one holds even if the log keeps the
        // lines of earlier cases.
        EXPECT_EQ(Logged(reason), 1) << reason;
        EXPECT_EQ(BaseScene::Current(), nullptr);
    }
}

TEST_F(BaseSceneTest, MissingDecorationsAndCheckpointsDoNotStopPlay) {
    for (const char* layer : {"back_above", "front_below", "mask", "effect", "particle", "box"}) {
        map_.Add(layer, "nonesuch.png", OnFloor(2000));
    }
    // The map has no archive point 5. The stage has to log that once and start all the same, with
    // a boy who can walk.
    ASSERT_TRUE(Start({.checkpoint = 5}));
    EXPECT_EQ(Logged("no archive point 5"), 1);
    EXPECT_TRUE(WalkTo(kStartX + 100));
}

TEST_F(BaseSceneTest, ARoadTakesItsSurfaceFromItsKeys) {
    Start();
    // This road leaves out "fg", "ind" and "bt", so the checks on it also show what absent keys
    // mean: the dog aligns with the road and does not pass it. The second road sets these keys to
    // 0 and gets the opposite.
    b2Body* plain = stage().CreateRoad(ObjectAt(OnFloor(1000), {{"type", 2}, {"cc", 1}}));
    EXPECT_EQ(plain->GetFixtureList()->GetFriction(), 1.f);
    EXPECT_EQ(RecordOf(plain->GetFixtureList()).fixtureIdentify, FixtureIdentify::kRoad);
    EXPECT_TRUE(RecordOf(plain).climbAllowed && RecordOf(plain).dogAligns);
    EXPECT_FALSE(RecordOf(plain).dogPasses);

    b2Body* odd = stage().CreateRoad(
        ObjectAt(OnFloor(1200), {{"type", 1}, {"cc", 0}, {"fg", 0}, {"ind", 0}, {"bt", 0}}));
    EXPECT_EQ(odd->GetFixtureList()->GetFriction(), 0.5f);
    EXPECT_EQ(RecordOf(odd->GetFixtureList()).fixtureIdentify, FixtureIdentify::kSlipperyRoad);
    EXPECT_FALSE(RecordOf(odd).climbAllowed || RecordOf(odd).dogAligns);
    EXPECT_TRUE(RecordOf(odd).dogPasses);
    EXPECT_EQ(odd->GetType(), b2_kinematicBody);
}

TEST_F(BaseSceneTest, BlocksStopOnlyTheirOwnKind) {
    map_.Add("dog", "area", OnFloor(100, 400), {{"type", 1}});
    map_.Add("block", "", OnFloor(600, 64, 100));
    map_.Add("box", "", {600, kFloorY + 300, 64, 64});
    Start({.dog = true});

    ASSERT_TRUE(WalkTo(900));
    StepSeconds(2);
    // The block is 100 high and half the box is 32, so a box lying on the block has its centre 132
    // above the floor. The boy has already walked through the same block to 900.
    EXPECT_NEAR(box().getPositionY(), kFloorY + 132, 2);

    dog().setPosition(470, dog().getPositionY());
    for (int frame = 0; frame < 20; ++frame) {
        // The speed is set again before each step, so the dog keeps pushing against the block even
        // when a contact or his own movement has slowed him.
        dog().getB2Body()->SetLinearVelocity({5, 0});
        Step();
    }
    EXPECT_LT(dog().getPositionX(), 500);
}

TEST_F(BaseSceneTest, PassFlagsHoldForEveryStepOfAContact) {
    struct Case {
        UniquenessIdentify platform;
        void (*prepare)(BodyRecord& faller);
        bool passes;
    };
    // Each case pairs a platform with one change to the faller's record, or none. The cases
    // without a change pin down the defaults: roads and boxes stop a body, while dog blocks and
    // tread plates let it through.
    const Case cases[] = {
        {kRoad, [](BodyRecord&) {}, false},
        {kRoad, [](BodyRecord& r) { r.roadPasses = true; }, true},
        {kBox, [](BodyRecord&) {}, false},
        {kBox, [](BodyRecord& r) { r.boxPasses = true; }, true},
        {kDogBlock, [](BodyRecord&) {}, true},
        {kTreadPlate, [](BodyRecord&) {}, true},
        {kTreadPlate, [](BodyRecord& r) { r.treadPlatePasses = false; }, false},
    };
    Start();
    for (const Case& c : cases) {
        b2Body* platform = stage().CreateBoxBody({1000, 1000, 64, 64});
        // The kind and the flags are set before the first step, while the bodies are still 6
        // pixels apart: the platform's top is at 1064 and the faller's bottom at 1070.
        RecordOf(platform).identify = c.platform;
        b2Body* faller = stage().CreateBoxBody({1016, 1070, 32, 32}, {.type = b2_dynamicBody});
        c.prepare(RecordOf(faller));
        Step(25);
        // A faller that is stopped rests with its centre near 1080. Below 1000 it has left the
        // platform's lower edge behind, so a flag that held only for the first step of the contact
        // would show here. The difference of the two addresses is the index of the case.
        EXPECT_EQ(PixelPositionOf(faller).y < 1000, c.passes) << "case " << &c - cases;
        stage().DestroyBody(faller);
        // Both bodies go before the next case, which uses the same places again.
        stage().DestroyBody(platform);
    }
}

// Other bodies nearby decide whether Box2D reports the ledge or the trigger to his ray first.
TEST_F(BaseSceneTest, ATriggerLyingOnALedgeDoesNotKeepAFallingBoyFromGrabbingIt) {
    constexpr float kLedgeY = kFloorY + 400.f;
    map_.Add("bubble", "", {390, kLedgeY, 100, 2});
    for (int neighbours = 0; neighbours < 8; ++neighbours) {
        Start();
        stage().CreateRoad(ObjectAt({400, kLedgeY - 200, 300, 200}));
        for (int i = 0; i < neighbours; ++i) {
            // These triggers begin at 500, beyond the bubble's right end at 490, so they add
            // bodies to the world without lying on the corner that he grabs at 400.
            stage().CreateTriggerBody({500.f + 40 * i, kLedgeY - 100, 30, 30});
        }
        boy().setPosition(380, kLedgeY + 6);
        EXPECT_TRUE(StepUntil([&] { return boy().GetState().IsHanging(); }, 1.f))
            << neighbours << " neighbours";
    }
}

TEST_F(BaseSceneTest, ADeathAreaKillsTheBoyAndCountsTheDeath) {
    map_.Add("dead", "", OnFloor(400));
    Start();
    Hold(PadKey::kRight);
    ASSERT_TRUE(BoyDies());
    EXPECT_EQ(g_deadCount, 1);
}

TEST_F(BaseSceneTest, AKillingSurfaceKillsOnlyIfTheBoyPassesIt) {
    Start();
    b2Body* solid = stage().CreateBoxBody(OnFloor(400));
    // A solid body stops the boy at its edge, so he touches the killing surface for three seconds
    // without passing into it and has to live.
    RecordOf(solid).identify = kKillingSurface;
    Hold(PadKey::kRight);
    EXPECT_FALSE(BoyDies());
    Release(PadKey::kRight);
    Step(2);

    b2Body* blade = stage().CreateTriggerBody(OnFloor(200), kKillingSurface);
    // The kind of death is read from the surface's record and counted on its own under
    // kRunScraped, while the reason stays kKillingSurface.
    RecordOf(blade).deadType = RoleDeadType::kScraped;
    Hold(PadKey::kLeft);
    ASSERT_TRUE(BoyDies());
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kKillingSurface);
    EXPECT_EQ(GetAdditionalData(Additional::kRunScraped).asInt(), 1);
}

TEST_F(BaseSceneTest, TrapsHearOfAContactAfterTheRulesAndActOnItInTheSameFrame) {
    // Writes down the order in which the stage calls it. The two nested CacheFunction calls test
    // that work queued during a contact, and work queued by that work, both run before the trap's
    // Listening of the same frame.
    struct Trapdoor : SpyTrap {
        void BeginContact(b2Contact* contact) override {
            if (!IsContainBody(contact, plate)) return;
            calls.push_back(contact->IsEnabled() ? "begin" : "begin, passing");
            // Box2D is locked while it reports contacts and does not allow a body to be destroyed
            // then, so the plate's end has to wait in the queue.
            scene_->CacheFunction([this] {
                scene_->CacheFunction([this] { calls.push_back("queued by the queue"); });
                // Destroying the body ends its contact, so "end" is recorded before the inner
                // function, which is still waiting in the queue, adds its line.
                scene_->DestroyBody(plate);
            });
        }
        void EndContact(b2Contact* contact) override {
            if (IsContainBody(contact, plate)) calls.push_back("end");
        }
        void Listening(float) override {
            // Frames before the contact stay unrecorded. Otherwise the wait for a non-empty list
            // would end on the first frame, before the boy has reached the plate.
            if (!calls.empty()) calls.push_back("frame");
        }
        b2Body* plate = nullptr;
    };
    Trapdoor* trap = nullptr;
    Start({.traps = [&](TestStage& stage) {
        trap = stage.MakeTrap<Trapdoor>();
        trap->plate = stage.CreateTriggerBody(OnFloor(400));
        stage.addChild(trap);
        stage.RouteAllTo(trap);
    }});

    Hold(PadKey::kRight);
    ASSERT_TRUE(StepUntil([&] { return !trap->calls.empty(); }));
    // "Passing" shows that the stage had already disabled the contact with the trigger when the
    // trap heard of it.
    EXPECT_EQ(trap->calls.front(), "begin, passing");
    // Comparing just the last three entries leaves the number of "begin" entries open. StepUntil
    // stops at the frame of the contact, so these three belong to that frame.
    EXPECT_THAT(std::vector(trap->calls.end() - 3, trap->calls.end()),
                ElementsAre("end", "queued by the queue", "frame"));
}

TEST_F(BaseSceneTest, RoutesSkipClosedTrapsAndAStopTriggerEndsAllFrames) {
    map_.Add("unschedule", "", OnFloor(400));
    SpyTrap* trap = nullptr;
    Start({.traps = [&](TestStage& stage) {
        stage.addChild(trap = stage.MakeTrap<SpyTrap>());
        // The first route has no trap and must be skipped without harm. The second one calls the
        // trap only while it is disabled, so its frame count stays 0 until SetTrapEnable(false).
        stage.routes_.listening = {WhileEnabled(nullptr), WhileDisabled(trap)};
    }});
    EXPECT_EQ(trap->frames, 0);
    trap->SetTrapEnable(false);
    Step(3);
    EXPECT_EQ(trap->frames, 3);

    Hold(PadKey::kRight);
    StepSeconds(2);
    // By now the boy has had two seconds to run into the stop trigger at 400. The count taken here
    // must not grow in the following second.
    const int frames = trap->frames;
    StepSeconds(1);
    EXPECT_EQ(trap->frames, frames);
    EXPECT_LT(boy().getPositionX(), 400);
}

TEST_F(BaseSceneTest, ABoxIsHeardWhenItLandsFastEnough) {
    data_.Write("thud.ogg", ToneOgg(2));
    map_.Add("box", "", OnFloor(1000, 32, 32));
    Start();
    box().AddDropEffect("thud");
    // This body falls during the first dropAt and lands as a box for which no SquareBox exists, so
    // the landing must cope with finding none.
    RecordOf(stage().CreateBoxBody({1200, kFloorY + 200, 32, 32}, {.type = b2_dynamicBody}))
        .identify = kBox;  // a stone, with no box behind it
    const auto dropAt = [&](float speed) {
        box().setPosition(1016, kFloorY + 100);
        // Without gravity the box keeps the given speed down to the floor, so the landing speed is
        // exact.
        box().getB2Body()->SetGravityScale(0);
        box().getB2Body()->SetLinearVelocity({0, -speed});
        StepSeconds(1);
    };

    dropAt(8);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("thud"));
    dropAt(10);
    // A speed of 8 was silent, while 10 is heard at 10 / 15.7, or about 0.64 of full volume.
    EXPECT_NEAR(AudioEngine::volume(Audio3D::GetAudioId("thud")), 10 / 15.7f, 0.01f);
}

TEST_F(BaseSceneTest, AHeavyBoxIsHeardAtFullVolumeThoughItLandsSlowly) {
    data_.Write("thud.ogg", ToneOgg(2));
    map_.Add("box", "", OnFloor(1000, 128, 128));  // 32 kg
    Start();
    box().AddDropEffect("thud");
    const auto dropFrom = [&](float height) {
        // Half the box is 64 high, so `height` is the gap below it. With 32 pixels to the metre
        // and a gravity of 18, a gap of 8 gives the square root of 2 * 18 * 0.25, or 3 m/s, and a
        // gap of 40 gives about 6.7 m/s.
        box().setPosition(1064, kFloorY + 64 + height);
        StepSeconds(1);
    };

    dropFrom(8);  // 3 m/s
    EXPECT_FALSE(Audio3D::IsAudioPlaying("thud"));
    dropFrom(40);  // 6.7 m/s
    EXPECT_EQ(AudioEngine::volume(Audio3D::GetAudioId("thud")), 1.f);
}

TEST_F(BaseSceneTest, PlayStartsWhenTheIntroEnds) {
    GrantAchievementForLater(AchievementId::kEnteredTheTomb);
    Start({.skipIntro = false});
    EXPECT_FALSE(boy().IsActive() || stage().GetHud() || stage().GetKeyPad()->isVisible());
    // The clock must stand still during the intro. One second after play begins it reads about 1,
    // however long the intro took.
    EXPECT_EQ(g_curLostTime, 0.f);

    ASSERT_TRUE(StepUntil([&] { return boy().IsActive(); }, 120.f));
    EXPECT_TRUE(stage().GetHud() && stage().GetKeyPad()->isVisible());
    // The achievement was granted for later, and the start of play is what clears its pending
    // mark.
    EXPECT_FALSE(GetAchievementDataByID(AchievementId::kEnteredTheTomb)->pending);
    StepSeconds(1);
    EXPECT_NEAR(g_curLostTime, 1.f, 0.1f);
}

TEST_F(BaseSceneTest, OnlyTheChosenSchemeMovesTheBoy) {
    for (const bool gestures : {false, true}) {
        Controller::SetTouchHandlePlan(gestures);
        Start();
        EXPECT_EQ(stage().GetKeyPad()->isVisible(), !gestures);
        Drag({250, 400}, {400, 402}, 30);
        // Both schemes get the same drag. It has to move him by more than 20 pixels with gestures
        // on, and must not do so with the key pad.
        EXPECT_EQ(boy().getPositionX() > kStartX + 20, gestures);
    }
}

TEST_F(BaseSceneTest, OnlyARunFromTheFirstCheckpointIsTimedButAllPlayIsSaved) {
    map_.AddCheckpoint(2, OnFloor(1000), {1000, kFloorY});
    Start({.checkpoint = 2});
    StepSeconds(6);
    EXPECT_EQ(g_curLostTime, 0.f);
    // Six seconds were played but 5 are expected, because the total is saved at intervals and the
    // last second is not in it yet.
    EXPECT_NEAR(GetAdditionalData(Additional::kTotalPlayTime).asFloat(), 5.f, 0.1f);
}

TEST_F(BaseSceneTest, AnExpiredLoginBringsUpTheDialogInTheIntroAndInPlay) {
    for (const bool playing : {true, false}) {
        Start({.skipIntro = playing});
        SendMessage(message::kLoginExpired);
        EXPECT_TRUE(StepUntil(
            [&] { return stage().GetComponent("ConformTurnReLoginLayer_TopChild") != nullptr; }));
    }
}

TEST_F(BaseSceneTest, PlayAfterALogOutSpoilsNoAccount) {
    Controller::SetAccountName("ann");
    Start();
    StepSeconds(6);
    const Value saved = GetAdditionalData(Additional::kTotalPlayTime);
    SendMessage(message::kLoginExpired);
    // These six seconds are long enough for another save, so play after the log-out would show up
    // under one of the two accounts if it were written.
    StepSeconds(6);

    Controller::SetAccountName("bob");
    EXPECT_FALSE(HasRunToContinue());
    Controller::SetAccountName("ann");
    EXPECT_NEAR(g_totalGameTime, saved.asFloat(), 0.001f);
}

TEST_F(BaseSceneTest, TheStageLeavesNothingBehind) {
    Start({.dog = true});
    director().replaceScene(make<Scene>());
    // The director changes scenes as it steps, so the old stage is gone only after these frames.
    Step(2);
    EXPECT_FALSE(BaseScene::Current() || g_GamingCamera || g_CameraForUI || g_curMidSceneData);
    EXPECT_EQ(g_curStage, kNoStage);
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kNone);
    // With the stage gone nobody may answer this message. A listener left behind would raise
    // g_deadCount.
    SendMessage(message::kAddDeadTimes);
    EXPECT_EQ(g_deadCount, 0);
}

TEST_F(BaseSceneTest, ATrapsArmatureIsTheCommonEffectAndAnyFlipMirrorsItSideways) {
    Start();
    Armature* dust =
        stage().MakeTrap<SpyTrap>()->CreateAnimation(ObjectAt({0, 0, 20, 40}, {{"flipY", true}}));
    ASSERT_TRUE(dust);
    EXPECT_EQ(Vec2(dust->getScaleX(), dust->getScaleY()), Vec2(-1, 1));
    // The area is 20 by 40 with its corner at the origin, so (10, 20) is its centre.
    EXPECT_EQ(dust->getPosition(), Vec2(10, 20));
    EXPECT_FALSE(dust->isVisible());
}

}  // namespace
}  // namespace umbrine
