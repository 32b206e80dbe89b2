#include "engine/widgets/ScrollView.h"

namespace umbrine {
namespace {

constexpr float kSpeedSmoothing = 0.6f;  // weight of the newest frame in the finger's speed
constexpr float kGlideSeconds = 0.25f;   // in which a glide slows to about a third
constexpr float kSlowestGlideSpeed = 10.f;

}  // namespace

void ScrollView::update(float dt) {
    if (held_) {
        speed_ = std::lerp(speed_, std::exchange(draggedThisFrame_, 0.f) / dt, kSpeedSmoothing);
    } else if (std::abs(speed_) > kSlowestGlideSpeed) {
        setScrollOffset(getScrollOffset() + speed_ * dt);
        speed_ *= std::exp(-dt / kGlideSeconds);
    }
}

void ScrollView::onTouch(const Touch& touch, TouchEventType type) {
    held_ = type == TouchEventType::kBegan || type == TouchEventType::kMoved;
    if (type == TouchEventType::kBegan) {
        speed_ = 0.f;
        draggedThisFrame_ = 0.f;
    } else if (type == TouchEventType::kMoved) {
        const float rise = riseSince(touch.previousLocation, touch);
        draggedThisFrame_ += rise;
        setScrollOffset(getScrollOffset() + rise);
    }
}

}  // namespace umbrine
