/*
 * Sets up the pump machinery through the base class and starts its platforms at once, so breaking
 * the trap just marks it solved and makes sure they run.
 */
#include "stages/stage8/S8SecondWaterPump.h"

#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/OnOffSeesaw.h"

namespace umbrine {

void S8SecondWaterPump::Configure(const ObjectGroup& group) {
    // The platforms must exist before the next call asks the first one.
    CreateMachinery(group, kPlatformCount);
    ActivityAllPlatform();
}

void S8SecondWaterPump::ActivityAllPlatform() {
    if (GetPlatform(1)->IsActivity()) return;
    for (KinematicRepeat* platform : platforms_) platform->SetActivity(true);
}

void S8SecondWaterPump::EndContact(b2Contact* contact) {
    leftSeesaw_->EndContact(contact);
    rightSeesaw_->EndContact(contact);
    for (KinematicRepeat* platform : platforms_) platform->EndContact(contact);
}

void S8SecondWaterPump::Breaking(const ReviveArgs&) {
    solved_ = true;
    ActivityAllPlatform();
}

}  // namespace umbrine
