/*
 * Offers two buttons, stores the choice and then shows the explanation that belongs to it. A click
 * runs Choose(), which sets the plan in Controller, saves it and calls DisplayOperationPrompt();
 * once an explanation is visible, the end of a touch calls CloseThisLayer(). That last step goes
 * through title_, so SetLoginlayer() must have been called by then or nothing happens.
 */
#include "scene/controls/OperationChooseLayer.h"

#include "app/Controller.h"
#include "app/UiResources.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "foundation/ui/VisibleView.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {

namespace {
constexpr int kButtonZOrder = 2;
constexpr int kExplanationZOrder = 10;

// In pixels, from the middle of the left and of the right half of the screen.
constexpr Vec2 kKeyButtonOffset{27, 28};
constexpr Vec2 kTouchButtonOffset{-28, 28};
}  // namespace

bool OperationChooseLayer::init() {
    AddSettingAtlases();
    if (Sprite* background = Sprite::createWithSpriteFrameName("UKzjs001.png")) {
        background->setAnchorPoint(kAnchorBottomLeft);
        addChild(background);
    }

    keyButton_ = AddButton("ChooseKeys", VisibleView::At(0.25f, 0.5f) + kKeyButtonOffset);
    keyButton_->setClickCallback([this](Widget*) { OnChooseKeyCallBack(); });
    touchButton_ = AddButton("ChooseTouch", VisibleView::At(0.75f, 0.5f) + kTouchButtonOffset);
    touchButton_->setClickCallback([this](Widget*) { OnChooseTouchCallBack(); });
    touchExplanation_ = AddExplanation("OperationTips.png");
    keyExplanation_ = AddExplanation("UKzjs002.png");

    listener_ = addTouchListener({.ended = [this](const Touch&) {
        // Both explanations are hidden until a choice is made, so touches before that do not close
        // the layer.
        if (touchExplanation_->isVisible() || keyExplanation_->isVisible()) CloseThisLayer();
    }});
    return true;
}

// Once the layer has left the scene, a late touch can no longer start the game.
void OperationChooseLayer::onExit() { listener_->setEnabled(false); }

Button* OperationChooseLayer::AddButton(const char* name, Vec2 position) {
    Button* button = Button::create();
    button->setPictures(SpriteFrame::fromFile("ui/UKjt002.png"));
    button->setPosition(position);
    addChild(button, kButtonZOrder, name);
    return button;
}

Node* OperationChooseLayer::AddExplanation(const char* frame) {
    auto* sprite = make<Sprite>();
    sprite->setSpriteFrame(frame);
    sprite->setPosition(VisibleView::Center());
    sprite->setVisible(false);
    addChild(sprite, kExplanationZOrder);
    return sprite;
}

void OperationChooseLayer::Choose(bool touchGestures) {
    // With both buttons off, the choice cannot be changed while its explanation is up.
    keyButton_->setTouchEnabled(false);
    touchButton_->setTouchEnabled(false);
    // Must come before DisplayOperationPrompt(), which asks Controller for the plan to know which
    // explanation to show.
    Controller::SetTouchHandlePlan(touchGestures);
    UserDefault::setBool(kTouchPlanKey, touchGestures);
    DisplayOperationPrompt();
}

void OperationChooseLayer::DisplayOperationPrompt() {
    (Controller::IsTouchHandlePlan() ? touchExplanation_ : keyExplanation_)->setVisible(true);
}

void OperationChooseLayer::CloseThisLayer() {
    if (title_) title_->ReleallyStartGame();
}

}  // namespace umbrine
