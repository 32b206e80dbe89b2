/*
 * Takes queued touch and key events and hands them to the listeners of scene nodes when `dispatch`
 * runs. A touch going down is offered to listeners from front to back, and those that take it are
 * stored as the finger's claims; its later events go to them alone. Keys are offered to every
 * listening node. Callbacks may change the scene, so listeners are collected beforehand and
 * checked again just before each call.
 */
#include "engine/input/Input.h"

#include <ranges>
#include <set>

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace umbrine {

namespace {

std::vector<Node*> nodesFrontToBack(Node* root) {
    std::vector<Node*> nodes;
    if (!root) return nodes;
    const std::vector<PlacedNode> order = listInDrawOrder(*root, HiddenNodes::kInclude);
    // What is drawn last lies in front, hence the reversal. Hidden nodes are in the list too.
    for (const PlacedNode& placed : order | std::views::reverse) nodes.push_back(placed.node);
    return nodes;
}

/// The node, held for the length of a callback, if it and its listener can still hear.
Ref<Node> hearing(Node* node, const TouchListener& listener) {
    return node && node->isActive() && listener.isEnabled() ? node : nullptr;
}

}  // namespace

Input::Input() = default;

Input::~Input() = default;

void Input::touchDownOn(Node* target, int id, Vec2 location) {
    queue_.push_back({.kind = Kind::kDown, .id = id, .location = location, .target = target});
}

// Fingers that are down are forgotten without a call to their `cancelled` handlers.
void Input::clear() {
    queue_.clear();
    fingers_.clear();
}

// A finger that goes down in this call does not go up in it: the up and all later events of that
// finger wait for the next call. With down, move, up, down queued for one finger, the first two
// are delivered now and the last two next time. Keys and other fingers are not held back.
void Input::dispatch(Scene* scene) {
    std::set<int> cameDown;
    std::set<int> waiting;
    std::deque<Event> later;
    // The queue is emptied first, so events that callbacks add wait for the next call.
    for (const Event& event : std::exchange(queue_, {})) {
        const bool isKey = event.kind == Kind::kKeyDown || event.kind == Kind::kKeyUp;
        if (event.kind == Kind::kUp && cameDown.contains(event.id)) waiting.insert(event.id);
        if (!isKey && waiting.contains(event.id)) {
            later.push_back(event);
            continue;
        }
        if (event.kind == Kind::kDown) cameDown.insert(event.id);
        deliver(event, scene);
    }
    // Held events go ahead of those added meanwhile, which keeps each finger's events in order.
    queue_.insert(queue_.begin(), later.begin(), later.end());
}

void Input::deliver(const Event& event, Scene* scene) {
    switch (event.kind) {
        case Kind::kDown:
            continueTouch({Kind::kCancel, event.id});  // in case its end got lost
            return beginTouch(event, scene);
        case Kind::kMove:
        case Kind::kUp:
        case Kind::kCancel:
            return continueTouch(event);
        case Kind::kKeyDown:
        case Kind::kKeyUp:
            return deliverKey(event, scene);
    }
}

std::vector<Input::Claim> Input::listenersFrontToBack(Node* root) {
    std::vector<Claim> listeners;
    for (Node* node : nodesFrontToBack(root)) {
        for (const auto& listener : node->touchListeners_) listeners.push_back({node, listener});
    }
    // Listeners that are not `kAllAtOnce` are asked first, each group staying front to back. One
    // that swallows the touch therefore also keeps it from every `kAllAtOnce` listener.
    std::ranges::stable_partition(listeners, [](const Claim& entry) {
        return entry.listener->mode() != TouchMode::kAllAtOnce;
    });
    return listeners;
}

void Input::beginTouch(const Event& event, Scene* scene) {
    Finger finger{{event.id, event.location, event.location, event.location}};
    // A touch aimed at a node searches from that node instead of the scene; if the node is gone,
    // the root is null and nobody gets the touch.
    Node* root = scene && event.target ? event.target->get() : scene;
    for (const Claim& entry : listenersFrontToBack(root)) {
        const Ref<Node> node = hearing(entry.node, *entry.listener);
        if (!node) continue;
        const auto& began = entry.listener->handlers().began;
        const bool accepted = !began || began(finger.touch);
        // Having no `began` handler counts as accepting, and a `kAllAtOnce` listener keeps the
        // finger even if its handler declines.
        if (!accepted && entry.listener->mode() != TouchMode::kAllAtOnce) continue;
        finger.claims.push_back(entry);
        if (entry.listener->mode() == TouchMode::kSwallow) break;
    }
    fingers_[event.id] = std::move(finger);
}

void Input::continueTouch(const Event& event) {
    const auto found = fingers_.find(event.id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = touch.location;
    // A cancel may carry no location, like the one `deliver` makes, so the last known one stays.
    if (event.kind != Kind::kCancel) touch.location = event.location;

    // The loop runs on a copy, and an ended finger is erased before it, so callbacks may change
    // `fingers_`, for instance through `clear`.
    const Finger finger = found->second;
    if (event.kind != Kind::kMove) fingers_.erase(found);
    const auto handler = event.kind == Kind::kMove ? &TouchHandlers::moved
                         : event.kind == Kind::kUp ? &TouchHandlers::ended
                                                   : &TouchHandlers::cancelled;
    for (const Claim& claim : finger.claims) {
        const Ref<Node> node = hearing(claim.node, *claim.listener);
        const auto& callback = claim.listener->handlers().*handler;
        if (node && callback) callback(finger.touch);
    }
}

void Input::deliverKey(const Event& event, Scene* scene) {
    // Nodes are held weakly, since an earlier callback may destroy one whose turn is still to
    // come; the listeners themselves are kept alive. No listener can stop a key from reaching the
    // next.
    std::vector<std::pair<Weak<Node>, Ref<KeyListener>>> listeners;
    for (Node* node : nodesFrontToBack(scene)) {
        for (const auto& listener : node->keyListeners_) listeners.emplace_back(node, listener);
    }
    for (const auto& [watched, listener] : listeners) {
        const Ref<Node> node = watched.get();
        if (!node || !node->isActive() || listener->isCancelled()) continue;
        const auto& callback =
            event.kind == Kind::kKeyDown ? listener->pressed : listener->released;
        if (callback) callback(event.key);
    }
}

}  // namespace umbrine
