#pragma once

#include <array>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// Two moving columns that are fit to be ridden, and the ground at which they stop.
class S2TrapColumn_3 : public S2Trap {
public:
    static S2TrapColumn_3* create() { return make<S2TrapColumn_3>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override { StepColumns(columns_, dt); }
    void Resetting(const ReviveArgs& args) override;

private:
    static constexpr int kCount = 2;

    void CreateColumn(const MapObject& object, int index);

    std::array<KinematicBody_ZBN*, kCount> columns_{};
};

}  // namespace umbrine
