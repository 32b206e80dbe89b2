/*
 * Builds the boxes, laser jets, route lamps and sensors that the map layer names, then runs them
 * by frame and by contact. Each frame steps the jets, kills the boy if one of them hits him, and
 * then advances a frame counter that decides which jets are on and what two of the lamps show. A
 * box touching a sensor plays a sound, and enough touches of the drop sensor set a trap flag.
 * Optional objects stay null and are checked before use.
 */
#include "stages/stage7/S7TwoPushableBoxs.h"

#include <string>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7GrooveLamp.h"

namespace umbrine {
namespace {

constexpr float kBreakAngleOffsetDegrees = 5.f;
constexpr int kDropsToSolve = 2;
constexpr const char* kDropSound = "sound/7Sstgl02";
constexpr const char* kArrivalSound = "sound/7Sstgl01";
// Must keep the order of the Laser enum, because Configure casts the index to it: index 3 is
// "laser2d" and k2Down.
constexpr const char* kLaserNames[] = {"laser1u", "laser1d", "laser2u",
                                       "laser2d", "laser3u", "laser3d"};
/// The route lamps' sides that are green from the start, for "glight1" to "glight4".
constexpr std::initializer_list<int> kStartGreen[] = {{S7GrooveLamp::kBottom},
                                                      {S7GrooveLamp::kBottom},
                                                      {S7GrooveLamp::kBottom},
                                                      {S7GrooveLamp::kTop}};

}  // namespace

void S7TwoPushableBoxs::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "box1") {
            box1_ = CreateBox(object, "IDBox1");
        } else if (name == "box2") {
            box2_ = CreateBox(object, "IDBox2");
        } else if (name == "trigger") {
            dropSensor_ = CreatePassingSensor(object);
        } else if (name == "trigger1") {
            soundSensor_ = CreatePassingSensor(object);
        } else if (const int lamp = RouteLampNumber(name, static_cast<int>(routeLamps_.size()))) {
            CreateGrooveLamp(object, lamp);
        }
        for (int laser = 0; laser < kLaserCount; ++laser) {
            if (name == kLaserNames[laser]) CreateLaser(object, static_cast<Laser>(laser));
        }
    }
}

SquareBox* S7TwoPushableBoxs::CreateBox(const MapObject& object, const char* name) {
    SquareBox* box =
        MakeBox(object, CreateShapeBody(object, b2_dynamicBody),
                object.GetInt("type") != static_cast<int>(SquareBox::Box_Push_Able::kFixed));
    addChild(box, kBoxZ, name);
    box->SetEffectName(object.GetString("effect"));
    box->SetEffectValume(object.GetFloat("volume"));
    box->SetBreakBoxAngleOffset(kBreakAngleOffsetDegrees);
    box->SetRaycastBlock(false);
    box->AddDropEffects(object);
    PushBackBox(name, box);
    return box;
}

void S7TwoPushableBoxs::CreateLaser(const MapObject& object, Laser laser) {
    lasers_[laser] = AddJet(object);
}

void S7TwoPushableBoxs::CreateGrooveLamp(const MapObject& object, int number) {
    // Lamp numbers start at 1 and both arrays at 0, so "glight4" fills slot 3 and starts with its
    // top side green.
    routeLamps_[number - 1] = AddRouteLamp(object, kStartGreen[number - 1]);
}

S7GrooveLamp* S7TwoPushableBoxs::GetRouteLamp(int number) const {
    return number >= 1 && number <= 4 ? routeLamps_[number - 1] : nullptr;
}

void S7TwoPushableBoxs::Listening(float dt) {
    bool shot = false;
    for (ParticleAndB2World_Interactive_ZBN* laser : lasers_) {
        if (!laser) continue;
        laser->Listening(dt);
        shot = shot || laser->IsRayCastBoy();
    }
    // The death waits until every jet has been stepped, so two beams hitting in the same frame ask
    // for one death.
    if (shot) boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
    UpdateLaserDirection();
}

// Jets and lamps are touched only when the phase changes. Counts 0 to 149 want phase 0 and 151 to
// 300 want phase 1, while 150 keeps the current phase. Starting from 0, the first swap therefore
// comes on the 151st call; 150 calls later the count wraps to 0 and phase 0 returns.
void S7TwoPushableBoxs::UpdateLaserDirection() {
    if (++counter_ > kCycleFrames) counter_ = 0;
    const int wanted =
        counter_ <= kLastFrameOfPhase0 ? 0 : (counter_ == kLastFrameOfPhase0 + 1 ? phase_ : 1);
    if (wanted == phase_) return;
    phase_ = wanted;
    const bool first = phase_ == 0;
    // These three share a phase and k2Up takes the other one; k1Down and k3Down are left out and
    // never switch.
    for (const Laser laser : {k1Up, k3Up, k2Down}) {
        if (lasers_[laser]) lasers_[laser]->SetActive(first);
    }
    if (lasers_[k2Up]) lasers_[k2Up]->SetActive(!first);
    UpdateLamp(phase_);
}

void S7TwoPushableBoxs::UpdateLamp(int phase) const {
    const int state = phase == 0 ? S7BatteryLamp::kPowered : S7BatteryLamp::kRed;
    for (S7GrooveLamp* lamps : {routeLamps_[0], routeLamps_[2]}) {
        if (lamps) lamps->SetPowerState(state, S7GrooveLamp::kBottom);
    }
}

void S7TwoPushableBoxs::BeginContact(b2Contact* contact) {
    if (!IsContainBody(contact, UniquenessIdentify::kBox)) return;
    // Drops count by touch and not by box, so one box touching twice is enough. The second touch
    // sets the flag and still plays the sound; a third does neither until Resetting clears the
    // count.
    if (drops_ < kDropsToSolve && dropSensor_ && IsContainBody(contact, dropSensor_)) {
        if (++drops_ >= kDropsToSolve) TowBoxPushDwon();
        Audio3D::play2d(kDropSound);
    }
    if (soundSensor_ && IsContainBody(contact, soundSensor_)) Audio3D::play2d(kArrivalSound);
}

void S7TwoPushableBoxs::TowBoxPushDwon() { g_TrapVector[TrapFlag::kTwoBoxesDropped] = true; }

// The laser cycle runs on through a revival and the trap flag stays set; only the boxes and the
// drop count go back.
void S7TwoPushableBoxs::Resetting(const ReviveArgs&) {
    for (SquareBox* box : {box1_, box2_}) {
        if (box) box->Resetting();
    }
    drops_ = 0;
}

}  // namespace umbrine
