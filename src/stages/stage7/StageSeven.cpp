/*
 * Assembles chapter 7: it creates the traps from their map layers, puts them on the scene's frame
 * and contact routes, and keeps the registries they share. Traps register boxes and batteries by
 * name while they are being configured, and others look them up through this scene. Checkpoint
 * records for the battery are read from a layer of their own and handed out by revive point.
 */
#include "stages/stage7/StageSeven.h"

#include "roles/SquareBox.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryGroove1.h"
#include "stages/stage7/S7BatteryGroove2.h"
#include "stages/stage7/S7BatteryLaser.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7DroppingBox.h"
#include "stages/stage7/S7ForthBattery.h"
#include "stages/stage7/S7HotAirSpray.h"
#include "stages/stage7/S7ShakingDoor.h"
#include "stages/stage7/S7ShakingPlayer.h"
#include "stages/stage7/S7TwoPushableBoxs.h"

namespace umbrine {
namespace {

constexpr int kStage = 7;
constexpr int kDoorZ = 59;
constexpr int kTrapZ = 58;
constexpr int kGrooveZ = 60;

}  // namespace

Scene* StageSeven::createScene() { return make<Scene>(create()); }

StageSeven* StageSeven::create() { return make<StageSeven>(); }

StageSeven::StageSeven() = default;

// Defined here, where SquareBox and S7Battery are complete types; the header only forward-declares
// them, and the maps release their Refs on destruction.
StageSeven::~StageSeven() = default;

bool StageSeven::init() {
    if (!Init(kStage)) return false;
    CreateTraps();
    Finished();
    // Runs last, when all traps and the battery records exist.
    if (popup_) popup_->RectifyBatteryPostion();
    return true;
}

// Creation order matters: groove1 has to exist before the code trap is given its reference. It is
// separate from the routing order below, in which the two boxes come first and the shaking door
// third.
void StageSeven::CreateTraps() {
    auto* shakingDoor = AddSevenTrap<S7ShakingDoor>("S7ShakingDoor", kDoorZ);
    droppingBox_ = AddSevenTrap<S7DroppingBox>("S7DroppingBox", kTrapZ);
    auto* twoBoxes = AddSevenTrap<S7TwoPushableBoxs>("S7TwoPushableBoxs", kTrapZ);
    popup_ = AddSevenTrap<S7BatteryPopup>("S7BatteryPopup", kDoorZ);
    auto* laser = AddSevenTrap<S7BatteryLaser>("S7BatteryLaser", kTrapZ);
    auto* groove1 = AddSevenTrap<S7BatteryGroove1>("S7BatteryGroove1", kGrooveZ);
    auto* groove2 = AddSevenTrap<S7BatteryGroove2>("S7BatteryGroove2", kGrooveZ);
    auto* code = AddSevenTrap<S7ForthBattery>("S7ForthBattery", kTrapZ);
    if (code) code->SetReference(groove1);
    auto* hotAir = AddSevenTrap<S7HotAirSpray>("S7HotAirSpray", kTrapZ);
    ReadBatteryPoints();
    auto* shakingPlayer = AddSevenTrap<S7ShakingPlayer>("S7ShakingPlayer", kTrapZ);

    // Every trap hears every frame and contact, in this order.
    const TrapList all = {twoBoxes, popup_, shakingDoor, laser,        groove1,
                          groove2,  code,   hotAir,      droppingBox_, shakingPlayer};
    routes_.listening = all;
    routes_.beginContact = all;
    routes_.endContact = all;
}

void StageSeven::ReadBatteryPoints() {
    for (const MapObject& point : ObjectsOf("S7BatteryPoints")) {
        // "type" is the checkpoint and "name" is read as a number: a point with type 3 and name 2
        // stores its centre and 2 under key 3.
        batteryPoints_[point.GetInt("type")] = {point.center(), point.GetInt("name")};
    }
}

// An unknown name gives null, and the lookup adds no entry to the map.
SquareBox* StageSeven::GetBox(const std::string& name) const {
    const auto found = boxes_.find(name);
    return found == boxes_.end() ? nullptr : found->second.get();
}

void StageSeven::PushBackBox(const std::string& name, SquareBox* box) { boxes_[name] = box; }

S7Battery* StageSeven::GetBattery(const std::string& name) const {
    const auto found = batteries_.find(name);
    return found == batteries_.end() ? nullptr : found->second.get();
}

void StageSeven::PushBackBattery(const std::string& name, S7Battery* battery) {
    batteries_[name] = battery;
}

void StageSeven::GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const {
    if (const auto found = batteryPoints_.find(revivePoint); found != batteryPoints_.end()) {
        info = found->second;
    }
}

// Turns on the stone dropping only when this call comes, not when the trap is created.
void StageSeven::RoleEnterControl() {
    if (droppingBox_) droppingBox_->EnableStoneDropping();
}

}  // namespace umbrine
