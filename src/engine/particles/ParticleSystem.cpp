/*
 * Keeps account of time on every update, but simulates only when the system is drawn in view.
 * Updates add to an emitting or a stopped debt; a draw whose box is visible pays both to the
 * cloud, then draws one quad for each particle.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/Renderer.h"

namespace umbrine {

bool ParticleSystem::init(const std::string& file) {
    const Value root = readPlist(file);
    if (root.isNull()) return false;
    texture_ =
        TextureCache::getInstance()->add(FileUtils::beside(file, root["texture"].asString()));
    if (!texture_) return false;
    settings_ = ParticleSettings::read(root);
    cloud_.seed(random::next());
    restart();
    return true;
}

void ParticleSystem::restart() {
    cloud_.clear();
    emitting_ = true;
    secondsEmitted_ = 0.f;
    // Owes one longest life in advance, so that the first visible draw shows a full cloud: 2.5
    // seconds for a life of 2 with variance 0.5. It is not added to secondsEmitted_, so it takes
    // nothing off the duration.
    owedEmittingSeconds_ = settings_.prewarm ? settings_.life.highest() : 0.f;
    owedStoppedSeconds_ = 0.f;
}

void ParticleSystem::update(float dt) {
    if (!emitting_) {
        owedStoppedSeconds_ += dt;
        return;
    }
    // Splits the step that crosses the end. With a duration of 1, 0.75 emitted and a dt of 0.5,
    // 0.25 goes to each debt. A negative duration never ends, and the max covers one shortened
    // below what has already been emitted.
    if (settings_.duration >= 0.f && secondsEmitted_ + dt >= settings_.duration) {
        const float last = std::max(settings_.duration - secondsEmitted_, 0.f);
        owedStoppedSeconds_ += dt - last;
        dt = last;
        stop();
    }
    secondsEmitted_ += dt;
    owedEmittingSeconds_ += dt;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    // The cloud's own box is joined in because particles born under earlier settings may lie
    // beyond the reach of the present ones.
    const Rect reach = ParticleCloud::reach(settings_).united(cloud_.bounds());
    if (!renderer.visibleRect(toWorld).intersects(reach)) return;
    catchUp();

    const Color tint = getDisplayedColor();
    const Blend blend = settings_.additive ? Blend::kAdditive : Blend::kAlpha;
    const Rect texels({}, texture_->getSize());
    for (const Particle& particle : cloud_.particles()) {
        const Quad quad = Quad::of(Rect::around({}, particle.size(settings_)), texels);
        const Transform place =
            Transform::place(particle.position, particle.turn(settings_), {1, 1});
        renderer.drawQuad(texture_, quad, toWorld * place, particle.color(settings_) * tint, blend);
    }
}

void ParticleSystem::catchUp() {
    // Emitting time is paid first because it passed first. Each debt is zeroed as it is taken, so
    // no time is simulated twice.
    cloud_.advance(settings_, std::exchange(owedEmittingSeconds_, 0.f), true);
    cloud_.advance(settings_, std::exchange(owedStoppedSeconds_, 0.f), false);
}

}  // namespace umbrine
