#pragma once

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// A stone tortoise that sets off, and carries the boy, once it has been tapped twice.
class S2TrapForTortoise : public S2Trap {
public:
    static constexpr const char* kRequiredObjects[] = {"tortoise"};

    static S2TrapForTortoise* create() { return make<S2TrapForTortoise>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateTortoise(const MapObject& object);
    void CreateTortoiseButton(const MapObject& object);
    void TortoiseMove();

    KinematicBody_ZBN* tortoise_ = nullptr;
    /// The last one of the map. An earlier one answers from any distance.
    Button* button_ = nullptr;
    int taps_ = 0;
};

}  // namespace umbrine
