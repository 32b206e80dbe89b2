/*
 * Runs the code puzzle from the drawing of the digits to the opening of the groove. Configure()
 * builds the nodes and draws the code once; after that two streams of calls drive it. Listening()
 * moves the laser count on and then charges the battery against that count, while BeginContact()
 * hands the contact to the parts and then acts on the side and charge it reads back. codeSolved_
 * ties the two together: it chooses between the flickering beam and the full cycle, and between a
 * half and a full charge. solved_ marks the groove as dealt with.
 */
#include "stages/stage7/S7ForthBattery.h"

#include <algorithm>

#include "foundation/Maths.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Messages.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryGroove1.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7DisPlayer.h"
#include "stages/stage7/S7GrooveLamp.h"

namespace umbrine {
namespace {

using Side = BoxSwitch::State;
using Lamp = S7BatteryLamp;

constexpr float kPushPowerOffset = -20.f;  // 100 pixels a second
// Counts 0 to 143 keep the beam off, which is 144 frames; 144 to 720 keep it on, the other 577 of
// the cycle's 721.
constexpr int kLastFrameOfBeamOff = 143;
// BeginContact() asks for exactly this much at the left block, so a fully charged battery does not
// start the display again.
constexpr int kHalfCharge = 2;
constexpr int kFullCharge = 4;
constexpr const char* kChargeSound = "sound/7Sdccd01";
constexpr const char* kWeakSound = "sound/Sdc01";
constexpr const char* kStrongSound = "sound/Sdc02";
constexpr const char* kCodeRoomSound = "sound/7Sqxfh01";
constexpr const char* kLaserNames[] = {"laser1u", "laser1d", "laser2u", "laser2d"};

/// The lowest and highest dimming of each panel's flicker.
constexpr std::pair<int, int> kPanelDims[S7ForthBattery::kPanelCount] = {
    {0, 3}, {1, 5}, {2, 5}, {3, 7}};

/// The route lamps' sides that are green from the start, for "glight1" to "glight6".
constexpr std::initializer_list<int> kStartGreen[] = {{}, {S7GrooveLamp::kBottom}, {},
                                                      {}, {S7GrooveLamp::kTop},    {}};

/// The route lamps that show the flickering beam: "glight2" below and "glight5" above.
constexpr std::pair<int, int> kBeamLamps[] = {{1, S7GrooveLamp::kBottom}, {4, S7GrooveLamp::kTop}};

}  // namespace

// The switch has to exist before the loop hands it its box and blocks, and the panels before the
// draw writes on them. Objects with other names are passed over.
void S7ForthBattery::Configure(const ObjectGroup& group) {
    CreateOnOffBattery();
    for (int number = 1; number <= kPanelCount; ++number) {
        S7DisPlayer* panel = MakeMechanism<S7DisPlayer>();
        addChild(panel);
        panel->Configure(group, number);
        panels_[number - 1] = panel;
    }
    checker1_ = AddChecker(group, "bcheker1");
    checker2_ = AddChecker(group, "bcheker2");

    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "oB0") {
            switch_->CreatePushableBox(object);
        } else if (name == "oB0LBlock") {
            switch_->CreateLeftBoxBlock(object);
        } else if (name == "oB0RBlock") {
            switch_->CreateRightBoxBlock(object);
        } else if (name == "oB0LLight" || name == "oB0RLight") {
            (name == "oB0LLight" ? leftLamp_ : rightLamp_) = AddSceneLamp(object);
        } else if (const int lamp = RouteLampNumber(name, S7LaserCycle::kRouteLampCount)) {
            CreateGrooveLamp(object, lamp);
        }
        for (int laser = 0; laser < S7LaserCycle::kLaserCount; ++laser) {
            if (name == kLaserNames[laser])
                CreateLaser(object, static_cast<S7LaserCycle::Laser>(laser));
        }
    }
    CreateAndFreshWordForDisPlayer();
    // Done after the loop, once "oB0" has given the switch its box.
    if (S7Battery* battery = switch_->GetBattery()) {
        battery->SetPushBoxPowerOffset(kPushPowerOffset);
        battery->SetChargeEffect(kChargeSound);
    }
    dust_ = AddDustPlayer(group);
}

void S7ForthBattery::CreateOnOffBattery() {
    switch_ = MakeMechanism<OnOffBattery>();
    // Between the blocks neither side's branch in BeginContact() runs.
    switch_->SetOnState(Side::kBetween);
    // The callback holds a bare `this`, so it must not be called once this object is gone.
    switch_->SetCollideCallback(
        [this](Side side) { OnOffBatteryCallBack(static_cast<int>(side)); });
    addChild(switch_, kBoxZ);
}

