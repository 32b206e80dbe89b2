#pragma once

#include <array>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// Two columns that move as their map objects say, whatever the boy does.
class S2TrapColumn_2 : public S2Trap {
public:
    static S2TrapColumn_2* create() { return make<S2TrapColumn_2>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override { StepColumns(columns_, dt); }
    void Resetting(const ReviveArgs& args) override;

private:
    static constexpr int kCount = 2;

    std::array<KinematicBody_ZBN*, kCount> columns_{};
};

}  // namespace umbrine
