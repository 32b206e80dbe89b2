#pragma once

#include <array>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// Four columns, each of which starts to move when the boy first enters its trigger.
class S2TrapColumn_1 : public S2Trap {
public:
    static S2TrapColumn_1* create() { return make<S2TrapColumn_1>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override { StepColumns(columns_, dt); }
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    static constexpr int kCount = 4;

    std::array<b2Body*, kCount> triggers_{};
    std::array<KinematicBody_ZBN*, kCount> columns_{};
    std::array<bool, kCount> started_{};
};

}  // namespace umbrine