void S7ForthBattery::CreateLaser(const MapObject& object, S7LaserCycle::Laser laser) {
    cycle_.lasers[laser] = AddJet(object);
}

// Numbers count from 1 and the arrays from 0: "glight5" goes to lamps[4] and takes kStartGreen[4],
// so its top lamp starts green.
void S7ForthBattery::CreateGrooveLamp(const MapObject& object, int number) {
    cycle_.lamps[number - 1] = AddRouteLamp(object, kStartGreen[number - 1]);
}

// The order of the draws is fixed: the code is taken from the panels' digits, and the last words
// are what the first draw left. Only Configure() calls this, which is why a reset keeps the same
// code.
void S7ForthBattery::CreateAndFreshWordForDisPlayer() {
    chosenDigits_ = numbers_.GetForthNumbers();
    correctDigits_ = numbers_.GetCorrectNumbers();
    firstWords_ = numbers_.GetFirstWords();
    lastWords_ = numbers_.GetLastWords();
    // Too short a draw leaves the panels as they are; the check also keeps the indexes below in
    // range.
    if (chosenDigits_.size() < kPanelCount || correctDigits_.size() < 2) return;

    for (int panel = 0; panel < kPanelCount; ++panel) {
        panels_[panel]->FreshingBatteryWord(chosenDigits_[panel]);
    }
    // The first two panels share the last words and the other two the first words. Within each
    // pair one display gets the first code digit and the other the second, so each code digit
    // appears on two displays.
    panels_[0]->FreshingDisplayer(lastWords_, correctDigits_[0]);
    panels_[1]->FreshingDisplayer(lastWords_, correctDigits_[1]);
    panels_[2]->FreshingDisplayer(firstWords_, correctDigits_[0]);
    panels_[3]->FreshingDisplayer(firstWords_, correctDigits_[1]);

    // Every panel wants left until its own digit turns out to be in the code. With the digits 3,
    // 7, 1, 5 on the panels and the code 5, 7, the second and fourth want right, the first and
    // third left. The order of the code's digits makes no difference.
    for (S7DisPlayer* panel : panels_) panel->SetCorrectState(Side::kLeft);
    for (const std::string& digit : correctDigits_) {
        for (int panel = 0; panel < kPanelCount; ++panel) {
            if (chosenDigits_[panel] == digit) panels_[panel]->SetCorrectState(Side::kRight);
        }
    }
}

// The boy is tested before the count moves on, so he is judged by the beams as the last frame left
// them. UpdateLaserDirection() must come before ChargingBattery(), which compares the new count
// with chargeTarget_.
void S7ForthBattery::Listening(float dt) {
    switch_->Listening(dt);
    for (S7DisPlayer* panel : panels_) panel->Listening(dt);
    cycle_.Listening(dt);
    if (cycle_.HitsBoy()) boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
    UpdateLaserDirection();
    ChargingBattery();
}

// The count goes on in both modes, because the charge is timed by it. The phases 5 and 6 lie
// outside the cycle's 0 to 2, so after codeSolved_ changes in either direction the stored phase
// cannot match the wanted one, and the beams are set anew.
void S7ForthBattery::UpdateLaserDirection() {
    const int counter = cycle_.Tick();
    if (codeSolved_) {
        cycle_.Update();
        return;
    }
    const int wanted = counter <= kLastFrameOfBeamOff ? kBeamOffPhase : kBeamOnPhase;
    // Beams and lamps are touched only when the phase changes: at count 144, for example, it goes
    // from 5 to 6 and the beam comes on.
    if (wanted == cycle_.phase) return;
    cycle_.phase = wanted;
    ShowFlickeringBeam(wanted == kBeamOnPhase);
}

// The lamps' sides are green with the beam on and red with it off. A beam or lamp that the map
// lacks is skipped.
void S7ForthBattery::ShowFlickeringBeam(bool on) const {
    if (auto* beam = cycle_.lasers[S7LaserCycle::k1Down]) beam->SetActive(on);
    for (const auto& [lamp, place] : kBeamLamps) {
        if (cycle_.lamps[lamp])
            cycle_.lamps[lamp]->SetPowerState(on ? Lamp::kPowered : Lamp::kRed, place);
    }
}

// Before the code is entered only the first checker charges the battery; afterwards either one
// does.
void S7ForthBattery::ChargingBattery() {
    S7Battery* battery = switch_->GetBattery();
    if (!battery) return;
    const bool inPlace1 = checker1_->GetBattery() == battery;
    if (codeSolved_) {
        FullCharging(*battery, inPlace1 || checker2_->GetBattery() == battery);
    } else {
        HalfCharging(*battery, inPlace1);
    }
}

