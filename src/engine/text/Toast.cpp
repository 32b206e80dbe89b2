/*
 * Shows a short message near the bottom of the screen, on the director's overlay. `showToast`
 * moves to the main thread and replaces the toast that is there. The new one builds its label and
 * backdrop, then ages with each frame event until it removes itself.
 */
#include "engine/text/Toast.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace umbrine {

namespace {

constexpr const char* kName = "toast";
constexpr float kShownSeconds = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFontSize = 20;
constexpr float kWidestShare = 0.8f;  // of the screen
constexpr float kBottomMargin = 28;
// Both sides together: 18 left and right of the text, 9 above and below.
constexpr Size kPadding{36, 18};
constexpr Color kBackdrop{16, 14, 12, 220};
constexpr Color kInk{240, 230, 208};

/// A strip of text that fades in and out. It counts frames itself, so it also goes while the
/// director is paused.
class Toast : public Node {
public:
    bool init(const std::string& text) {
        const Size screen = Director::getInstance()->getVisibleSize();
        Label* label = Label::create(text, kFontSize);
        label->setDimensions({screen.width * kWidestShare, 0});
        label->setAlignment(TextAlign::kCenter);
        label->setColor(kInk);

        const Size size{label->getTextSize().width + kPadding.width,
                        label->getTextSize().height + kPadding.height};
        auto* backdrop = make<ColorLayer>(kBackdrop);
        backdrop->setContentSize(size);
        // Centres the strip on the toast's origin, where the label's middle already lies.
        backdrop->setPosition(-size.center());
        addChild(backdrop);
        addChild(label);
        setPosition(screen.width / 2, kBottomMargin + size.height / 2);
        setCascadeOpacityEnabled(true);
        setOpacity(0);
        // The callback uses `this`, so the subscription is a member and ends with the toast.
        frames_ = Director::getInstance()->events().listen(Director::kFrameEvent,
                                                           [this](void*) { age(); });
        return true;
    }

private:
    using Node::init;

    void age() {
        seconds_ += Director::getInstance()->getAnimationInterval();
        // Rises, holds and falls in one formula: about 127 at 0.15 s, far above 255 in the middle,
        // where `setOpacity` clamps it, and about 127 again at 3.85 s.
        setOpacity(kOpaque * std::min(seconds_, kShownSeconds - seconds_) / kFadeSeconds);
        // This may destroy the toast, so it has to come last.
        if (seconds_ >= kShownSeconds) removeFromParent();
    }

    Subscription frames_;
    float seconds_ = 0;
};

}  // namespace

void showToast(std::string text) {
    // The closure owns the text, as it may run after the caller has returned.
    runOnMainThread([text = std::move(text)] {
        Node& overlay = Director::getInstance()->overlay();
        overlay.removeChildByName(kName);
        overlay.addChild(make<Toast>(text), 0, kName);
    });
}

}  // namespace umbrine
