#pragma once

#include <string_view>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

/// A charging place: two sensors that report the battery standing on both at once. Its owner hands
/// it contacts and resets; it is not registered itself.
class S7BatteryChecker : public S7BaseTrap {
public:
    static S7BatteryChecker* create() { return make<S7BatteryChecker>(); }

    /// The group's objects "l" and "r" followed by the prefix are the two sensors.
    void Configure(const ObjectGroup& group, std::string_view prefix);

    /// What stands on both sensors, or null.
    Node* GetBattery() const { return left_.touched && right_.touched ? battery_ : nullptr; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Side {
        b2Body* sensor = nullptr;
        bool touched = false;
        /// What set the flag, so that its leaving clears it whatever was noted since.
        const b2Body* toucher = nullptr;
    };

    void Note(b2Fixture* fixture);
    void Forget();

    Side left_;
    Side right_;
    Node* battery_ = nullptr;
    b2Fixture* fixture_ = nullptr;
};

}  // namespace umbrine
