/*
 * Checks the battery parts of the seventh chapter on a plain stage, from a single lamp up to the
 * switch that a battery is pushed through. The helpers build one part each from map objects with
 * round coordinates, so that a test can work out where a contact should begin or end. Batteries
 * are then slid along the floor as Box2D bodies, and the tests compare the place where a sensor
 * answers with that sum. A battery is 90 pixels wide and 100 high, so its left edge is its middle
 * less 45.
 */
#include "engine/render/SpriteFrame.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7GrooveLamp.h"
#include "stages/stage7/S7Test.h"

namespace umbrine {
namespace {

using Lamp = S7BatteryLamp;
using Side = BoxSwitch::State;

// Compares with the cache's own entry for the name, so a sprite passes by holding that frame and
// not by looking like it.
bool Shows(const Sprite& sprite, const std::string& frame) {
    return sprite.getSpriteFrame() == SpriteFrameCache::getInstance()->get(frame);
}

class BatteryTest : public S7Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// A switch with its blocks' inner faces at 1000 and 1200; the battery starts at the left one.
    OnOffBattery* AddSwitch(ValueMap leftKeys = {}) {
        auto* lever = AddToPlainStage<OnOffBattery>();
        // This is the state that a reset brings back later, although the battery starts inside the
        // left sensor and reads kLeft after the steps below.
        lever->SetOnState(Side::kBetween);
        lever->CreatePushableBox(BatteryObject(1001));
        lever->CreateLeftBoxBlock(Object({980, kFloorY, 20, 100}, std::move(leftKeys)));
        lever->CreateRightBoxBlock(Object({1200, kFloorY, 20, 100}, {{"type", 20}}));
        Step(3);
        return lever;
    }

    /// A charging place whose sensors lie at 1400-1420 and 1460-1480.
    S7BatteryChecker* AddChecker() {
        // The checker finds its pair by "l" or "r" before the name it is given. "lother" is there
        // to be passed over when it is configured for "place".
        const ObjectGroup group("place", {Object({1400, kFloorY, 20, 40}, {{"name", "lplace"}}),
                                          Object({1460, kFloorY, 20, 40}, {{"name", "rplace"}}),
                                          Object({1600, kFloorY, 20, 40}, {{"name", "lother"}})});
        auto* checker = AddToPlainStage<S7BatteryChecker>();
        checker->Configure(group, "place");
        return checker;
    }

