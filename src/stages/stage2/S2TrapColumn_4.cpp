/*
 * Drives four columns from a pressure plate and drops the treasure at most once between resets.
 * Listening advances plate and columns, while BeginContact decides: it updates the plate, compares
 * it with the direction the columns were last given, and reverses them when the two disagree. A
 * reversal on release runs DropTreasure if the boy has been in the trigger and the treasure isn't
 * yet collected.
 */
#include "stages/stage2/S2TrapColumn_4.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/MapFunctions.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr int kTreasure = 7;
constexpr int kDogCall = 2;
constexpr float kDropOfView = 0.3f;
constexpr float kSecondDustSeconds = 0.7f;
constexpr const char* kCollapseSound = "sound/3Sbmy01";

}  // namespace

void S2TrapColumn_4::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "step") {
            pedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
        } else if (const auto column = NumberOf(object, "column_", kCount)) {
            // Even a default filter makes AddColumn call SetFilter; leaving the argument out would
            // let the column meet only boy and dog.
            columns_[*column] = AddColumn(object, Filter{});
        } else if (name == "trigger") {
            trigger_ = scene_->CreateTriggerBody(object.rect(), UniquenessIdentify::kTrapSensor);
        } else if (name == "dust_left") {
            leftDust_ = CreateDust(object);
        } else if (name == "dust_right") {
            rightDust_ = CreateDust(object);
        } else if (name == "column_5_spr") {
            CreateFallColumn(object);
        }
    }
}

Armature* S2TrapColumn_4::CreateDust(const MapObject& object) {
    Armature* dust = CreateAnimationFromCustomTools(object);
    if (dust) scene_->addChild(dust, object.GetInt("global_layer"));
    return dust;
}

void S2TrapColumn_4::CreateFallColumn(const MapObject& object) {
    fallColumn_ = CreateGreenLight(object);
    fallColumn_->setFlippedY(object.GetBool("isFlipY"));
    fallColumnRest_ = object.center();
    // With the treasure already collected, the piece starts where its fall would have left it.
    if (GetTreasureDataByID_Is_Got(kTreasure)) LowerFallColumn();
    scene_->addChild(fallColumn_, stage_z::kBackDecoration);
}

void S2TrapColumn_4::Listening(float dt) {
    pedal_->Listening(dt);
    StepColumns(columns_, dt);
}

// The columns follow the plate at the next contact that begins anywhere in the stage.
void S2TrapColumn_4::BeginContact(b2Contact* contact) {
    pedal_->BeginContact(contact, true);
    // The first column speaks for all four, because SendColumns gives them one direction. A
    // contact that finds plate and columns in agreement sends nothing.
    const bool goingBack = columns_.front()->isBeConver();
    if (pedal_->IsPressed() && goingBack) {
        SendColumns(columns_, /*back=*/false);
        return;
    }
    if (!pedal_->IsPressed() && !goingBack) {
        SendColumns(columns_, /*back=*/true);
        if (treasureMayFall_ && boyEntered_ && !GetTreasureDataByID_Is_Got(kTreasure)) {
            DropTreasure();
        }
    }
    // Noted after the treasure test, so the boy's first entry can't bring the treasure down
    // itself; the columns must go back on a later contact.
    if (IsContainBody(contact, boy_->getB2Body(), trigger_)) boyEntered_ = true;
}

void S2TrapColumn_4::EndContact(b2Contact* contact) { pedal_->EndContact(contact, true); }

void S2TrapColumn_4::DropTreasure() {
    treasureMayFall_ = false;
    scene_->GetMainCamera()->CameraShake();
    PlayFallingDust(leftDust_);
    if (rightDust_) {
        // The right dust runs the delay, so without it the second puff and kCollapseSound are both
        // left out.
        rightDust_->runAction(act::after(kSecondDustSeconds, [this] {
            PlayFallingDust(rightDust_);
            Audio3D::PlayAudio(kCollapseSound);
        }));
    }
    if (fallColumn_) LowerFallColumn();
    SendMessage(message::kStage2TreasureShouldFall);
}

void S2TrapColumn_4::LowerFallColumn() {
    // Measured from the resting place, not the present one, so a second call doesn't lower it
    // further: at a visible height of 1000 it ends 300 down.
    fallColumn_->setPosition(fallColumnRest_ - Vec2(0.f, kDropOfView * g_VisibleSize.height));
}

void S2TrapColumn_4::Resetting(const ReviveArgs& args) {
    pedal_->Resetting(args);
    ResetColumns(columns_, args);
    boyEntered_ = false;
    treasureMayFall_ = true;
    SetTrapEnable(true);
    boy_->SetCallEnable(kDogCall, true);
}

}  // namespace umbrine
