#pragma once

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// A turning column, and a loose stone that the boy can push and the column can tumble.
class S2TrapColumn_RotationStone : public S2Trap {
public:
    static constexpr const char* kRequiredObjects[] = {"column_1"};

    static S2TrapColumn_RotationStone* create() { return make<S2TrapColumn_RotationStone>(); }

    /// Without a "_box_final" object, `Breaking` puts the stone where it starts.
    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void createColumn(const MapObject& object);
    void CreateBreakBoxFinalPos(const MapObject& object);

    KinematicBody_ZBN* column_ = nullptr;
    b2Body* stone_ = nullptr;
    std::optional<b2Transform> solvedPose_;
};

}  // namespace umbrine
