/*
 * Gives the pumps their pair of sounds and the step that marks a pump as running for good.
 * Whichever pump calls JoinMachine second finds the other running and enables the platform's two
 * calls.
 */
#include "stages/stage4/S4WaterPump.h"

#include "mechanisms/CircleAudio.h"
#include "roles/BoyRole.h"
#include "stages/stage4/S4RisablePlatform.h"
#include "stages/stage4/S4TopTrap.h"

namespace umbrine {

void S4WaterPump::ConfigureSounds(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "sDAudio1") {
            SetEffectName(object.GetString("type"));
        } else if (object.name() == "sDAudio2") {
            secondSound_ = object.GetString("type");
        } else {
            // Skips the Configure call below, which is meant for the two sound objects alone.
            continue;
        }
        CircleAudio::GetInstance()->Configure(object, boy_);
    }
}

void S4WaterPump::PlayCircleEffect(bool on) {
    for (const std::string& sound : {GetEffectName(), secondSound_}) {
        if (on) {
            CircleAudio::GetInstance()->Openning(sound);
        } else {
            CircleAudio::GetInstance()->Stopping(sound);
        }
    }
}

void S4WaterPump::JoinMachine(const S4WaterPump& otherPump) {
    running_ = true;
    // running_ is set before this return, so the first pump already counts as running when the
    // second one asks.
    if (!otherPump.IsRunning()) return;
    risingPlatform_->SetCallEnable(S4RisablePlatform::kLeftPedalCall, true);
    risingPlatform_->SetCallEnable(S4RisablePlatform::kRightPedalCall, true);
}

bool S4WaterPump::AreChannelsSolved() const { return channels_->IsThisTrapBreaked(); }

}  // namespace umbrine
