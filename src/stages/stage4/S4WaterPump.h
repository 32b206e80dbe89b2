#pragma once

#include <string>

#include "mechanisms/WaterPump.h"

namespace umbrine {

class S4RisablePlatform;
class S4TopTrap;

/// What the two pumps of this chapter share: their two sounds, and their part in the machine.
class S4WaterPump : public WaterPump {
public:
    void SetS4RisablePlatform(S4RisablePlatform* platform) { risingPlatform_ = platform; }
    void SetS4TopTrap(S4TopTrap* channels) { channels_ = channels; }

    /// Whether both seesaws were thrown, so that it runs for good.
    bool IsRunning() const { return running_; }

protected:
    void ConfigureSounds(const ObjectGroup& group);
    void PlayCircleEffect(bool on);
    /// The pump that starts second lets the boy call the dog to the rising platform's plates.
    void JoinMachine(const S4WaterPump& otherPump);
    /// From then on a revive leaves the pumps alone.
    bool AreChannelsSolved() const;

    bool running_ = false;

private:
    std::string secondSound_;
    S4RisablePlatform* risingPlatform_ = nullptr;
    S4TopTrap* channels_ = nullptr;
};

}  // namespace umbrine
