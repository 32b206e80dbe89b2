/*
 * Leads the dialog from question to result. Cancel closes it at once; confirm erases the data,
 * hides the question and shows the outcome in its place. From then on `resultShown_` lets a tap
 * run the close callback and the reset callback, in that order.
 */
#include "ui/settings/ResetDateConfirmLayer.h"

#include "foundation/Localisation.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/VisibleView.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr const char* kAnswerArea = "CheckBoxL.png";

}  // namespace

// The result is that of the removal alone; the later steps run even if it failed.
bool ResetDateConfirmLayer::clearTheArchiveData() {
    const bool removed = RemoveAllData();
    AddSearchPaths({"UIScene", "UIScene/Bag", "UIScene/Bubble", "UIScene/Bubble/bubbleword",
                    "UIScene/Bubble/chapter", "UIScene/Bubble/Firstbubble", "UIScene/Bubble/Title",
                    "UIScene/CSB", "UIScene/GameScene", "UIScene/Loginlayer", "UIScene/MapLayer",
                    "UIScene/Notes", "UIScene/Notes/Btn", "UIScene/Notes/illustration",
                    "UIScene/Notes/Num"});
    ClearLoadedData();
    LoadAllData();
    // Zeroed after the reload, so that progress starts over in the data now loaded. MemoryLayer
    // reads a highest stage of 0 as 1, which leaves its first chapter open.
    for (Additional progress :
         {Additional::kLastStage, Additional::kLastCheckpoint, Additional::kHighestStage}) {
        AlterAdditionalData(progress, 0);
    }
    return removed;
}

bool ResetDateConfirmLayer::init() {
    ShadedDialog::init();
    notice_ = AddText(GetUITextByKey("SettingLayer_ResetNotice"), kQuestionPosition);
    confirmButton_ = AddAnswer(kAnswerArea, GetUITextByKey("SettingLayer_ResetConfim"),
                               kConfirmPosition, [this] { ConfirmClickCallBack(); });
    cancelButton_ = AddAnswer(kAnswerArea, GetUITextByKey("SettingLayer_ResetCancel"),
                              kCancelPosition, [this] { CancelClickCallBack(); });
    return confirmButton_ && cancelButton_;
}

void ResetDateConfirmLayer::ConfirmClickCallBack() {
    menu_sound::PlayTap();
    ResetResult(clearTheArchiveData());
}

void ResetDateConfirmLayer::CancelClickCallBack() {
    menu_sound::PlayTap();
    Close();
}

void ResetDateConfirmLayer::ResetResult(bool success) {
    resultShown_ = true;
    notice_->setVisible(false);
    for (Button* button : {confirmButton_, cancelButton_}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    AddText(GetUITextByKey(success ? "SettingLayer_ResetSuccess" : "SettingLayer_ResetFailure"),
            kDesignSize.center());
}

// Until the result is shown a tap does nothing, so the question has to be answered with a button.
void ResetDateConfirmLayer::onTouchEnded() {
    if (!resultShown_) return;
    const Ref<Node> keepAlive = this;  // the callback removes the panel that holds this dialog
    menu_sound::PlayTap();
    RunCloseCallBack();
    if (onReset_) onReset_();
    // Tested after the callbacks because they can change it: SettingLayer::OnResetData turns
    // auto-close off and closes its whole panel, and the dialog then must not remove itself as
    // well.
    if (IsAutoClose()) removeFromParent();
}

}  // namespace umbrine
