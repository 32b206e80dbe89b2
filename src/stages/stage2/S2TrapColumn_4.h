#pragma once

#include <array>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

class TreadBoard;

/// Four columns that are out while a plate is held. When they go back behind the boy, the jolt
/// brings down a piece of the ceiling and the treasure that hangs on it.
class S2TrapColumn_4 : public S2Trap {
public:
    static constexpr const char* kRequiredObjects[] = {"step", "column_1"};

    static S2TrapColumn_4* create() { return make<S2TrapColumn_4>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    static constexpr int kCount = 4;

    Armature* CreateDust(const MapObject& object);
    void CreateFallColumn(const MapObject& object);
    void DropTreasure();
    void LowerFallColumn();

    TreadBoard* pedal_ = nullptr;
    std::array<KinematicBody_ZBN*, kCount> columns_{};
    b2Body* trigger_ = nullptr;
    bool boyEntered_ = false;
    bool treasureMayFall_ = true;
    Armature* leftDust_ = nullptr;
    Armature* rightDust_ = nullptr;
    Sprite* fallColumn_ = nullptr;
    Vec2 fallColumnRest_;
};

}  // namespace umbrine
