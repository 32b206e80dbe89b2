/*
 * Decides which stage and checkpoint the next scene starts from, and keeps that choice in one
 * static state. Continuing reads it from the save data, selecting takes it from the caller, and
 * passing a stage adds one to the current stage.
 */
#include "app/Controller.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/PassRules.h"
#include "foundation/save/SaveData.h"

namespace umbrine {
namespace {

void EnterAt(GameStageId stage, GameSaveId point) {
    Controller::SetEnterGameFromUI(true);
    Controller::SetGameStage(stage);
    Controller::SetBornPoint(point);
}

void EnterAtStartOf(GameStageId stage) {
    EnterAt(stage, kFirstCheckpoint);
    // PlayGame reads this value back, so a checkpoint left from an earlier stage could otherwise
    // be paired with the new one.
    AlterAdditionalData(Additional::kLastCheckpoint, kFirstCheckpoint);
}

}  // namespace

GameStageId g_nextStage = 0;
Controller::State Controller::state_;

void Controller::PlayGame() {
    Audio3D::ClearAudio();
    if (HasRunToContinue()) {
        EnterAt(GetAdditionalData(Additional::kLastStage).asInt(),
                GetAdditionalData(Additional::kLastCheckpoint).asInt());
    } else {
        EnterAtStartOf(kFirstStage);
    }
}

void Controller::SelectGame(GameStageId stage, GameSaveId point) {
    Audio3D::ClearAudio();
    // The last stage has one way in, whichever place it has in the menu.
    EnterAt(stage, stage == kLastStage ? kFirstCheckpoint : point);
    ResetRun(point);
}

bool Controller::AlterGame() {
    Audio3D::ClearAudio();
    // Runs while the state still names the passed stage, and also after the last stage, where the
    // method then returns false.
    ProcessPassStageData();
    if (state_.stage >= kLastStage) return false;
    EnterAtStartOf(state_.stage + 1);
    return true;
}

void Controller::SetAccountName(std::string name) {
    state_.accountName = std::move(name);
    // The name is stored first because it is the prefix of the files to load. An empty name loads
    // nothing.
    if (!state_.accountName.empty()) LoadAllData();
}

void Controller::Reset() {
    state_ = {};
    // g_nextStage lies outside the state, so clearing the state alone would leave the two
    // different.
    SetGameStage(state_.stage);
}

}  // namespace umbrine
