#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;

/// A row of arrows beside a passage: each time the boy steps into the zone, the next one flies,
/// and only the one in flight kills.
class S8ArrowTreasure : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"trigger"};

    static S8ArrowTreasure* create() { return make<S8ArrowTreasure>(); }

    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

    int GetArrowIndex() const { return index_; }
    bool IsFlying() const { return flying_; }
    bool IsFinished() const { return finished_; }

private:
    void CreateArrow(const MapObject& object);
    void CreateTrigger(const MapObject& object);
    /// The map's treasure is the scene's to show.
    void CreateTreasure(const MapObject&) {}
    void ShootingArrow();
    void PlayMusic();

    b2Body* trigger_ = nullptr;
    std::vector<KinematicPingPong*> arrows_;
    int index_ = -1;
    bool flying_ = false;
    bool finished_ = false;
};

}  // namespace umbrine
