/*
 * Asks a yes-or-no question, where yes logs out and ends the application and no closes the dialog.
 * A weak pointer set at the end of init tells openers whether one exists.
 */
#include "ui/dialogs/QuitConfirmLayer.h"

#include "account/SdkAgency.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"
#include "ui/MenuSounds.h"

namespace umbrine {
namespace {

constexpr const char* kAnswerArea = "UIScene/CheckBox.png";

Weak<QuitConfirmLayer> showing;

void SetGlobalZOrderOfTree(Node& node, float zOrder) {
    // Global order is set on each node by itself, so the walk covers the whole tree. Children
    // added later need another call.
    node.setGlobalZOrder(zOrder);
    for (Node* child : node.getChildren()) SetGlobalZOrderOfTree(*child, zOrder);
}

}  // namespace

bool QuitConfirmLayer::Showing() { return showing != nullptr; }

void QuitConfirmLayer::QuitGame() {
    SdkAgency::GetInstance()->Logout();
    Director::getInstance()->end();
}

bool QuitConfirmLayer::init() {
    ShadedDialog::init();
    AddText(GetUITextByKey("QuitLayer_Title"), kQuestionPosition);
    if (!AddAnswer(kAnswerArea, GetUITextByKey("Common_Confim"), kConfirmPosition,
                   ConfirmClickCallBack) ||
        !AddAnswer(kAnswerArea, GetUITextByKey("Common_Cancel"), kCancelPosition,
                   [this] { CancelClickCallBack(); })) {
        return false;
    }
    // Set after both answers exist, so a dialog that failed to build is not reported as showing.
    showing = this;
    return true;
}

void QuitConfirmLayer::setGlobalZOrderIncluedChildren(int zOrder) {
    SetGlobalZOrderOfTree(*this, static_cast<float>(zOrder));
}

void QuitConfirmLayer::ConfirmClickCallBack() {
    menu_sound::PlayTap();
    QuitGame();
}

void QuitConfirmLayer::CancelClickCallBack() {
    menu_sound::PlayTap();
    Close();
}

}  // namespace umbrine