    S7Battery* AddLooseBattery(float x, ValueMap lamps = {}) {
        const MapObject object = BatteryObject(x, std::move(lamps));
        b2Body* body = stage().CreateShapeBody(object.center(), "battery", b2_dynamicBody);
        S7Battery* battery = S7Battery::CreateOnBody(stage(), object, body);
        stage().addChild(battery);
        return battery;
    }
};

TEST_F(BatteryTest, ALampShowsItsStateAndIsNeverLeftHiddenByABlink) {
    Lamp* lamp = Lamp::create();
    stage().addChild(lamp);
    EXPECT_EQ(lamp->GetPowerState(), Lamp::kPowered);
    EXPECT_EQ(lamp->getSpriteFrame(), nullptr);

    // A new lamp says it is powered but has no picture; a frame appears with the first
    // SetPowerState, even if the state is the same.
    for (const auto& [state, frame] : {std::pair{Lamp::kEmpty, "Elight.png"},
                                       {Lamp::kPowered, "Glight.png"},
                                       {Lamp::kRed, "Rlight.png"}}) {
        lamp->SetPowerState(state);
        EXPECT_TRUE(Shows(*lamp, frame)) << state;
    }

    lamp->SetPowerState(Lamp::kCharging);
    EXPECT_TRUE(Shows(*lamp, "Glight.png"));
    const bool seenHidden = StepUntil([&] { return !lamp->isVisible(); }, 2.5f);
    EXPECT_TRUE(seenHidden);  // it blinks after two seconds
    // The change comes at the very moment the blink has hidden the lamp, the case in which it
    // could stay invisible.
    lamp->SetPowerState(Lamp::kEmpty);
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_TRUE(Shows(*lamp, "Elight.png"));
    Step(90);
    EXPECT_TRUE(lamp->isVisible());  // and blinks no more

    // A number outside the known states is kept as it is, and the lamp shows the empty picture.
    lamp->SetPowerState(7);
    EXPECT_EQ(lamp->GetPowerState(), 7);
    EXPECT_TRUE(Shows(*lamp, "Elight.png"));
}

TEST_F(BatteryTest, ABatteryReadsItsLampsFromItsObjectAndCountsThePoweredOnes) {
    // The map's 2 reads as powered and 3 as red, while a missing key leaves the lamp empty. Red
    // does not count, so the quantity is 2 here.
    S7Battery* battery = AddLooseBattery(600, {{"UState", 2}, {"DState", 2}, {"RState", 3}});
    EXPECT_EQ(battery->GetPowerState(S7Battery::kTop), Lamp::kPowered);
    EXPECT_EQ(battery->GetPowerState(S7Battery::kLeft), Lamp::kEmpty);  // no "LState"
    EXPECT_EQ(battery->GetPowerState(S7Battery::kRight), Lamp::kRed);
    EXPECT_EQ(battery->GetLamp(4), nullptr);
    EXPECT_EQ(battery->GetLamp(-1), nullptr);
    EXPECT_EQ(battery->GetPowerQuantity(), 2);

    // The sides are found by where the lamps sit, not by the order they were made in.
    const Vec2 middle = battery->getContentSize().center();
    EXPECT_EQ(battery->GetLamp(S7Battery::kTop)->getPosition(), middle + Vec2(0, 42));
    EXPECT_EQ(battery->GetLamp(S7Battery::kBottom)->getPosition(), middle - Vec2(0, 42));
    EXPECT_EQ(battery->GetLamp(S7Battery::kLeft)->getPosition(), middle - Vec2(38, 0));
    EXPECT_EQ(battery->GetLamp(S7Battery::kRight)->getPosition(), middle + Vec2(38, 0));

    battery->SetPowerState(Lamp::kPowered, S7Battery::kLeft);
    battery->SetPowerState(Lamp::kPowered, S7Battery::kRight);
    EXPECT_EQ(battery->GetPowerQuantity(), 4);
    battery->SetPowerState(Lamp::kRed, S7Battery::kBottom);
    EXPECT_EQ(battery->GetPowerQuantity(), 3);
}

TEST_F(BatteryTest, TheChargeSoundLoopsOnlyWhileTheBatteryCharges) {
    S7Battery* silent = AddLooseBattery(600);
    // Without a charge effect the lamps still go to charging, just with no sound.
    silent->SetPowerState(Lamp::kCharging);
    EXPECT_FALSE(Plays(kChargeSound));
    EXPECT_EQ(silent->GetLamp(S7Battery::kTop)->GetPowerState(), Lamp::kCharging);

    S7Battery* battery = AddLooseBattery(800);
    battery->SetChargeEffect(kChargeSound);
    battery->SetPowerState(Lamp::kCharging);
    Step(30);
    EXPECT_TRUE(Plays(kChargeSound));
    battery->SetPowerState(Lamp::kPowered);
    EXPECT_FALSE(Plays(kChargeSound));
    // One charging lamp is enough to start the loop, and it ends when that lamp leaves the state.
    battery->SetPowerState(Lamp::kCharging, S7Battery::kBottom);
    EXPECT_TRUE(Plays(kChargeSound));
    battery->SetPowerState(Lamp::kEmpty, S7Battery::kBottom);
    EXPECT_FALSE(Plays(kChargeSound));
}

TEST_F(BatteryTest, ACheckerReportsOnlyWhatStandsOnBothSensors) {
    S7BatteryChecker* checker = AddChecker();
    S7Battery* battery = AddLooseBattery(1500);
    b2Body* body = battery->getB2Body();
    const auto left = [&] { return PixelPositionOf(body).x - 45; };
    const auto slide = [&](float speed, const std::function<bool()>& condition) {
        const bool met = SlideUntil(body, speed, condition);
        StopBody(body);
        Step(5);
        return met;
    };
    EXPECT_EQ(checker->GetBattery(), nullptr);

    ASSERT_TRUE(slide(-1.f, [&] { return left() < 1450; }));
    EXPECT_EQ(checker->GetBattery(), nullptr);  // on the right sensor only
    // Both sensors are covered while the left edge lies between 1460 - 90 = 1370 and 1420. The
    // body is not stopped first, so the edge is measured where the answer changes.
    ASSERT_TRUE(SlideUntil(body, -1.f, [&] { return checker->GetBattery() == battery; }));
    EXPECT_NEAR(left(), 1420, 3);

    // Off the right sensor, then off the left one: each side forgets it as it goes.
    ASSERT_TRUE(SlideUntil(body, -1.f, [&] { return checker->GetBattery() == nullptr; }));
    EXPECT_NEAR(left(), 1370, 3);
    // At 1280 the right edge is at 1370, clear of the left sensor, which starts at 1400. Only then
    // does putting the battery back at 1430 show that the left side has forgotten it.
    ASSERT_TRUE(slide(-1.f, [&] { return left() < 1280; }));
    // Put back onto the right sensor alone, as a revive places it, it is not reported.
    body->SetTransform(ToMetres(Vec2(1430 + 45, kFloorY + 50)), 0);
    body->SetAwake(true);
    Step(5);
    EXPECT_EQ(checker->GetBattery(), nullptr);
    ASSERT_TRUE(SlideUntil(body, -1.f, [&] { return checker->GetBattery() == battery; }));

    checker->Resetting({});
    EXPECT_EQ(checker->GetBattery(), nullptr);
}

TEST_F(BatteryTest, TheLastBodyToTouchASensorIsTheOneNoted) {
    S7BatteryChecker* checker = AddChecker();
    S7Battery* first = AddLooseBattery(1380);
    Step(5);
    ASSERT_EQ(checker->GetBattery(), first);
    S7Battery* second = AddLooseBattery(1385);
    // Moved before a step runs, as the two would overlap at 1385. It comes to rest on the first
    // battery, 100 pixels up, while the sensors reach only 40 above the floor.
    second->getB2Body()->SetTransform(first->getB2Body()->GetPosition() + b2Vec2(0, 3.5f), 0);
    Step(30);
    EXPECT_EQ(checker->GetBattery(), first);  // it stands on the first, not on a sensor
    first->getB2Body()->SetTransform({-50, -50}, 0);
    // SetTransform on the first does not wake the second, which may be asleep on a support that is
    // now gone.
    second->getB2Body()->SetAwake(true);
    Step(30);
    EXPECT_NEAR(PixelPositionOf(second->getB2Body()).y, kFloorY + 50, 2);
    EXPECT_EQ(checker->GetBattery(), second) << first << " " << second;
}

TEST_F(BatteryTest, GrooveLampsStartRedAndStandOnTheEdgesOfTheirObject) {
    auto* lamps = S7GrooveLamp::create();
    stage().addChild(lamps);
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(lamps->GetLampSprite(place)->GetPowerState(), Lamp::kRed);
        EXPECT_EQ(lamps->GetLampSprite(place)->getPosition(), Vec2());
    }
    EXPECT_EQ(lamps->GetLampSprite(4), nullptr);
    // A place outside 0 to 3 is ignored when set and gives null when read.
    lamps->SetPowerState(Lamp::kPowered, 9);  // changes nothing

