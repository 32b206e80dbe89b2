/*
 * Builds the stage: init sets up the scene and the dog, creates the traps, then finishes.
 * CreateTraps ties the pumps, the platform and the channels together by pointers and fills the
 * lists that say which traps get frames and contacts, and in what order.
 */
#include "stages/stage4/StageFour.h"

#include "stages/stage4/S4DoorF.h"
#include "stages/stage4/S4DoorH.h"
#include "stages/stage4/S4Duckweed.h"
#include "stages/stage4/S4FirstWaterPump.h"
#include "stages/stage4/S4RisablePlatform.h"
#include "stages/stage4/S4SecondWaterPump.h"
#include "stages/stage4/S4ShipAndDoor.h"
#include "stages/stage4/S4SpilingWater.h"
#include "stages/stage4/S4TopTrap.h"

namespace umbrine {
namespace {

constexpr int kStage = 4;

/// The pumps, the platform and the channels are one machine.
void Link(S4FirstWaterPump& firstPump, S4SecondWaterPump& secondPump, S4RisablePlatform& platform,
          S4TopTrap& channels) {
    // The pointers run in both directions, and the pumps use theirs unchecked, for example
    // channels_ in AreChannelsSolved, so they must be set before a contact or a revive reaches a
    // pump.
    platform.SetRefrence(&firstPump, &secondPump);
    platform.SetS4TopTrap(&channels);
    firstPump.SetS4RisablePlatform(&platform);
    firstPump.SetS4SecondWaterPump(&secondPump);
    firstPump.SetS4TopTrap(&channels);
    secondPump.SetS4RisablePlatform(&platform);
    secondPump.SetS4FirstWaterPump(&firstPump);
    secondPump.SetS4TopTrap(&channels);
    channels.SetS4RisablePlatform(&platform);
}

}  // namespace

bool StageFour::init() {
    // The second pump's contact test dereferences the dog, so no trap is created without it.
    if (!Init(kStage) || !CreateDog()) return false;
    CreateTraps();
    Finished();
    return true;
}

void StageFour::CreateTraps() {
    auto* duckweed = AddTrap<S4Duckweed>("S4Duckweed");
    auto* firstPump = AddTrap<S4FirstWaterPump>("S4FirstWaterPump");
    auto* secondPump = AddTrap<S4SecondWaterPump>("S4SecondWaterPump");
    auto* platform = AddTrap<S4RisablePlatform>("S4RisablePlatform");
    auto* ship = AddTrap<S4ShipAndDoor>("S4ShipAndDoor");
    auto* spill = AddTrap<S4SpilingWater>("S4SpilingWater");
    auto* channels = AddTrap<S4TopTrap>("S4TopTrap");
    auto* doorF = AddTrap<S4DoorF>("S4DoorF");
    auto* doorH = AddTrap<S4DoorH>("S4DoorH");

    if (firstPump && secondPump && platform && channels) {
        Link(*firstPump, *secondPump, *platform, *channels);
    } else {
        // No part of the machine can run without the others.
        for (Node* part : std::initializer_list<Node*>{firstPump, secondPump, platform, channels}) {
            if (part) part->removeFromParent();
        }
        // Removal from the parent may destroy a node, so these pointers must not reach the route
        // lists below.
        firstPump = nullptr;
        secondPump = nullptr;
        platform = nullptr;
        channels = nullptr;
    }

    // Two calls a frame double the lift and drag of these waters.
    routes_.listening = {duckweed, spill, duckweed, spill, firstPump, secondPump,
                         platform, ship,  channels, doorF, doorH};
    routes_.beginContact = {duckweed, firstPump, secondPump, platform, ship,
                            spill,    channels,  doorF,      doorH};
    routes_.endContact = {duckweed, channels, ship, spill, platform, secondPump};
}

}  // namespace umbrine
