#pragma once

#include <array>
#include <optional>

#include "engine/scene/Layer.h"
#include "scene/controls/ScreenHandler.h"

namespace umbrine {

class Sprite;

namespace toskel {
class KeyItem;
}

/// The keys of the pad; the numbers are their nodes' tags.
enum class PadKey { kUp = 1, kDown, kLeft, kRight, kJump, kPush };

/// The key-pad scheme: a direction pad and an action pad, either of which can be dragged
/// elsewhere after holding its centre for a second.
class VirtualLayer : public Layer {
public:
    static VirtualLayer* create() { return make<VirtualLayer>(); }

    bool init() override;
    void setVisible(bool visible) override;

    void SetBoyRole(ScreenHandler* boy) { boy_ = boy; }
    /// Called after each physics sub-step.
    void Listening(float dt);

    toskel::KeyItem* GetKey(PadKey key) const { return keys_[static_cast<int>(key) - 1]; }

private:
    struct Pad {
        Node* centre = nullptr;
        Sprite* indicator = nullptr;
        Rect range;  // where the centre may be dragged
    };

    Pad AddPad(Vec2 position, Rect range, const char* backdrop, const char* indicator,
               std::initializer_list<PadKey> keys);
    toskel::KeyItem* MakeKey(PadKey key);
    bool IsHeld(PadKey key) const;

    void OnPress(PadKey key);
    void OnRelease(PadKey key);
    void Jump();
    void SendLeft(const ScreenHandler::_Message& message);
    void SendRight(const ScreenHandler::_Message& message);

    bool OnDragBegan(const Touch& touch);
    void OnDragMoved(const Touch& touch);
    void EndDrag();

    ScreenHandler* boy_ = nullptr;
    std::array<toskel::KeyItem*, 6> keys_{};
    ScreenHandler::_Message leftMessage_;
    ScreenHandler::_Message rightMessage_;
    std::optional<PadKey> directionLock_;
    bool pushLock_ = false;

    Pad leftPad_;
    Pad rightPad_;
    TouchListener* dragListener_ = nullptr;
    Pad* draggedPad_ = &leftPad_;
    bool dragging_ = false;
    Vec2 touchStart_;
};

}  // namespace umbrine
