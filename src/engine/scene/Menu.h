#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace umbrine {

/// Something to tap in a `Menu`, anchored at its middle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    /// Shows `selected` (or, with none, `normal`) while pressed. Null when `normal` is.
    static MenuItem* create(Node* normal, Node* selected, Callback callback);
    /// The same from pictures, each a sprite frame or else a file.
    static MenuItem* createWithPictures(const std::string& normal, const std::string& selected,
                                        Callback callback);
    /// A line of text that swells while pressed.
    static MenuItem* createWithText(const std::string& text, Callback callback,
                                    float fontSize = 32);

    bool init(Node* normal, Node* selected, Callback callback);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    /// Runs the callback, if the item is enabled.
    void activate();

private:
    using Node::init;

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
    bool swells_ = false;
};

/// A layer of items that follows one finger and activates the item on which it lifts. It starts
/// with its origin at the middle of the screen; colour and opacity cascade to the items.
class Menu : public Layer {
public:
    /// Null items are skipped.
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

    bool init() override { return init({}); }
    bool init(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void onExit() override;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    TouchListener* touchListener() const { return listener_; }

private:
    MenuItem* itemAt(Vec2 screen) const;
    void select(MenuItem* item);
    void stopTracking();

    TouchListener* listener_ = nullptr;
    Weak<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace umbrine
