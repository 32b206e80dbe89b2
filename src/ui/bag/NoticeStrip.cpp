/*
 * Shows one of two contents, a fixed picture or a text, on a strip at the top that fades away by
 * itself. Both public calls end in ShowOnly, which hides the other child and restarts a sequence
 * of 3 + 0.5 = 3.5 seconds.
 */
#include "ui/bag/NoticeStrip.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr float kFontSize = 28.f;
constexpr float kStaySeconds = 3.f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

bool NoticeStrip::init() {
    if (!Sprite::init(SpriteFrame::fromFrameOrFile("unknowBlack.png"))) return false;
    const Vec2 middle = getContentSize().center();
    setName("notice");
    setPosition(middle.x, VisibleView::Top().y - middle.y);
    setCascadeOpacityEnabled(true);
    unknownTreasure_ = AddPicture(*this, "unKnow.png", {middle});
    text_ = Label::create("", kFontSize);
    text_->setPosition(middle);
    addChild(text_, 0, "noticeText");
    Hide();
    return unknownTreasure_ != nullptr;
}

void NoticeStrip::ShowUnknownTreasure() {
    if (!isVisible()) ShowOnly(unknownTreasure_);
}

void NoticeStrip::ShowText(const std::string& text) {
    text_->setString(text);
    ShowOnly(text_);
}

void NoticeStrip::ShowOnly(const Node* content) {
    for (Node* child : getChildren()) child->setVisible(child == content);
    // The old sequence must stop first, or it would fade and hide the new notice at its own time.
    // Opacity is reset because an earlier fade leaves it lowered.
    stopAllActions();
    setVisible(true);
    setOpacity(kOpaque);
    runAction(act::sequence(act::delay(kStaySeconds), act::fadeOut(kFadeSeconds), act::hide()));
}

void NoticeStrip::Hide() {
    stopAllActions();
    setVisible(false);
}

}  // namespace umbrine
