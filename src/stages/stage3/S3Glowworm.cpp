/*
 * Places glowworm swarms and braziers, and lights a fire when the boy touches its trigger.
 * Configure turns each trigger into a stored fire, with its position worked out from the brazier
 * of the same number; BeginContact later creates the flames from that record. A record is lit once
 * and stays lit.
 */
#include "stages/stage3/S3Glowworm.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kBrazierDepth = -30.f;
constexpr Vec2 kFireAboveBrazier{0.f, 24.f};

}  // namespace

void S3Glowworm::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "glowworm") {
            CreateGlowworm(object);
        } else if (object.name() == "brazier") {
            CreateBrazier(object);
        } else if (object.name() == "trigger") {
            CreateConfig(object);
        }
    }
}

void S3Glowworm::CreateGlowworm(const MapObject& object) {
    ParticleSystem* swarm = ParticleSystem::create(object.GetString("type"));
    if (!swarm) return;
    swarm->setPosition(object.center());
    scene_->addChild(swarm, object.GetInt("layer"));
}

void S3Glowworm::CreateBrazier(const MapObject& object) {
    auto* brazier = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    brazier->setScale(object.GetFloat("scale"));
    brazier->setPositionZ(kBrazierDepth);
    // The number goes in as the node's tag, which GetBrazierPosition searches for.
    scene_->addChild(brazier, object.GetInt("layer"), object.GetInt("type"));
    braziers_.push_back(brazier);
}

void S3Glowworm::CreateConfig(const MapObject& object) {
    const Vec2 brazier = GetBrazierPosition(object.origin(), object.GetInt("type"));
    fires_.push_back({.particleFile = object.GetString("filename"),
                      .position = brazier + kFireAboveBrazier,
                      .z = object.GetInt("layer"),
                      .scale = object.GetFloat("scale"),
                      .trigger = CreateMarker(object)});
}

Vec2 S3Glowworm::GetBrazierPosition(Vec2 fallback, int number) const {
    // The first brazier wins if two share a number. If none matches, the trigger's own origin
    // serves instead, and the fire stands 24 pixels above that.
    const auto brazier = std::ranges::find(braziers_, number, &Node::getTag);
    return brazier == braziers_.end() ? fallback : (*brazier)->getPosition();
}

void S3Glowworm::BeginContact(b2Contact* contact) {
    for (_Config& fire : fires_) {
        if (fire.lit || !IsContainBody(contact, fire.trigger, boy_->getB2Body())) continue;
        // Set before the flames are made, so a particle file that fails to load is not tried
        // again, though the sound still plays.
        fire.lit = true;
        CreateFire(fire);
        Audio3D::play2d("sound/3sMhbrs01");
    }
}

void S3Glowworm::CreateFire(const _Config& fire) {
    ParticleSystem* flames = ParticleSystem::create(fire.particleFile);
    if (!flames) return;
    // The flames share the brazier's depth of -30, so the two shift alike under a perspective
    // camera.
    flames->setPosition3D({fire.position, kBrazierDepth});
    flames->setScale(fire.scale);
    scene_->addChild(flames, fire.z);
}

}  // namespace umbrine
