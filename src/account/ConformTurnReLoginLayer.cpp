/*
 * Covers the screen with a dark layer that holds one message and one button, and swallows touches
 * so that what lies beneath does not react. The button queues a new login with the agency's last
 * login platform. It then leaves through the owning title's logout or, without an owner, through
 * the home scene.
 */
#include "account/ConformTurnReLoginLayer.h"

#include "account/ReturnHome.h"
#include "account/SdkAgency.h"
#include "account/UserManager.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "foundation/Localisation.h"
#include "foundation/ui/VisibleView.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

constexpr Color kShade{0, 0, 0, 240};
constexpr float kFontSize = 30;
constexpr float kButtonBelowTopPixels = 430;
constexpr int kContentZ = 1;

}  // namespace

ConformTurnReLoginLayer::ConformTurnReLoginLayer() : ColorLayer(kShade) {}

bool ConformTurnReLoginLayer::init() {
    Label* text = Label::create(GetUITextByKey("ConformTurnReLoginLayer_Content"), kFontSize);
    text->setPosition(VisibleView::Center());
    addChild(text, kContentZ);

    MenuItem* button = MenuItem::createWithText(GetUITextByKey("ConformTurnReLoginLayer_Button"),
                                                [this](MenuItem*) { onConfomTurningCallback(); });
    button->setPosition(VisibleView::Center().x, VisibleView::RightTop().y - kButtonBelowTopPixels);
    Menu* menu = Menu::create({button});
    // With the menu at the origin, the button's position counts in the layer's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu, kContentZ);

    addTouchListener({}, TouchMode::kSwallow);
    return true;
}

void ConformTurnReLoginLayer::SetOwner(Loginlayer* title) { ownerLoginlayer_ = title; }

void ConformTurnReLoginLayer::onConfomTurningCallback() {
    UserManager::GetInstance()->AddTask(UserTask::kLogInAgain,
                                        SdkAgency::GetInstance()->LastSucceedLoginPlatform());
    // The owner is held weakly, so a title that has gone in the meantime counts as none.
    if (ownerLoginlayer_) {
        ownerLoginlayer_->LogOutButtonCallBack();
    } else {
        ReturnHome();
    }
    ownerLoginlayer_ = nullptr;
    removeFromParent();
}

}  // namespace umbrine
