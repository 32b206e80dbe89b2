#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class TreadBoard;

/// The dog's lesson: spikes in the floor that stay down only while someone holds their plate.
class S1SecondTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"_step"};

    enum class SpikeState { kAtRest = 1, kShotUp = 2, kLowered = 3 };

    static S1SecondTrap* create() { return make<S1SecondTrap>(); }

    void Configure(const ObjectGroup& group);
    SpikeState GetSpikeState() const { return state_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Breaking(const ReviveArgs& args) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreatePedal(const MapObject& object);
    void CreateSpikes(const MapObject& object);
    void CreateSpikeBody(const Rect& zone);

    void Impale();
    void ShootArrow();
    void ShootRevert();
    void HideShoot();
    /// `rise` counts from the rest position, as a share of the visible height.
    void MoveSpikes(SpikeState state, float rise, float seconds);
    static void SendMessageToCourse();
    static void PlayMusicEffect();

    TreadBoard* pedal_ = nullptr;
    Node* spikes_ = nullptr;
    b2Body* spikeBody_ = nullptr;
    Vec2 restPosition_;
    SpikeState state_ = SpikeState::kAtRest;
};

}  // namespace umbrine
