#include "desktop/KeyFingers.h"

#include "engine/scene/Director.h"
#include "foundation/ui/UIBaseLayer.h"
#include "scene/controls/KeyItem.h"
#include "scene/controls/ScreenInput.h"
#include "ui/map/MapLayer.h"

namespace umbrine {

namespace {

// Lengths of strokes in pixels, each just beyond what the boy takes it for.
constexpr float kLean = 15;
constexpr float kFlick = 30;
constexpr float kLeap = 75;
constexpr float kDrop = 200;

Input& input() { return Director::getInstance()->input(); }

/// What of a scene matters to the keys.
struct Survey {
    Node* controls = nullptr;
    bool covered = false;

    void Visit(Node& node) {
        if (!node.isVisible()) return;
        const auto* gestures = dynamic_cast<ScreenInput*>(&node);
        if (dynamic_cast<VirtualLayer*>(&node) || (gestures && gestures->isTouchEnabled())) {
            controls = &node;
        }
        covered = covered || dynamic_cast<UIBaseLayer*>(&node) || dynamic_cast<MapLayer*>(&node);
        for (Node* child : node.getChildren()) Visit(*child);
    }
};

/// The layer that steers the boy, unless a dialog or the small map lies over it.
Node* FindControls() {
    const Director* director = Director::getInstance();
    Survey survey;
    if (Scene* scene = director->getRunningScene()) survey.Visit(*scene);
    return survey.covered || director->isPaused() ? nullptr : survey.controls;
}

}  // namespace

KeyFingers::Hand& KeyFingers::HandOf(PadKey key) {
    return key == PadKey::kJump || key == PadKey::kPush ? right_ : left_;
}

void KeyFingers::Press(PadKey key) {
    Hand& hand = HandOf(key);
    if (std::ranges::count(hand.held, key) > 0) return;
    hand.held.push_back(key);
    hand.fresh = key;
}

void KeyFingers::Release(PadKey key) { std::erase(HandOf(key).held, key); }

void KeyFingers::ReleaseAll() {
    left_.held.clear();
    right_.held.clear();
}

void KeyFingers::Update() {
    // The search for the controls is worth making only when a finger is about to come down.
    const auto isStarting = [](const Hand& hand) {
        return hand.fresh || (!hand.held.empty() && hand.shown != hand.held.back());
    };
    if (isStarting(left_) || isStarting(right_)) controls_ = FindControls();
    Update(left_, controls_);
    Update(right_, controls_);
}

void KeyFingers::Update(Hand& hand, Node* controls) {
    const std::optional<PadKey> fresh = std::exchange(hand.fresh, std::nullopt);
    std::optional<PadKey> wanted = fresh;
    if (!wanted && !hand.strokes.empty()) wanted = hand.shown;
    if (!wanted && !hand.held.empty()) wanted = hand.held.back();
    if (!controls) wanted.reset();

    if (fresh || wanted != hand.shown) {
        if (hand.shown) input().touchUp(hand.finger, hand.place);
        hand.shown = wanted;
        hand.strokes.clear();
        if (wanted) PutDown(hand, *wanted, *controls);
    }
    if (hand.strokes.empty()) return;
    hand.place += hand.strokes.front();
    hand.strokes.pop_front();
    input().touchMove(hand.finger, hand.place);
}

void KeyFingers::PutDown(Hand& hand, PadKey key, Node& controls) {
    if (const auto* pad = dynamic_cast<VirtualLayer*>(&controls)) {
        const Node* item = pad->GetKey(key);
        hand.place = item->convertToScreen(item->getContentSize().center());
    } else {
        hand.place = hand.home;
        hand.strokes = GestureFor(key);
        // A finger that stayed up there would jump again and again.
        if (key == PadKey::kJump) Release(key);
    }
    input().touchDownOn(&controls, hand.finger, hand.place);
}

std::deque<Vec2> KeyFingers::GestureFor(PadKey key) const {
    switch (key) {
        case PadKey::kLeft:
            return {{-kLean, 0}};
        case PadKey::kRight:
            return {{kLean, 0}};
        case PadKey::kUp:
            return {{0, kFlick}};
        case PadKey::kDown:
            return {{0, -kFlick}};
        case PadKey::kPush:
            return {};
        case PadKey::kJump:
            break;
    }
    // As on the pad: first towards the direction that is held, then up.
    if (left_.shown == PadKey::kLeft) return {{-kLeap, 0}, {0, kFlick}};
    if (left_.shown == PadKey::kRight) return {{kLeap, 0}, {0, kFlick}};
    if (left_.shown == PadKey::kDown) return {{0, -kDrop}};
    return {{0, kFlick}};
}

}  // namespace umbrine
