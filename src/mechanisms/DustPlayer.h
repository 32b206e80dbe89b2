#pragma once

#include <string_view>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class AVArmature;

/// Dust and rubble that fall when a trap fires or the boy enters a trigger, perhaps with a rumble
/// and a shake of the camera.
class DustPlayer : public BaseTrap {
public:
    static DustPlayer* create() { return make<DustPlayer>(); }

    /// Reads the group's objects of these names. An empty name matches none.
    void Configure(const ObjectGroup& group, std::string_view dustName, std::string_view shakerName,
                   std::string_view triggerName);

    /// One burst, in which each dust has its own chance and delay.
    void PlayingDust(bool withShake);
    /// Whether the first trigger takes part in the contact.
    bool IsThisTrggered(b2Contact* contact) const;

    float GetDelayToPlayShaking() const { return shakeDelay_; }
    void SetDelayToPlayShaking(float seconds) { shakeDelay_ = seconds; }
    /// The camera shakes, always in its own way, when this is above 0.
    float GetShakingPlayTime() const { return shakeSeconds_; }
    void SetShakingPlayTime(float seconds) { shakeSeconds_ = seconds; }
    float GetShakingHz() const { return shakeHz_; }
    void SetShakingHz(float rate) { shakeHz_ = rate; }
    int GetTriggerProbability() const { return triggerPercent_; }
    void SetTriggerProbability(int percent) { triggerPercent_ = percent; }
    /// The bursts that the triggers may still set off. A reset lifts the limit.
    int GetTriggerTimes() const { return playsLeft_; }
    void SetTriggerTimes(int plays) { playsLeft_ = plays; }

    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs&) override { playsLeft_ = kNoLimit; }

private:
    static constexpr int kNoLimit = 10000;

    void CreateDust(const MapObject& object);
    void CreateShaker(const MapObject& object);
    void CreateTrigger(const MapObject& object);

    std::vector<AVArmature*> dusts_;
    std::vector<b2Body*> triggers_;
    float shakeDelay_ = 0.f;
    float shakeSeconds_ = 0.f;
    float shakeHz_ = 100.f;
    int triggerPercent_ = 100;
    int playsLeft_ = kNoLimit;
};

}  // namespace umbrine
