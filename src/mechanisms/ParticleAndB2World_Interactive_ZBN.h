#pragma once

#include <vector>

#include "scene/BaseTrap.h"
#include "scene/physics/RayCallbacks.h"

namespace umbrine {

class ParticleSystem;

/// A jet of particles (a laser, a blower, hot air) that ends at the first box in its way and
/// reports whether the boy stands in it.
class ParticleAndB2World_Interactive_ZBN : public BaseTrap {
public:
    static ParticleAndB2World_Interactive_ZBN* create() {
        return make<ParticleAndB2World_Interactive_ZBN>();
    }

    /// With `twoRays` the jet is 30 pixels wide. Gives null if the particle file is missing.
    ParticleSystem* CreateParticle(const MapObject& object, bool twoRays);
    ParticleSystem* GetParticle() const { return particle_; }
    Vec2 GetLauchPos() const;

    void SetActive(bool active);
    bool GetIsActive() const { return jetActive_; }

    // What the last cast found. Rays are cast every second frame, and only while the jet is on.

    /// Whether a ray met the boy with no box before him.
    bool IsRayCastBoy() const;
    bool IsRayCastBox() const;
    /// The box that the first ray reaches, or null.
    b2Fixture* GetCurrentFixture() const { return rays_.front().found.targetBoxFixture(); }

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Ray {
        Vec2 from;
        Vec2 to;
        ParticlePushBoxCallback found;
    };

    void LayRays(Vec2 start, float length, bool twoRays);
    void CastRays();

    ParticleSystem* particle_ = nullptr;
    std::vector<Ray> rays_;
    float launchDegrees_ = 0.f;
    float lifeScale_ = 0.f;
    float baseLife_ = 0.f;
    float secondsSinceCast_ = 0.f;
    bool jetActive_ = false;
};

}  // namespace umbrine
