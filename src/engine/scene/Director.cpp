/*
 * Runs the frame and the stack of scenes. Pushing, popping and replacing change the stack, while
 * running_ stays as it is until changeScene, called from step, compares it with the top and does
 * the exit, clean-up and entry. A fade holds that comparison back until it is halfway through.
 * Drawing lists the running tree, lays the fade's black over it and puts the overlay on top.
 */
#include "engine/scene/Director.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"

namespace umbrine {

namespace {

constexpr float kFieldOfViewDegrees = 60;

std::optional<Rect> clipOf(const Node* clipper) {
    std::optional<Rect> clip;
    for (const Node* node = clipper; node; node = node->getParent()) {
        if (!node->clipsChildren()) continue;
        const Rect box =
            Rect(node->convertToScreen({}), {})
                .united({node->convertToScreen(node->getContentSize().at({1, 1})), {}});
        // Nested clippers narrow each other, so a child of two shows just where both boxes
        // overlap. With no clipper the result stays empty, which means no clip.
        clip = clip ? clip->intersection(box) : box;
    }
    return clip;
}

/// Outside a scene there are no cameras, and the world is the design area.
void drawTree(Node& root, const Scene* scene, Renderer& renderer) {
    const Node* clipper = nullptr;
    for (const PlacedNode& placed : listInDrawOrder(root, HiddenNodes::kSkip)) {
        const Camera* camera = scene ? scene->getCameraFor(placed.node->getCameraMask()) : nullptr;
        if (scene && !camera) continue;
        renderer.setCamera(camera);
        // Neighbours in the list often share a clipper, so the walk up the ancestors is repeated
        // only when it changes.
        if (clipper != placed.clippedBy) renderer.setClip(clipOf(clipper = placed.clippedBy));
        placed.node->draw(renderer, placed.toWorld);
    }
    renderer.setCamera(nullptr);
    renderer.setClip(std::nullopt);
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes reach for it from their destructors.
    static auto* instance = new Director;
    return instance;
}

Director::Director() : overlay_(new Node) {}

float Director::getEyeDistance() const {
    static const float tangent = std::tan(toRadians(kFieldOfViewDegrees / 2));
    return getVisibleSize().height / 2 / tangent;
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    // A scene that is not running has no exit ahead of it and is cleaned up here; the running one
    // waits for leaveRunningScene.
    if (stack_.back() != running_) stack_.back()->cleanUp();
    autorelease(stack_.back());  // the caller may be one of its nodes
    stack_.pop_back();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || (!stack_.empty() && stack_.back() == scene)) return;
    popScene();
    pushScene(scene);
    fade_.reset();
}

void Director::replaceSceneWithFade(Scene* scene, float seconds) {
    if (!scene) return;
    replaceScene(scene);
    // Set after replaceScene, which clears any fade.
    fade_ = Fade{seconds};
}

bool Director::isChangingScene() const {
    return fade_ || running_ != (stack_.empty() ? nullptr : stack_.back().get());
}

void Director::step() {
    ++frames_;
    drainAutoreleasePool();
    changeScene();
    runQueuedWork();
    AudioEngine::update(interval_);
    events_.dispatch(kFrameEvent);
    input_.dispatch(fade_ ? nullptr : running_.get());
    if (!paused_) {
        scheduler_.update(interval_);
        events_.dispatch(kAfterUpdateEvent);
    }
    drainAutoreleasePool();
}

void Director::changeScene() {
    if (fade_) {
        fade_->elapsed += interval_;
        // With a fade of 1 second and steps of 0.25, the first step returns here, the second
        // reaches 0.5 and changes the scene, and the fourth ends the fade.
        if (fade_->isDarkening()) return;
        if (fade_->elapsed + kTimeToleranceSeconds >= fade_->seconds) fade_.reset();
    }
    const bool fading = fade_.has_value();
    const Ref<Scene> next = stack_.empty() ? nullptr : stack_.back();
    if (next != running_) {
        leaveRunningScene();
        running_ = next;
        if (next) next->enter();
        // Reached when the last scene has gone, not before a first one is pushed, as null then
        // equals running_.
        if (!next) end();
    }
    if (next && !fading) next->finishTransition();
}

void Director::leaveRunningScene() {
    if (!running_) return;
    running_->exit();
    // A scene still on the stack is merely covered and will enter again, so its actions and
    // schedules stay.
    if (std::ranges::find(stack_, running_) == stack_.end()) running_->cleanUp();
    running_ = nullptr;
}

void Director::draw(Renderer& renderer) {
    if (running_) drawTree(*running_, running_, renderer);
    if (fade_) {
        // Rises from 0 to 1 at half time and falls again: a quarter of the way through gives 1 -
        // |0.5 - 1| = 0.5.
        const float darkness = 1 - std::abs(2 * fade_->elapsed / fade_->seconds - 1);
        const auto opacity = static_cast<uint8_t>(std::clamp(darkness, 0.f, 1.f) * kOpaque);
        renderer.fillRect({{}, getVisibleSize()}, {}, {0, 0, 0, opacity});
    }
    drawTree(*overlay_, nullptr, renderer);
}

void Director::reset() {
    while (!stack_.empty()) popScene();
    // The stack is empty by now, so the running scene is cleaned up as well as exited.
    leaveRunningScene();
    overlay_->removeAllChildren();
    input_.clear();
    drainAutoreleasePool();
    fade_.reset();
    view_.reset();
    paused_ = ended_ = false;
    animating_ = true;
}

}  // namespace umbrine
