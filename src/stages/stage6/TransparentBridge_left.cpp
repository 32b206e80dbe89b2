/*
 * Drives a column from a switch and ties the lights and dust to the column's journeys. Listening
 * steps the column, compares its state with the switch, and sends it off only from one of its two
 * ends. Those departures set and clear lit_, which decides whether the armatures are started.
 * Configure has to create the column and the switch before the first Listening or Resetting,
 * because both use them without a check.
 */
#include "stages/stage6/TransparentBridge_left.h"

#include "engine/armature/Armature.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/OnOffButton.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr float kSwitchVertexZ = -30.f;
constexpr Vec2 kColumnAnchor{0.2f, 1.05f};
constexpr const char* kColumnSound = "sound/5Sszyd01";
constexpr float kTriggerDensity = 2.f;

}  // namespace

void TransparentBridge_left::Configure(const ObjectGroup& group) {
    switch_ = MakeMechanism<OnOffButton>();
    scene_->addChild(switch_, stage_z::kBackDecoration);
    switch_->setPositionZ(kSwitchVertexZ);

    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "column_up_down") {
            createColumn(object);
        } else if (name == "OPedestal") {
            switch_->CreatePedestal(object);
            switch_->GetPedestal()->setName(group.name() + "_switch");  // for walkthroughs
        } else if (name == "OSwitch") {
            // On is the resting state: Listening raises the column when the switch is off.
            switch_->CreateSwitch(object, OnOffButton::State::kOn);
        } else if (name == "_dust") {
            // Dust and lights are optional, and a null is not stored, so the loops over them need
            // no check.
            if (Armature* dust = CreateAnimation(object)) dusts_.push_back(dust);
        } else if (name == "_light") {
            if (Armature* light = CreateAnimationForLight(object)) lights_.push_back(light);
        } else if (name == "trigger") {
            trigger_ = OnlyCreateBodyFromTileMap(object, kTriggerDensity, /*sensor=*/true,
                                                 /*boyPasses=*/true, /*boxPasses=*/true,
                                                 /*dogPasses=*/true, /*roadPasses=*/false);
        }
    }
}

void TransparentBridge_left::createColumn(const MapObject& object) {
    column_ = MakeMechanism<KinematicPingPong>();
    column_->Configure(object, /*useEditorShape=*/false);
    column_->SetAnchorPoint(kColumnAnchor);
    addChild(column_);
    column_->SetType(static_cast<KinematicPingPong::Type>(object.GetInt("type")));
    column_->SetSkewing(object.GetFloat("distance"));
    column_->SetSpeed(object.GetFloat("speed"));
    column_->SetEffectName(kColumnSound);
}

void TransparentBridge_left::Listening(float dt) {
    using enum KinematicPingPong::State;
    column_->Listening(dt);
    // A switch changed in mid-journey has no effect until the column reaches an end. If it goes
    // off and on again while the column rises, the column first arrives and is then sent back.
    if (!switch_->IsOn() && column_->GetState() == kOrigin) {
        column_->ForceForward();
        lit_ = true;
        g_TrapVector[TrapFlag::kBridgeColumnRaised] = true;
        raisedOnce_ = true;
    }
    if (switch_->IsOn() && column_->GetState() == kDestination) {
        column_->ForceBackward();
        lit_ = false;
        // The next lighting waits a full interval for its first chance of dust.
        dustTimer_ = 0.f;
        CloseAllAnimation();
    }
    if (!lit_) return;
    dustTimer_ += dt;
    if (dustTimer_ >= kDustInterval) {
        dustTimer_ = 0.f;
        OpenDustAnimation();
    }
    OpenLightAnimation();
}

void TransparentBridge_left::OpenLightAnimation() {
    for (Armature* light : lights_) {
        // This runs in each lit frame, so a light still playing is left to finish rather than
        // started anew.
        if (light->animation().isPlaying()) continue;
        light->setVisible(true);
        light->animation().play("guang");
    }
}

void TransparentBridge_left::OpenDustAnimation() {
    for (Armature* dust : dusts_) {
        if (dust->animation().isPlaying()) continue;
        // Each idle dust draws its own number: 30 lets it fall, 31 does not.
        if (random::between(0, 100) > kDustPercent) continue;
        dust->setVisible(true);
        dust->animation().play("hc");
    }
}

void TransparentBridge_left::CloseAllAnimation() {
    for (std::vector<Armature*>* armatures : {&dusts_, &lights_}) {
        for (Armature* armature : *armatures) {
            // Stopped as well as hidden, since the open methods pass over an armature that is
            // still playing and would leave it invisible.
            armature->animation().stop();
            armature->setVisible(false);
        }
    }
}

void TransparentBridge_left::BeginContact(b2Contact* contact) {
    // A reference, so the assignment below writes the shared flag itself.
    bool& crossedDark = g_TrapVector[TrapFlag::kBridgeCrossedInTheDark];
    // raisedOnce_ outlives a reset, so after the first raising no later crossing counts as dark,
    // even with the column down again.
    if (crossedDark || raisedOnce_ || !trigger_) return;
    if (IsContainBody(contact, trigger_, boy_->getB2Body())) crossedDark = true;
}

void TransparentBridge_left::Resetting(const ReviveArgs& args) {
    column_->Resetting(args);
    SetTrapEnable(true);
    g_TrapVector[TrapFlag::kBridgeColumnRaised] = false;
    CloseAllAnimation();
    switch_->Resetting(args);
    // Left set, this would make the next Listening start the lights just closed.
    lit_ = false;
    dustTimer_ = 0.f;
}

}  // namespace umbrine
