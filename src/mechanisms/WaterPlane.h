#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicStepIn;

/// A body of water: a sensor whose top edge is the water line, which can rise and fall between
/// levels. Bodies whose record has `reactsToWater` float in it and splash.
class WaterPlane : public BaseTrap {
public:
    static WaterPlane* create() { return make<WaterPlane>(); }

    void Configure(const MapObject& object);

    /// Owners drive it to change the level.
    KinematicStepIn* GetWaterMover() const { return mover_; }
    b2Body* GetWaterBody() const;
    /// The water's highest corner, in metres.
    b2Vec2 GetWaterLevel() const { return level_; }
    void SetWaterLevel(b2Vec2 level) { level_ = level; }
    void RefreshWaterLevel();

    /// A body other than the boy splashes when its vertical speed (m/s) is below this.
    float GetMinSoundYSpeed() const { return splashSpeed_; }
    void SetMinSoundYSpeed(float speed) { splashSpeed_ = speed; }

    /// Adds a body to those that float, or takes it out.
    void PushBackLemna(b2Body* body);
    void RemoveLemna(b2Body* body) { std::erase(floating_, body); }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    bool Splashes(const b2Fixture* entering) const;

    KinematicStepIn* mover_ = nullptr;
    b2Vec2 level_{0.f, 0.f};
    std::vector<b2Body*> floating_;
    float splashSpeed_ = -2.5f;
};

}  // namespace umbrine
