#pragma once

#include "stages/stage4/S4WaterPump.h"

namespace umbrine {

/// The pump that starts when the boxes of both its seesaws are pushed inwards.
class S4FirstWaterPump : public S4WaterPump {
public:
    static S4FirstWaterPump* create() { return make<S4FirstWaterPump>(); }

    void Configure(const ObjectGroup& group);
    void SetS4SecondWaterPump(S4WaterPump* pump) { secondPump_ = pump; }

    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void ActivityAllPlatform();

    S4WaterPump* secondPump_ = nullptr;
};

}  // namespace umbrine
