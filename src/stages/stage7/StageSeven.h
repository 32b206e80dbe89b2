#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "scene/BaseScene.h"
#include "stages/stage7/ReviveBatteryStateInfo.h"

namespace umbrine {

class S7Battery;
class S7BatteryPopup;
class S7DroppingBox;
class SquareBox;

/// Chapter 7: the vaults of the machine, which the boy crosses alone. Its traps find the chapter's
/// shared boxes and batteries here, and the place and charge of the battery at each checkpoint.
class StageSeven : public BaseScene {
public:
    static Scene* createScene();
    static StageSeven* create();
    StageSeven();
    ~StageSeven() override;

    bool init() override;

    SquareBox* GetBox(const std::string& name) const;
    /// Replaces one of the same name.
    void PushBackBox(const std::string& name, SquareBox* box);
    S7Battery* GetBattery(const std::string& name) const;
    void PushBackBattery(const std::string& name, S7Battery* battery);
    /// Leaves `info` as it is when the checkpoint has no record.
    void GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const;

    void RoleEnterControl() override;

private:
    /// `AddTrap`, but the trap knows this scene before it reads its layer, as it may register
    /// boxes and batteries there.
    template <class Trap>
    Trap* AddSevenTrap(const std::string& name, int z) {
        return AddTrap<Trap>(name, name, z, [this](Trap& trap) { trap.SetStageSeven(this); });
    }

    void CreateTraps();
    /// The "S7BatteryPoints" layer: one record a checkpoint ("type"), the later one winning.
    void ReadBatteryPoints();

    std::map<std::string, Ref<SquareBox>, std::less<>> boxes_;
    std::map<std::string, Ref<S7Battery>, std::less<>> batteries_;
    std::map<int, ReviveBatteryStateInfo> batteryPoints_;

    S7BatteryPopup* popup_ = nullptr;
    S7DroppingBox* droppingBox_ = nullptr;
};

}  // namespace umbrine
