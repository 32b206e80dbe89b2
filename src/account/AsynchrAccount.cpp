/*
 * Shows two text buttons over a paused game and turns the player's tap into an accepted or
 * declined account switch. Entering the scene registers the touch listener and pauses the
 * director; leaving it undoes both. A tap is compared with a fixed rectangle around each button
 * label, the answer goes to the agency, and the dialog then removes itself. When the switch is
 * refused, the next step depends on where the player is: a message at the title, otherwise a
 * logout followed by the home scene or a new platform login.
 */
#include "account/AsynchrAccount.h"

#include <cmath>

#include "account/ReturnHome.h"
#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/Localisation.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/ui/VisibleView.h"

namespace umbrine {
namespace {

constexpr float kFontSize = 30;
constexpr int kLabelZ = 10;

// In pixels.
constexpr float kTitleBelowTop = 150;
constexpr float kContentAboveCenter = 20;
constexpr float kButtonsBelowTop = 430;
constexpr Size kButtonSize{140, 40};

// In fractions of the screen's width.
constexpr float kOkAcross = 0.35f;
constexpr float kCancelAcross = 0.65f;

// Another wake-up may stack a second dialog on the first: the game runs again after the last.
int openDialogs = 0;

// The label's position counts as the middle of the button: with 140 by 40 pixels, a touch 70 to
// the side still hits and one 21 above misses.
bool IsOnButton(const Touch& touch, const Node* label) {
    const Vec2 offset = touch.location - label->getPosition();
    return std::abs(offset.x) <= kButtonSize.width / 2 &&
           std::abs(offset.y) <= kButtonSize.height / 2;
}

/// The SDK holds neither account any more, so the player has to log in afresh.
void SettleRefusedSwitch(CurrenStayState stay) {
    if (stay == CurrenStayState::kTitle) {
        SendMessage(message::kTwoAccountLoginFailed, 0);
        return;
    }
    SdkAgency* agency = SdkAgency::GetInstance();
    // Has to come before the new login, because the agency skips a login through the platform that
    // is still the current one.
    agency->Logout();
    if (stay == CurrenStayState::kStage) {
        ReturnHome();
    } else {
        agency->LoginWithPlatform(LoginState{Controller::GetAsyAccountPlatform()});
    }
}

}  // namespace

bool AsynchrAccount::init() {
    const float width = VisibleView::Right().x;
    const float buttonsY = VisibleView::RightTop().y - kButtonsBelowTop;
    AddLabel("AsynchrAccount_Title", VisibleView::Top() - Vec2(0, kTitleBelowTop));
    AddLabel("AsynchrAccount_Content_1", VisibleView::Center() + Vec2(0, kContentAboveCenter));
    // On a screen 1000 wide the two buttons are placed at 350 and 650.
    ok_ = AddLabel("AsynchrAccount_Button_Ok", {kOkAcross * width, buttonsY});
    cancel_ = AddLabel("AsynchrAccount_Button_Cancle", {kCancelAcross * width, buttonsY});
    return true;
}

Node* AsynchrAccount::AddLabel(const char* textKey, Vec2 position) {
    Label* label = Label::create(GetUITextByKey(textKey), kFontSize);
    label->setPosition(position);
    addChild(label, kLabelZ);
    return label;
}

void AsynchrAccount::onEnter() {
    touchListener_ =
        addTouchListener({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    ++openDialogs;
    Director::getInstance()->pause();
}

void AsynchrAccount::onExit() {
    std::exchange(touchListener_, nullptr)->cancel();
    // Here, so that a change of scene which takes the dialog along does not leave the game frozen.
    if (--openDialogs == 0) Director::getInstance()->resume();
}

void AsynchrAccount::onTouchEnded(const Touch& touch) {
    if (IsOnButton(touch, ok_)) {
        log::info("AsynchrAccount::onTouchBegan, left click");
        onConformCallback();
    } else if (IsOnButton(touch, cancel_)) {
        log::info("AsynchrAccount::onTouchBegan, right click");
        onCancelCallback();
    }
}

void AsynchrAccount::onConformCallback() {
    const CurrenStayState stay = Controller::GetCurrenStayState();
    log::info("AsynchrAccount::SendingAsynchrAccountInfo, current stay: {}",
              static_cast<int>(stay));
    if (!SdkAgency::GetInstance()->SwitchUser(true)) {
        SettleRefusedSwitch(stay);
    } else if (stay == CurrenStayState::kStage) {
        // Clears the platform that SendingAsynchrAccountInfo stored for the pending switch, before
        // the stage is left.
        Controller::SetAsyAccountPlatform(static_cast<int>(LoginState::kNone));
        ReturnHome();
    }
    CloseThisLayer();
}

void AsynchrAccount::onCancelCallback() {
    // Declining goes through the SDK as well and can be refused like an acceptance. When it
    // succeeds, no further step is needed.
    if (!SdkAgency::GetInstance()->SwitchUser(false)) {
        SettleRefusedSwitch(Controller::GetCurrenStayState());
    }
    CloseThisLayer();
}

// The last step of both answers, because the dialog may not outlive its removal from the parent.
void AsynchrAccount::CloseThisLayer() { removeFromParent(); }

}  // namespace umbrine
