/*
 * Gives dialogs their shade, card, tap sound and helpers for words and answers. A touch reaches
 * the virtual onTouchEnded through the listener set in init, so a subclass reacts by overriding
 * it.
 */
#include "ui/dialogs/ShadedDialog.h"

#include "ui/MenuSounds.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

// An alpha of 240 out of 255 still lets a trace of the screen below through.
constexpr Color kShade{0, 0, 0, 240};
constexpr Color kAmber{255, 190, 92, 255};
constexpr Vec2 kCardPosition{510, 292};
constexpr int kContentZ = 1;

}  // namespace

ShadedDialog::ShadedDialog() : UIBaseLayer(kShade) {}

bool ShadedDialog::init() {
    menu_sound::PlayTap();
    // Keeps the words of the screen below from showing through these.
    AddPicture(*this, "UIScene/dialog_card.png", {kCardPosition});
    addTouchListener({.ended = [this](const Touch&) { onTouchEnded(); }});
    return true;
}

Label* ShadedDialog::AddText(const std::string& text, Vec2 position) {
    return AddLabel(*this, text, kFontSize, {position, kContentZ});
}

Button* ShadedDialog::AddAnswer(const std::string& picture, const std::string& text, Vec2 position,
                                std::function<void()> onClick, float fontSize) {
    Button* button = AddButton(*this, picture, {position, kContentZ}, std::move(onClick));
    if (!button) return nullptr;
    // Hides the picture but leaves the button working; the caption added next stays visible as a
    // child with its own opacity.
    button->setOpacity(0);
    AddCaption(*button, text, fontSize)->setColor(kAmber);
    return button;
}

}  // namespace umbrine
