#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace umbrine::toskel {

/// A key of the pad. Unlike a menu item it reports both its press and its release.
class KeyItem : public Node {
public:
    using Callback = std::function<void(KeyItem* sender)>;

    bool initWithCallback(Callback press, Callback release);
    void setAllCallback(Callback press, Callback release);

    virtual void activatePress();
    virtual void activateRelease();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isSelected() const { return selected_; }

    bool IsPressDown() const { return pressDown_; }
    /// A key that is not pressed is drawn faint.
    void SetPressDown(bool pressDown);

private:
    Callback press_;
    Callback release_;
    bool selected_ = false;
    bool enabled_ = true;
    bool pressDown_ = false;
};

/// A key that shows one of three images; all but the normal one may be null.
class KeySprite : public KeyItem {
public:
    static KeySprite* create(Node* normal, Node* selected, Node* disabled) {
        return make<KeySprite>(normal, selected, disabled);
    }

    bool init(Node* normal, Node* selected, Node* disabled);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    virtual void updateImagesVisibility();

private:
    enum Image { kNormal = 1, kSelected, kDisabled };  // the children's tags

    using Node::init;
    /// Falls back on the normal image.
    void ShowOnly(Image image);
};

}  // namespace umbrine::toskel