// The bottom side stands for both, since setHalf changes bottom and left together. A charge begun
// at count 300 gets the target 299: the count runs up to 720, returns to 0 and reaches 299 after
// 720 frames. A powered side matches no branch, so a finished half charge stays when the battery
// is taken away.
void S7ForthBattery::HalfCharging(S7Battery& battery, bool inPlace) {
    const int state = battery.GetPowerState(S7Battery::kBottom);
    const auto setHalf = [&](int lampState) {
        battery.SetPowerState(lampState, S7Battery::kBottom);
        battery.SetPowerState(lampState, S7Battery::kLeft);
    };
    if (!inPlace) {
        // Only a charge still under way is lost; the next one starts over with a new target.
        if (state == Lamp::kCharging) {
            chargeTarget_ = S7LaserCycle::kNoCharge;
            setHalf(Lamp::kEmpty);
        }
    } else if (state == Lamp::kEmpty || state == Lamp::kRed) {
        chargeTarget_ = cycle_.NewChargeTarget();
        setHalf(Lamp::kCharging);
    } else if (state == Lamp::kCharging && cycle_.counter == chargeTarget_) {
        chargeTarget_ = S7LaserCycle::kNoCharge;
        setHalf(Lamp::kPowered);
    }
}

// Reads the top side, which HalfCharging() leaves alone, so a half charged battery still counts as
// empty here and can begin its full charge.
void S7ForthBattery::FullCharging(S7Battery& battery, bool inPlace) {
    const int state = battery.GetPowerState(S7Battery::kTop);
    if (!inPlace) {
        if (state == Lamp::kCharging) {
            chargeTarget_ = S7LaserCycle::kNoCharge;
            // Breaking off falls back to the half charge, not to nothing: bottom and left are the
            // two sides that HalfCharging() powers.
            battery.SetPowerState(Lamp::kEmpty, S7Battery::kTop);
            battery.SetPowerState(Lamp::kPowered, S7Battery::kBottom);
            battery.SetPowerState(Lamp::kPowered, S7Battery::kLeft);
            battery.SetPowerState(Lamp::kEmpty, S7Battery::kRight);
        }
    } else if (state == Lamp::kEmpty || state == Lamp::kRed) {
        chargeTarget_ = cycle_.NewChargeTarget();
        battery.SetPowerState(Lamp::kCharging);
    } else if (state == Lamp::kCharging && cycle_.counter == chargeTarget_) {
        chargeTarget_ = S7LaserCycle::kNoCharge;
        battery.SetPowerState(Lamp::kPowered);
    }
}

// The state between the blocks makes no sound. A missing battery counts as weak, as does a charge
// of 1; from 2 on the strong sound plays.
void S7ForthBattery::OnOffBatteryCallBack(int side) const {
    if (side != static_cast<int>(Side::kLeft) && side != static_cast<int>(Side::kRight)) return;
    const S7Battery* battery = switch_->GetBattery();
    const bool weak = !battery || battery->GetPowerQuantity() < kHalfCharge;
    Audio3D::play2d(weak ? kWeakSound : kStrongSound);
}

void S7ForthBattery::LightLamp(ExtendSprite* lamp, int frame, bool blink) const {
    if (!lamp) return;
    // The old blink has to end first, or it would go on working against the new state. It may stop
    // while the lamp is hidden, so the steady case shows the lamp again.
    lamp->stopAllActions();
    LoadLightingFrame(lamp, frame);
    if (blink) {
        lamp->runAction(GetLampBlink());
    } else {
        lamp->setVisible(true);
    }
}

bool S7ForthBattery::AreAllPanelsCorrect() const {
    return std::ranges::all_of(
        panels_, [](const S7DisPlayer* panel) { return panel->IsBatteryStateCorrect(); });
}

