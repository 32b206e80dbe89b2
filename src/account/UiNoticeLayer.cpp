/*
 * Builds the notice panel from a layout file and fills it with clones of the layout's own sample
 * label.
 */
#include "account/UiNoticeLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"

namespace umbrine {

bool UiNoticeLayer::init() {
    Node* layout = loadLayout("ui/uifornotice.ExportJson");
    addChild(layout);
    if (auto* confirm = findInLayout<Button>(layout, "conform")) {
        confirm->setTouchCallback([this](Widget*, TouchEventType) { onCloseCallback(); });
    }
    list_ = findInLayout<ListView>(layout, "list");
    lineTemplate_ = findInLayout<Text>(list_, "label");
    // The sample must not show as a line itself; the Ref keeps it alive for cloning once the list
    // has let go of it.
    if (lineTemplate_) list_->removeItem(lineTemplate_, false);
    return true;
}

void UiNoticeLayer::AddingTextLine(const std::string& text) {
    if (!lineTemplate_) return;
    Text* line = lineTemplate_->clone();
    line->setString(text.empty() ? " " : text);  // a label without text has no height
    // Index 0 is the top, so lines A, B, C must be added as C, B, A to read in order.
    list_->insertItem(line, 0);
}

void UiNoticeLayer::onCloseCallback() {
    if (list_) list_->removeAllItems();
    removeFromParent();
}

}  // namespace umbrine
