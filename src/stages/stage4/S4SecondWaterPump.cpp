/*
 * Drives the pump's platforms from contact events: they move while the treadle is pressed and the
 * left seesaw is thrown, and for good once both seesaws are. Begin and end contacts keep a count
 * of standers, and PauseResumeActivity turns its changes into stops and starts, with paused_
 * dropping repeats. Once JoinMachine has set running_, contacts are still counted but no longer
 * stop anything. Configure has to run first, because the contact methods compare against the
 * sensors it creates.
 */
#include "stages/stage4/S4SecondWaterPump.h"

#include <algorithm>

#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/OnOffSeesaw.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr int kPlatformCount = 4;
constexpr int kMaxStanders = 3;  // the boy's two fixtures and the dog's one
constexpr int kTreadleCall = 2;

}  // namespace

void S4SecondWaterPump::Configure(const ObjectGroup& group) {
    CreateMachinery(group, kPlatformCount);
    ConfigureSounds(group);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "onceTrigger") {
            treadle_ = CreateSensor(object);
        } else if (name == "dogTrigger") {
            dogTrigger_ = CreateSensor(object);
        } else if (name == "rightSeesawBox") {
            rightSeesaw_->GetBox()->AddDropEffects(object);
        } else if (name == "rightSeesawBox2") {
            openedBoxPoint_ = ToMetres(object.center());
        }
    }
}

b2Body* S4SecondWaterPump::CreateSensor(const MapObject& object) {
    b2Body* marker = CreateMarker(object, UniquenessIdentify::kRoad);
    BodyRecord& record = RecordOf(marker);
    record.dogAligns = record.climbAllowed = record.mayCrush = false;
    LetPass(marker, {Passer::kTreadPlate});
    return marker;
}

bool S4SecondWaterPump::IsTreadleContact(const b2Contact* contact) const {
    return IsContainBody(contact, treadle_, boy_->getB2Body()) ||
           IsContainBody(contact, treadle_, dog_->getB2Body());
}

void S4SecondWaterPump::BeginContact(b2Contact* contact) {
    WaterPump::BeginContact(contact);
    // Counts touching fixtures, not bodies: with the boy and the dog on it the count is 3, and
    // when the boy leaves, the remaining 1 still works the treadle.
    if (IsTreadleContact(contact)) standers_ = std::min(standers_ + 1, kMaxStanders);
    if (running_) return;

    if (IsTreadleWorked()) PauseResumeActivity(false);
    if (IsLeftSeesawThrown() && IsRightSeesawThrown()) {
        solved_ = true;
        ActivityAllPlatform();
        DismissDog();
    } else if (resumedOnce_ && IsContainBody(contact, dogTrigger_, boy_->getB2Body())) {
        dog_->SetLockFollow(false);
        // Box2D locks its world during a contact callback, so the platforms are not put back here
        // but in a function handed to the scene.
        scene_->CacheFunction([this] { TriggerResestting(); });
    }
}

void S4SecondWaterPump::EndContact(b2Contact* contact) {
    // Resetting zeroes the count even if contacts still exist. Their later ends must not take it
    // below zero, or the next step onto the treadle could go unnoticed.
    if (IsTreadleContact(contact)) standers_ = std::max(standers_ - 1, 0);
    if (!IsTreadleWorked() && !running_) PauseResumeActivity(true);
}

void S4SecondWaterPump::PauseResumeActivity(bool pause) {
    if (pause == paused_) return;
    if (pause) {
        paused_ = true;
        for (KinematicRepeat* platform : platforms_) platform->PauseResume(true);
        PlayCircleEffect(false);
    } else {
        StartPlatforms();
        resumedOnce_ = true;
    }
}

void S4SecondWaterPump::StartPlatforms() {
    paused_ = false;
    // This also starts an idle platform. One that was only set going would stay paused, and never
    // turn round.
    for (KinematicRepeat* platform : platforms_) platform->PauseResume(false);
    PlayCircleEffect(true);
}

void S4SecondWaterPump::ActivityAllPlatform() {
    // With the platforms already going, PauseResumeActivity does nothing and the sounds are not
    // started again. An idle platform needs StartPlatforms directly, since paused_ may already be
    // false and would swallow the call.
    if (GetPlatform(1)->IsActivity()) {
        PauseResumeActivity(false);
    } else {
        StartPlatforms();
    }
    JoinMachine(*firstPump_);
    g_TrapVector[TrapFlag::kSecondPumpRunning] = true;
}

void S4SecondWaterPump::DismissDog() {
    dog_->SetLockFollow(false);
    boy_->SetCallEnable(kTreadleCall, false);
}

void S4SecondWaterPump::TriggerResestting() {
    ResetPlatforms({});
    PlayCircleEffect(false);
}

void S4SecondWaterPump::Resetting(const ReviveArgs& args) {
    // A pump that runs for good is left as it is by a revive, its saved flag and the disabled dog
    // call included.
    if (AreChannelsSolved() || running_) return;
    PauseResumeActivity(true);
    WaterPump::Resetting(args);
    boy_->SetCallEnable(kTreadleCall, true);
    g_TrapVector[TrapFlag::kSecondPumpRunning] = false;
    standers_ = 0;
    resumedOnce_ = false;
}

void S4SecondWaterPump::Breaking(const ReviveArgs&) {
    solved_ = true;
    ActivityAllPlatform();
    b2Body* box = rightSeesaw_->GetBoxBody();
    box->SetTransform(openedBoxPoint_, box->GetAngle());
    DismissDog();
}

}  // namespace umbrine
