#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace umbrine {

class Node;
class Scene;

/// Collects fingers and keys from the window or a script and hands them to the running scene's
/// listeners at the start of a frame, front to back.
class Input {
public:
    Input();
    ~Input();

    void touchDown(int id, Vec2 location) { queue_.push_back({Kind::kDown, id, location}); }
    /// A finger that only `target` and its descendants hear.
    void touchDownOn(Node* target, int id, Vec2 location);
    void touchMove(int id, Vec2 location) { queue_.push_back({Kind::kMove, id, location}); }
    /// A finger stays down for at least one frame, however short the press was.
    void touchUp(int id, Vec2 location) { queue_.push_back({Kind::kUp, id, location}); }
    void touchCancel(int id) { queue_.push_back({Kind::kCancel, id}); }
    void keyDown(KeyCode key) { queue_.push_back({.kind = Kind::kKeyDown, .key = key}); }
    void keyUp(KeyCode key) { queue_.push_back({.kind = Kind::kKeyUp, .key = key}); }

    /// Delivers what has come. With no scene, new fingers and keys reach nobody.
    void dispatch(Scene* scene);
    /// Forgets every finger and everything queued.
    void clear();

private:
    enum class Kind { kDown, kMove, kUp, kCancel, kKeyDown, kKeyUp };

    struct Event {
        Kind kind;
        int id = 0;
        Vec2 location;
        KeyCode key = KeyCode::kBack;
        std::optional<Weak<Node>> target;
    };

    struct Claim {
        Weak<Node> node;
        Ref<TouchListener> listener;
    };

    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    void deliver(const Event& event, Scene* scene);
    void beginTouch(const Event& event, Scene* scene);
    void continueTouch(const Event& event);
    static void deliverKey(const Event& event, Scene* scene);
    static std::vector<Claim> listenersFrontToBack(Node* root);

    std::deque<Event> queue_;
    std::map<int, Finger> fingers_;
};

}  // namespace umbrine
