/*
 * Fills the layer with one of two pictures, chosen once in init by the current control scheme, so
 * a caller that changes the scheme must do so before creating the layer.
 */
#include "ui/settings/OperationTipsLayer.h"

#include "app/Controller.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"

namespace umbrine {

bool OperationTipsLayer::init() {
    menu_sound::PlayTap();
    addTouchListener({.ended = [this](const Touch&) { onTouchEnded(); }});
    return initBackground();
}

bool OperationTipsLayer::initBackground() {
    const char* page = Controller::IsTouchHandlePlan() ? "OperationTips.png" : "UKzjs002.png";
    return AddPicture(*this, page, CornerAt({})) != nullptr;
}

void OperationTipsLayer::onTouchEnded() {
    menu_sound::PlayTap();
    Close();
}

}  // namespace umbrine
