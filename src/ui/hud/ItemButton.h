#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "foundation/save/AdditionalData.h"

namespace umbrine {

class Sprite;

/// One of the HUD's buttons for the notes book, the bag and the map. It slides down from above
/// the screen, and may wear a badge and be pointed at by a hand.
class ItemButton : public MenuItem {
public:
    /// `guideShown` is the saved flag that lets the hand come only once.
    bool init(const std::string& picture, float x, Additional guideShown, Callback callback);

    /// Whether the ring unfolds it.
    bool IsAvailable() const { return available_; }
    void SetAvailable(bool available) { available_ = available; }

    /// Its tag while it is shown, or slides in; hidden, it has `kHiddenTag`.
    static constexpr int kShowingTag = 1;
    static constexpr int kHiddenTag = 0;

    bool ItemIsShowing() const { return getTag() >= kShowingTag; }
    void ShowItemButton(float delay) { Slide(true, delay); }
    void HideItemButton(float delay) { Slide(false, delay); }
    void HideAtOnce();

    bool HasBadge() const { return badge_.get() != nullptr; }
    /// A count of 0 takes the badge off.
    void SetBadge(int count);
    void PulseBadge(bool digitToo);

    /// Adds the hand to `hud`, unless this account has seen it.
    void ShowGuideOnce(Node& hud);
    void RemoveGuide();

    static constexpr float kSlideSeconds = 0.2f;
    static float ShownY();

private:
    void Slide(bool showing, float delay);
    void SetShowing(bool showing);

    Additional guideShown_{};
    bool available_ = false;
    Weak<Sprite> badge_;
    Weak<Sprite> digit_;
    Weak<Node> hand_;
};

}  // namespace umbrine
