/*
 * Moves a stone tortoise after taps on a button that works within reach of the boy. Listening
 * switches the button on or off by distance and steps the mover; each click goes to TortoiseMove,
 * which counts in taps_ and activates the mover. Breaking activates it without taps, and Resetting
 * stops it and clears the count.
 */
#include "stages/stage2/S2TrapForTortoise.h"

#include "engine/widgets/Button.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kReachPixels = 150.f;
constexpr int kTapsToStart = 2;
constexpr Vec2 kSpriteAnchor{0.f, 1.4f};

}  // namespace

void S2TrapForTortoise::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "tortoise") {
            CreateTortoise(object);
        } else if (object.name() == "tortoise_ui") {
            CreateTortoiseButton(object);
        }
    }
}

void S2TrapForTortoise::CreateTortoise(const MapObject& object) {
    tortoise_ = AddColumn(object);
    SetSpriteAnchor(tortoise_, kSpriteAnchor);
    CreateTortoiseButton(object);
    // Opacity 0 hides the tortoise's own button, but Listening still enables it while it is the
    // one in button_.
    if (button_) button_->setOpacity(0);
}

void S2TrapForTortoise::CreateTortoiseButton(const MapObject& object) {
    button_ = Button::create(object.GetString("sprite_filename"));
    if (!button_) return;
    button_->setPosition(object.center());
    button_->setClickCallback([this](Widget*) { TortoiseMove(); });
    scene_->addChild(button_);
}

void S2TrapForTortoise::Listening(float dt) {
    if (button_) {
        button_->setEnabled(button_->getPosition().distance(boy_->getPosition()) <= kReachPixels);
    }
    tortoise_->Listening(dt);
}

void S2TrapForTortoise::TortoiseMove() {
    // Equality, so the call is made on the second tap alone; later taps only raise the count.
    if (++taps_ == kTapsToStart) tortoise_->setActive(true);
}

void S2TrapForTortoise::Resetting(const ReviveArgs& args) {
    tortoise_->Resetting(args);
    tortoise_->setActive(false);
    SetTrapEnable(true);
    taps_ = 0;
}

void S2TrapForTortoise::Breaking(const ReviveArgs&) { tortoise_->setActive(true); }

}  // namespace umbrine
