/*
 * Runs one frame of a stage: two fixed physics steps, then the traps, the boy, the camera and the
 * timers. Work that has to wait until the world is unlocked, such as a portal jump, is picked up
 * after the steps. The reviver is used without a test, so Finished must have run before the first
 * frame.
 */
#include "app/Controller.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "mechanisms/CircleAudio.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"
#include "scene/LightingMask.h"
#include "scene/MainCamera.h"
#include "scene/StageAchievements.h"
#include "scene/StageScenery.h"
#include "scene/controls/ScreenInput.h"
#include "scene/controls/VirtualLayer.h"
#include "scene/revive/Reviver.h"
#include "scene/triggers/Command.h"
#include "scene/triggers/StageTriggers.h"

namespace umbrine {
namespace {

// Two fixed steps a frame keep the world in real time at 30 frames a second.
constexpr int kStepsPerFrame = 2;
constexpr float kStepSeconds = 0.016667f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr float kAchievementCheckSeconds = 1.f;
constexpr float kPlayTimeSaveSeconds = 5.f;

/// Advances a timer. On reaching its period it starts from 0 and answers true.
bool Elapses(float& timer, float dt, float period) {
    timer += dt;
    if (timer < period) return false;
    // The excess is dropped: with dt 0.3 and a period of 1 the answer is true at 1.2, and the next
    // period starts from 0, not from 0.2.
    timer = 0.f;
    return true;
}

}  // namespace

void BaseScene::update(float dt) {
    for (int step = 0; step < kStepsPerFrame; ++step) {
        Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        MobileTouchLogic(dt);
    }
    deferredCalls_.CallFuncs();
    updateChildren(dt);
    reviver_->Listening(boy_);
    TickSound(dt);
    boy_->RefreshState(dt);
    command_->Listening(dt);

    camera_->myUpdate(boy_->getPosition(), dt);
    // Comes after the camera's own move, so that the jump has the last word on its place, and
    // before the scenery, which follows the camera.
    JumpThroughPortal();
    scenery_->FollowCamera(*camera_);
    lightingMask_->Listenning(dt);

    KeepTime(dt);
    triggers_->treasures.EndFrame();
    scenery_->UpdateBlackSpriteNewVersion(boy_->getPosition());
}

void BaseScene::updateChildren(float dt) {
    if (dog_) dog_->RefreshState(dt);
    Forward(routes_.listening, &BaseTrap::Listening, dt);
}

void BaseScene::MobileTouchLogic(float dt) {
    if (!Controller::IsTouchHandlePlan()) {
        virtualLayer_->Listening(dt);
    } else if (screenInput_) {
        // screenInput_ is null during the intro; ChapterContentDisplayDown creates it.
        screenInput_->Listening(dt);
    }
}

void BaseScene::TickSound(float dt) {
    soundTimer_ += dt;
    if (soundTimer_ <= kSoundTickSeconds) return;
    soundTimer_ = 0.f;
    Audio3D::Listening(dt);
    CircleAudio::GetInstance()->Listening(dt);
    Audio3D::RoleMoving(dt);
}

void BaseScene::JumpThroughPortal() {
    const std::optional<b2Vec2> jump = triggers_->portals.TakeJump();
    if (!jump) return;
    b2Body* body = boy_->getB2Body();
    // The jump is an offset in metres: from (3, 2) a jump of (10, -1) arrives at (13, 1).
    // SetTransform leaves the body's velocity as it was.
    const b2Vec2 arrival = body->GetPosition() + *jump;
    camera_->setCameraPosition(ToPixels(arrival), boy_->getPosition());
    body->SetTransform(arrival, RecordOf(body).resetAngle);
}

void BaseScene::KeepTime(float dt) {
    if (Elapses(achievementTimer_, dt, kAchievementCheckSeconds)) {
        achievements_->updateAchievementData();
    }
    g_totalGameTime += dt;
    if (Elapses(saveTimer_, dt, kPlayTimeSaveSeconds)) {
        AlterAdditionalData(Additional::kTotalPlayTime, g_totalGameTime);
    }
    // Counts only for runs begun no further than the first checkpoint, and only once the intro is
    // over.
    if (startPoint_ <= kFirstCheckpoint && lostTimeRunning_) g_curLostTime += dt;
}

}  // namespace umbrine
