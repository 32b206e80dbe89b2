#pragma once

#include <string>

#include "engine/armature/Armature.h"

namespace umbrine {

/// An armature that shows only while a movement plays, with its own delay and chance of playing.
class AVArmature : public Armature {
public:
    static AVArmature* create(const std::string& name) { return make<AVArmature>(name); }

    bool init(const std::string& name) {
        if (!Armature::init(name)) return false;
        setVisible(false);
        animation().setMovementCallback([](Armature* self, MovementEventType type, const auto&) {
            self->setVisible(type == MovementEventType::kStart);
        });
        return true;
    }

    /// The delay before it plays, in seconds.
    float GetCustomFloat() const { return delay_; }
    void SetCustomFloat(float seconds) { delay_ = seconds; }
    /// In per cent.
    float GetPlayProbability() const { return probability_; }
    void SetPlayProbability(float percent) { probability_ = percent; }

private:
    float delay_ = 0.f;
    float probability_ = 100.f;
};

}  // namespace umbrine
