/*
 * Starts the first pump once both seesaws are thrown, and links it with the second.
 * SetS4SecondWaterPump must come before the first start or Breaking, as both use that pump.
 */
#include "stages/stage4/S4FirstWaterPump.h"

#include "mechanisms/KinematicRepeat.h"

namespace umbrine {
namespace {

constexpr int kPlatformCount = 5;
constexpr int kSeizedPlatform = 2;

}  // namespace

void S4FirstWaterPump::Configure(const ObjectGroup& group) {
    CreateMachinery(group, kPlatformCount);
    ConfigureSounds(group);
}

void S4FirstWaterPump::BeginContact(b2Contact* contact) {
    WaterPump::BeginContact(contact);
    // Once running_ is set, further contacts cannot start the pump again.
    if (running_ || !IsLeftSeesawThrown() || !IsRightSeesawThrown()) return;
    solved_ = true;
    ActivityAllPlatform();
}

void S4FirstWaterPump::ActivityAllPlatform() {
    for (KinematicRepeat* platform : platforms_) {
        // The seized platform is passed over in this loop.
        if (platform != GetPlatform(kSeizedPlatform)) platform->SetActivity(true);
    }
    JoinMachine(*secondPump_);
    PlayCircleEffect(true);
}

void S4FirstWaterPump::Resetting(const ReviveArgs& args) {
    // Once the channels are solved, a reset leaves this pump as it is.
    if (AreChannelsSolved()) return;
    PlayCircleEffect(false);
    WaterPump::Resetting(args);
    running_ = false;
}

void S4FirstWaterPump::Breaking(const ReviveArgs&) {
    solved_ = true;
    ActivityAllPlatform();
}

}  // namespace umbrine
