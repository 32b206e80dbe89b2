#include "stages/stage7/StageSeven.h"

#include "roles/SquareBox.h"
#include "stages/stage7/S7Battery.h"

namespace umbrine {
namespace {

constexpr int kStage = 7;

}  // namespace

Scene* StageSeven::createScene() { return make<Scene>(create()); }

StageSeven* StageSeven::create() { return make<StageSeven>(); }

StageSeven::StageSeven() = default;

StageSeven::~StageSeven() = default;

bool StageSeven::init() {
    if (!Init(kStage)) return false;
    CreateTraps();
    Finished();
    return true;
}

void StageSeven::CreateTraps() { ReadBatteryPoints(); }

void StageSeven::ReadBatteryPoints() {
    for (const MapObject& point : ObjectsOf("S7BatteryPoints")) {
        batteryPoints_[point.GetInt("type")] = {point.center(), point.GetInt("name")};
    }
}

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

void StageSeven::RoleEnterControl() {}

}  // namespace umbrine
