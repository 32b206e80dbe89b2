#pragma once

#include "mechanisms/WaterPump.h"

namespace umbrine {

/// A pump room whose four platforms shuttle from the start; its seesaws work nothing.
class S8SecondWaterPump : public WaterPump {
public:
    static constexpr const char* kRequiredObjects[] = {
        "platform1", "platform2", "platform3", "platform4", "leftSeesawBox", "rightSeesawBox"};
    static constexpr int kPlatformCount = 4;

    static S8SecondWaterPump* create() { return make<S8SecondWaterPump>(); }

    void Configure(const ObjectGroup& group);

    void EndContact(b2Contact* contact) override;
    void Breaking(const ReviveArgs& args) override;

private:
    /// Only the first platform is asked whether they run.
    void ActivityAllPlatform();
};

}  // namespace umbrine
