/*
 * Couples a particle effect with one or two rays along the same line. While the jet is on,
 * `Listening` casts the rays at intervals, and a box in the way shortens the particles' life so
 * that the jet appears to end there. The queries about the boy and the box read what the last cast
 * left in the rays, so they can lag behind the world by one interval.
 */
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using Jet = ParticleAndB2World_Interactive_ZBN;

constexpr float kSecondsBetweenCasts = 0.05f;
constexpr float kHalfWidthPixels = 15.f;

}  // namespace

ParticleSystem* Jet::CreateParticle(const MapObject& object, bool twoRays) {
    jetActive_ = object.GetBool("isActive");
    launchDegrees_ = object.GetFloat("LaunchAngle");
    lifeScale_ = object.GetFloat("percentLifeTime");
    // Needs `launchDegrees_`, read above. The rays are laid before the particle is created, so
    // they exist and are cast even when the particle file is missing.
    LayRays(object.center(), object.GetFloat("rayDistance"), twoRays);

    particle_ = ParticleSystem::create(object.GetString("particleFimeName"));
    if (!particle_) return nullptr;
    addChild(particle_);
    particle_->setAnchorPoint(kAnchorMiddle);
    particle_->setPosition(object.center());
    particle_->settings().angle.value = launchDegrees_;
    baseLife_ = particle_->settings().life.value;
    particle_->settings().life.value = baseLife_ * lifeScale_;
    if (!jetActive_) particle_->stop();
    return particle_;
}

void Jet::LayRays(Vec2 start, float length, bool twoRays) {
    const Vec2 axis(std::cos(toRadians(launchDegrees_)), std::sin(toRadians(launchDegrees_)));
    // `(-y, x)` is the axis turned a quarter counter-clockwise, so positive offsets lie to its
    // left: for a jet along (1, 0), 15 shifts the ray by (0, 15).
    const auto lay = [&](float toTheLeft) {
        const Vec2 from = start + Vec2(-axis.y, axis.x) * toTheLeft;
        rays_.push_back({from, from + axis * length});
    };
    lay(twoRays ? -kHalfWidthPixels : 0.f);
    if (twoRays) lay(kHalfWidthPixels);
}

Vec2 Jet::GetLauchPos() const { return particle_ ? particle_->getPosition() : rays_.front().from; }

void Jet::SetActive(bool active) {
    if (active == jetActive_) return;
    jetActive_ = active;
    if (!active) {
        // Casting stops with the jet, so the boy found last would otherwise go on being reported.
        for (Ray& ray : rays_) ray.found.ForgetBoy();
    }
    if (!particle_ || particle_->isEmitting() == active) return;
    if (active) {
        particle_->restart();
    } else {
        particle_->stop();
    }
}

bool Jet::IsRayCastBoy() const {
    return std::ranges::any_of(rays_, [](const Ray& ray) { return ray.found.boyNearer(); });
}

bool Jet::IsRayCastBox() const {
    return std::ranges::any_of(rays_, [](const Ray& ray) { return ray.found.box(); });
}

void Jet::Listening(float dt) {
    if (!jetActive_) return;
    secondsSinceCast_ += dt;
    if (secondsSinceCast_ < kSecondsBetweenCasts) return;
    // The surplus is dropped, not carried over. At 30 frames a second, one frame gives 0.033, too
    // little, and two give 0.067, so every second frame casts.
    secondsSinceCast_ = 0.f;
    CastRays();
}

void Jet::CastRays() {
    for (Ray& ray : rays_) {
        ray.found.ResettingState();
        scene_->RayCast(&ray.found, ray.from, ray.to);
    }
    const auto blocked =
        std::ranges::find_if(rays_, [](const Ray& ray) { return ray.found.box(); });
    // The first blocked ray in list order sets the length; with none blocked the jet has its full
    // reach. With a base life of 2 seconds, a scale of 0.5 and a box at fraction 0.4, the life
    // becomes 0.4 seconds.
    const float reach = blocked == rays_.end() ? 1.f : blocked->found.boxFraction();
    if (particle_) particle_->settings().life.value = baseLife_ * lifeScale_ * reach;
}

void Jet::Resetting(const ReviveArgs&) {
    if (!particle_) return;
    particle_->settings().angle.value = launchDegrees_;
    particle_->settings().life.value *= lifeScale_;  // the next cast works it out afresh
}

}  // namespace umbrine
