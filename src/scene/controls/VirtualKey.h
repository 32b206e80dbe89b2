#pragma once

#include "engine/scene/Layer.h"
#include "scene/controls/KeyItem.h"

namespace umbrine::toskel {

/// A group of keys under one finger: sliding from key to key releases one and presses the next.
class VirtualKey : public Layer {
public:
    static VirtualKey* create(const std::vector<KeyItem*>& items) {
        return make<VirtualKey>(items);
    }

    bool init(const std::vector<KeyItem*>& items);
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual KeyItem* getItemForTouch(const Touch& touch) const;

private:
    using Node::init;

    bool OnTouchBegan(const Touch& touch);
    void OnTouchEnded();
    /// Releases the tracked key and presses `item`, unless they are the same.
    void MoveTo(KeyItem* item);

    KeyItem* tracked_ = nullptr;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace umbrine::toskel