    lamps->Configure(Object({100, 200, 40, 60}));
    // The lamps sit at the middles of the edges: x is 100 + 40 / 2 = 120 for top and bottom, y is
    // 200 + 60 / 2 = 230 for left and right.
    EXPECT_EQ(lamps->GetLampSprite(S7GrooveLamp::kTop)->getPosition(), Vec2(120, 260));
    EXPECT_EQ(lamps->GetLampSprite(S7GrooveLamp::kBottom)->getPosition(), Vec2(120, 200));
    EXPECT_EQ(lamps->GetLampSprite(S7GrooveLamp::kLeft)->getPosition(), Vec2(100, 230));
    EXPECT_EQ(lamps->GetLampSprite(S7GrooveLamp::kRight)->getPosition(), Vec2(140, 230));
}

TEST_F(BatteryTest, ASwitchReadsItsSensorsSilentlyAndCallsBackWhenABlockIsHit) {
    std::vector<Side> hits;
    OnOffBattery* lever = AddSwitch({{"effect", "sound/click"}});
    lever->SetCollideCallback([&](Side side) { hits.push_back(side); });
    b2Body* body = lever->GetBoxBody();
    const auto left = [&] { return PixelPositionOf(body).x - 45; };
    ASSERT_NE(lever->GetBattery(), nullptr);
    EXPECT_EQ(lever->GetBattery()->getName(), "box");
    EXPECT_EQ(lever->GetOnState(), Side::kLeft);  // it starts in the left sensor

    ASSERT_TRUE(SlideUntil(body, 1.f, [&] { return lever->GetOnState() == Side::kBetween; }));
    EXPECT_NEAR(left(), 1010, 3);  // a block of type 0 reaches 10 pixels
    ASSERT_TRUE(SlideUntil(body, 1.f, [&] { return lever->GetOnState() == Side::kRight; }));
    // The right block has type 20, so its sensor starts at 1200 - 20 = 1180. Entering it changes
    // the state but calls nothing back; that waits for the block itself, 20 pixels further on.
    EXPECT_NEAR(left() + 90, 1180, 3);
    EXPECT_TRUE(hits.empty());
    ASSERT_TRUE(SlideUntil(body, 1.f, [&] { return !hits.empty(); }));
    EXPECT_EQ(hits, std::vector{Side::kRight});
    EXPECT_FALSE(Plays("sound/click"));  // the right side has no sound

    ASSERT_TRUE(SlideUntil(body, -2.f, [&] { return hits.size() > 1; }));
    EXPECT_EQ(hits.back(), Side::kLeft);
    EXPECT_TRUE(Plays("sound/click"));
    EXPECT_EQ(lever->GetOnState(), Side::kLeft);

    // A reset puts the battery back and the state that was set last, whatever it touches.
    ASSERT_TRUE(SlideUntil(body, 2.f, [&] { return lever->GetOnState() == Side::kRight; }));
    lever->Resetting({});
    EXPECT_EQ(lever->GetOnState(), Side::kBetween);
    EXPECT_NEAR(left(), 1001, 1);
}

}  // namespace
}  // namespace umbrine
