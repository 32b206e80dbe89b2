/*
 * Turns a frame count into one of three phases and sets beams and lamps from two tables. The owner
 * calls Tick() and then Update(), which applies a phase only when it differs from the stored one.
 */
#include "stages/stage7/S7LaserCycle.h"

#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7GrooveLamp.h"

namespace umbrine {
namespace {

constexpr int kEndOfPhase0 = 240;
constexpr int kEndOfPhase1 = 480;

constexpr int G = S7BatteryLamp::kPowered;
constexpr int R = S7BatteryLamp::kRed;

/// A route lamp's side, and what it shows in each phase.
struct LampRow {
    int lamp;  // from 0 for "glight1"
    int place;
    int states[3];
};

// The first route lamp has no row, so the cycle leaves it as it was made.
constexpr LampRow kLampRows[] = {
    {1, S7GrooveLamp::kBottom, {R, G, G}}, {1, S7GrooveLamp::kRight, {G, R, G}},
    {2, S7GrooveLamp::kBottom, {R, G, G}}, {2, S7GrooveLamp::kLeft, {G, R, G}},
    {2, S7GrooveLamp::kRight, {G, G, R}},  {3, S7GrooveLamp::kLeft, {G, G, R}},
    {4, S7GrooveLamp::kTop, {R, G, G}},    {4, S7GrooveLamp::kRight, {R, G, G}},
    {5, S7GrooveLamp::kTop, {R, G, G}},    {5, S7GrooveLamp::kLeft, {R, G, G}},
};

/// Which beams are on in each phase, in the order of `S7LaserCycle::Laser`.
constexpr bool kBeams[3][S7LaserCycle::kLaserCount] = {
    {false, false, false, false}, {true, false, false, true}, {false, true, true, false}};

}  // namespace

int S7LaserCycle::Tick() {
    // After 720 comes 0, so the count takes 721 values.
    if (++counter > kCycleFrames) counter = 0;
    return counter;
}

void S7LaserCycle::Update() {
    // At 240 the old phase still holds, and 241 brings phase 1; likewise 480 and 481 for phase 2.
    if (counter == kEndOfPhase0 || counter == kEndOfPhase1) return;
    const int wanted = counter < kEndOfPhase0 ? 0 : (counter < kEndOfPhase1 ? 1 : 2);
    // The phase starts at 0, so a fresh cycle switches nothing before phase 1 unless its owner
    // stores another phase.
    if (wanted == phase) return;
    phase = wanted;
    ApplyPhase(phase);
}

// The phase indexes the tables and must be 0 to 2.
void S7LaserCycle::ApplyPhase(int newPhase) const {
    for (int laser = 0; laser < kLaserCount; ++laser) {
        if (lasers[laser]) lasers[laser]->SetActive(kBeams[newPhase][laser]);
    }
    UpdateLamp(newPhase);
}

void S7LaserCycle::UpdateLamp(int newPhase) const {
    for (const LampRow& row : kLampRows) {
        if (lamps[row.lamp]) lamps[row.lamp]->SetPowerState(row.states[newPhase], row.place);
    }
}

void S7LaserCycle::Listening(float dt) const {
    for (ParticleAndB2World_Interactive_ZBN* laser : lasers) {
        if (laser) laser->Listening(dt);
    }
}

bool S7LaserCycle::HitsBoy() const {
    for (const ParticleAndB2World_Interactive_ZBN* laser : lasers) {
        if (laser && laser->IsRayCastBoy()) return true;
    }
    return false;
}

}  // namespace umbrine
