#pragma once

#include "mechanisms/WaterPlane.h"

namespace umbrine {

class WaterSpray;

/// Water with ripples on it. The ripples, and a death zone if it has one, keep to its level.
class Pool : public WaterPlane {
public:
    /// Adds the ripples to the stage scene, in front of the middle map.
    void Configure(const MapObject& object);
    /// Ties a death zone to the level.
    void Carry(b2Body* deathZone);
    bool IsLevelMoving() const;

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    Vec2 LevelPosition() const;
    void PlaceSpray();

    WaterSpray* spray_ = nullptr;
    Vec2 sprayOffset_;
    b2Body* deathZone_ = nullptr;
};

}  // namespace umbrine