// The switch and the panels take the contact first, so that the side and the panels' states read
// below already include it.
void S7ForthBattery::BeginContact(b2Contact* contact) {
    switch_->BeginContact(contact);
    for (S7DisPlayer* panel : panels_) panel->BeginContact(contact);

    const S7Battery* battery = switch_->GetBattery();
    // Without a battery the charge is 0, and none of the charge tests below passes.
    const int charge = battery ? battery->GetPowerQuantity() : 0;
    if (switch_->GetOnState() == Side::kLeft) {
        // This holds for each contact while the half charged battery is at the left, so the
        // dimming is drawn again each time. The tag test keeps a lamp that is already green from
        // starting its blink anew.
        if (charge == kHalfCharge) {
            ShowAllDisplayerAndBatteryText();
            if (leftLamp_ && leftLamp_->getTag() != kLampGreen)
                LightLamp(leftLamp_, kLampGreen, true);
        }
        // A full charge ends the blink and leaves the lamp steady in the frame it has.
        if (charge >= kFullCharge && leftLamp_) {
            leftLamp_->stopAllActions();
            leftLamp_->setVisible(true);
        }
    } else if (switch_->GetOnState() == Side::kRight) {
        if (charge == kHalfCharge && rightLamp_ && rightLamp_->getTag() != kLampGreen) {
            LightLamp(rightLamp_, kLampGreen, true);
        }
        // May run at contact after contact, since OpenS7BatteryGroove1Door() returns at once when
        // solved_ is set.
        if (charge >= kFullCharge) {
            OpenS7BatteryGroove1Door();
            if (codeSolved_) LightLamp(rightLamp_, kLampGreen, false);
        }
    }
    // The flag lets the hint and the dust come once. It is not cleared when a panel is thrown
    // wrong later, so the code stays entered until Resetting().
    if (!codeSolved_ && AreAllPanelsCorrect()) {
        codeSolved_ = true;
        StopAllDisplayerTextAction();
        if (dust_) dust_->PlayingDust(true);
    }
    checker1_->BeginContact(contact);
    checker2_->BeginContact(contact);
}

void S7ForthBattery::EndContact(b2Contact* contact) {
    switch_->EndContact(contact);
    for (S7DisPlayer* panel : panels_) panel->EndContact(contact);
    checker1_->EndContact(contact);
    checker2_->EndContact(contact);
}

void S7ForthBattery::ShowAllDisplayerAndBatteryText() {
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const auto [low, high] = kPanelDims[panel];
        // Both ends of the range can be drawn: the fourth panel gets 3 to 7.
        panels_[panel]->SetTextVisible(true, GetRandomNumber(low, high));
    }
    Audio3D::EnableACircleSourceAudio(kCodeRoomSound, true);
    g_TrapVector[TrapFlag::kCodeShown] = true;
}

// Also sends the hint, so it belongs only to the moment the code is entered; both callers test
// codeSolved_ first.
void S7ForthBattery::StopAllDisplayerTextAction() {
    for (S7DisPlayer* panel : panels_) panel->StopAllEffectsAndActions();
    SendMessage(message::kShowHint, HintId::kCodeEntered);
}

// Works once until Resetting() clears solved_. Without a groove the flags and the dust still
// follow.
void S7ForthBattery::OpenS7BatteryGroove1Door() {
    if (solved_) return;
    if (groove_) groove_->OpenBatteryGroove(true);
    solved_ = true;
    g_TrapVector[TrapFlag::kCodeGrooveShut] = false;
    g_TrapVector[TrapFlag::kCodeGrooveOpen] = true;
    if (dust_) dust_->PlayingDust(true);
}

// The count, the phase and the charge target carry on. If the code was entered, the next
// UpdateLaserDirection() finds a phase from the full cycle and goes back to the flicker.
void S7ForthBattery::Resetting(const ReviveArgs& args) {
    solved_ = false;
    switch_->Resetting(args);
    for (S7DisPlayer* panel : panels_) panel->Resetting(args);
    checker1_->Resetting(args);
    checker2_->Resetting(args);
    codeSolved_ = false;
    // The lamps' tags go back with their frames, and their blink stops, so that they can light
    // again as the puzzle is solved anew.
    for (ExtendSprite* lamp : {leftLamp_, rightLamp_}) {
        if (!lamp) continue;
        lamp->stopAllActions();
        lamp->setVisible(true);
        ShowFirstFrame(lamp);
        lamp->setTag(GetLightingFrameState(lamp->getName()));
    }
    g_TrapVector[TrapFlag::kCodeGrooveShut] = true;
    g_TrapVector[TrapFlag::kCodeShown] = false;
}

// Brings the puzzle straight to its solved state. As solved_ is set, OpenS7BatteryGroove1Door()
// does nothing afterwards, so the groove and its two flags are left alone here.
void S7ForthBattery::Breaking(const ReviveArgs&) {
    solved_ = true;
    ShowAllDisplayerAndBatteryText();
    if (leftLamp_ && leftLamp_->getTag() != kLampGreen) LoadLightingFrame(leftLamp_, kLampGreen);
    if (!codeSolved_) {
        codeSolved_ = true;
        StopAllDisplayerTextAction();
        if (rightLamp_ && rightLamp_->getTag() != kLampRed) LoadLightingFrame(rightLamp_, kLampRed);
    }
    if (rightLamp_ && rightLamp_->getTag() != kLampGreen) LoadLightingFrame(rightLamp_, kLampGreen);
}

}  // namespace umbrine
