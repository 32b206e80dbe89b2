/*
 * Holds the door and button handling that lever doors share. MoveDoor sets the direction and marks
 * the button as locked; WatchButtonLock, run each frame, keeps it disabled until the door is no
 * longer active.
 */
#include "stages/stage4/S4LeverDoor.h"

#include "mechanisms/KinematicBody_ZBN.h"
#include "scene/BaseScene.h"

namespace umbrine {

void S4LeverDoor::CreateDoor(const MapObject& object) {
    door_ = MakeMechanism<KinematicBody_ZBN>();
    b2Body* body = door_->CreateKinematicBody(object, /*useEditorShape=*/true);
    if (b2Fixture* first = body->GetFixtureList()) SetFilter(first, Filter{});
    body->SetFixedRotation(true);
    addChild(door_);
}

b2Body* S4LeverDoor::CreateTrigger(const MapObject& object, UniquenessIdentify identify) {
    return scene_->CreateTriggerBody(object.rect(), identify);
}

void S4LeverDoor::MoveDoor(Way way) {
    door_->setIsBeConver(way == Way::kBack);
    buttonFree_ = false;
}

void S4LeverDoor::FreeButton() {
    buttonFree_ = true;
    button_->SetEnable(true);
}

void S4LeverDoor::WatchButtonLock() {
    // A free button is left alone, so its enabled state is not rewritten each frame.
    if (buttonFree_) return;
    buttonFree_ = !door_->isActive();
    button_->SetEnable(buttonFree_);
}

void S4LeverDoor::Resetting(const ReviveArgs& args) {
    button_->Resetting(args);
    door_->Resetting(args);
    // Frees the button even if the reset cut a move short.
    FreeButton();
}

}  // namespace umbrine
