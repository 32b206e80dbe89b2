/*
 * Builds the skip button, hidden and swallowing its touches, and leaves it to the caller to add it
 * to a scene and show it.
 */
#include "foundation/ui/SkipButton.h"

#include "engine/widgets/Button.h"
#include "foundation/Localisation.h"

namespace umbrine {
namespace {

constexpr Vec2 kPosition{940.f, 510.f};

}  // namespace

Button* CreateSkipButton(std::function<void()> onClick) {
    Button* button = Button::create(Localised("UiSkipping.png"));
    if (!button) return nullptr;
    button->setName("Button");
    button->setPosition(kPosition);
    button->setVisible(false);
    button->setSwallowTouches(true);
    // Called without a check, so the callback must not be empty.
    button->setClickCallback([onClick = std::move(onClick)](auto*) { onClick(); });
    return button;
}

}  // namespace umbrine
