#pragma once

#include <string>

#include "engine/particles/ParticleCloud.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace umbrine {

/// Emits small pictures from its origin. It is active from its creation or restart until it is
/// stopped or its duration is over, drawn or not. Off screen it only counts the time, and catches
/// up when it is next seen.
class ParticleSystem : public Node {
public:
    /// Null, with a log line, if the file or its picture is missing or malformed.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }

    using Node::init;
    bool init(const std::string& file);

    /// May be changed at any time; particles that are in flight keep what they were born with.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    /// Not to be confused with `Node::isActive`.
    bool isEmitting() const { return emitting_; }

    /// Ends the emission; the particles in flight live on.
    void stop() { emitting_ = false; }

    /// Drops every particle and emits afresh.
    void restart();

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void catchUp();

    ParticleSettings settings_;
    Ref<Texture> texture_;
    ParticleCloud cloud_;
    bool emitting_ = false;
    float secondsEmitted_ = 0.f;

    // Time that the cloud has not been through yet: first emitting, then stopped.
    float owedEmittingSeconds_ = 0.f;
    float owedStoppedSeconds_ = 0.f;
};

}  // namespace umbrine
