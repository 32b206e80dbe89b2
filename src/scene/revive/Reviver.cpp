/*
 * Keeps track of the checkpoint that the boy has reached and runs the revive there. Listening
 * moves current_ and saves it. Reviving starts a chain on the mask: ResettingWorld under black,
 * then FinishReviving, then control returns after the fade-out. archivePoints_, current_ and
 * previous_ point into checkpoints_, so that vector must not grow or be replaced unless all three
 * are set again, as Configure does. Configure must come before Listening, which uses current_
 * without a null test.
 */
#include "scene/revive/Reviver.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveData.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"
#include "scene/revive/ReviveMask.h"

namespace umbrine {
namespace {

constexpr int kFramesPerCheck = 11;
constexpr float kFadeInSeconds = 1.f;
constexpr float kBlackSeconds = 1.5f;
constexpr float kFadeOutSeconds = 1.5f;
constexpr int kRevivesPerAd = 4;

void SaveTimes() {
    AlterAdditionalData(Additional::kTotalPlayTime, g_totalGameTime);
    // The run time is stored only if the run's recorded start is no later than the first
    // checkpoint, or on the last stage; the total play time is stored either way.
    const bool timed =
        GetAdditionalData(Additional::kRunStartCheckpoint).asInt() <= kFirstCheckpoint;
    if (timed || g_curStage == kLastStage) AlterAdditionalData(Additional::kRunTime, g_curLostTime);
}

void SaveArchivePoint(GameSaveId point) {
    const auto reached = GetArchivePointByStage(g_curStage);
    // The bound is tested before the index is used. A point above kCheckpointsPerStage sets no
    // flag, but is still stored below as the last checkpoint.
    if (point <= kCheckpointsPerStage && !reached[point - kFirstCheckpoint]) {
        SetSomeStage_ArchiveIsActive(g_curStage, point);
        if (g_curStage == kLastStage) {
            SetSomeStage_ArchiveIsActive(kLastStage, kLastStageMenuCheckpoint);
        }
    }
    // Listening can lead here at every check while the boy stays at one checkpoint, so an
    // unchanged value is not written again.
    if (GetAdditionalData(Additional::kLastCheckpoint).asInt() != point) {
        AlterAdditionalData(Additional::kLastCheckpoint, point);
    }
}

void PlaceAwake(Node& character, b2Body* body, Vec2 position) {
    character.setPosition(position);
    SaveResetTransform(body);
    // Box2D does not simulate a sleeping body, so without this a body moved into the air could
    // hang there.
    body->SetAwake(true);
}

}  // namespace

bool Reviver::init(BaseScene* scene) {
    scene_ = scene;
    mask_ = make<ReviveMask>();
    addChild(mask_);
    return true;
}

void Reviver::Configure(std::vector<Checkpoint> checkpoints) {
    checkpoints_ = std::move(checkpoints);
    // The list holds addresses of elements, so it is emptied and filled anew after the move above;
    // old entries would point to checkpoints that are gone.
    archivePoints_.clear();
    for (const Checkpoint& checkpoint : checkpoints_) {
        if (checkpoint.isArchivePoint) archivePoints_.push_back(&checkpoint);
    }
    StartAt(checkpoints_.front());
}

void Reviver::ReConfigCurrentPointData(int number) {
    const auto found = std::ranges::find(checkpoints_, number, &Checkpoint::number);
    if (found != checkpoints_.end()) StartAt(*found);
}

void Reviver::StartAt(Checkpoint& checkpoint) {
    // With both set, previous_ is never null in CheckpointReachedAt, and no earlier detour
    // lingers.
    current_ = previous_ = &checkpoint;
    SaveReviverPoint(/*withTimes=*/true);
    Controller::SetGameReviveId(checkpoint.number);
}

void Reviver::Listening(const Node* boy) {
    if (++framesSinceCheck_ < kFramesPerCheck) return;
    framesSinceCheck_ = 0;

    if (Checkpoint* reached = CheckpointReachedAt(boy->getPosition())) {
        // Only the step from the main way into a detour is remembered. Going from one near
        // checkpoint to another keeps the place where the detour began.
        if (reached->isNear && !current_->isNear) previous_ = current_;
        current_ = reached;
        SaveReviverPoint(/*withTimes=*/true);
    }
    // Tried again at every check, because the traps in fileStrike may be solved only after the boy
    // has reached the checkpoint.
    SaveReviverPoint(/*withTimes=*/false);
}

Checkpoint* Reviver::CheckpointReachedAt(Vec2 position) {
    for (Checkpoint& candidate : checkpoints_) {
        if (&candidate == current_ || !candidate.area.contains(position)) continue;
        if (current_->isNear || candidate.isNear) return &candidate;
        // Outside a detour he only moves on: to this one, or to where he was before the detour.
        Checkpoint* furthest = previous_->number < candidate.number ? &candidate : previous_;
        // With current_ at 5 and previous_ at 2, entering 3 changes nothing, as 5 is not below 3.
        // If a detour let him out at 1 with previous_ at 2, entering 0 gives 2, and entering 4
        // gives 4.
        if (current_->number < furthest->number) return furthest;
    }
    return nullptr;
}

void Reviver::SaveReviverPoint(bool withTimes) {
    if (!current_->isArchivePoint) return;
    if (withTimes) SaveTimes();
    if (!AreSolved(current_->fileStrike)) return;
    // The test at the top ensures that the search finds current_. The id follows the place among
    // archive points, not the checkpoint's number: the third one is saved as kFirstCheckpoint + 2.
    const auto index = std::ranges::find(archivePoints_, current_) - archivePoints_.begin();
    SaveArchivePoint(kFirstCheckpoint + static_cast<int>(index));
}

bool Reviver::AreSolved(const TrapReferences& traps) const {
    return std::ranges::all_of(traps, [this](const TrapReference& reference) {
        const BaseTrap* trap = scene_->FindTrap(reference.path);
        // A path that finds no trap counts as solved, so it cannot block the save; nor can an
        // empty list.
        return !trap || trap->IsSolved();
    });
}

void Reviver::Strike(const TrapReferences& traps) {
    for (const auto& [path, args] : traps) {
        if (BaseTrap* trap = scene_->FindTrap(path)) trap->Breaking(args);
    }
}

void Reviver::StrikeTrapsFromReiver(int checkpointIndex) {
    if (const Checkpoint* checkpoint = CheckpointAt(checkpointIndex)) Strike(checkpoint->strike);
}

void Reviver::StrikeTrapsFromUiEnter(int archiveIndex) {
    if (const Checkpoint* checkpoint = GetArchivePoint(archiveIndex)) Strike(checkpoint->uiStrike);
}

const Checkpoint* Reviver::GetArchivePoint(int index) const {
    return index >= 0 && index < std::ssize(archivePoints_) ? archivePoints_[index] : nullptr;
}

Vec2 Reviver::BoyPositionAt(const Checkpoint& checkpoint, bool isEntry) {
    // The last stage has no dog, so its map uses the dog's place as a second start.
    const bool atBlackHole = isEntry && g_curStage == kLastStage &&
                             GetAdditionalData(Additional::kBlackHoleAppeared).asBool();
    return atBlackHole ? checkpoint.dogPosition : checkpoint.boyPosition;
}

bool Reviver::Reviving() {
    if (reviving_ || !current_) return false;
    reviving_ = true;
    Controller::SetGameReviveId(current_->number);
    scene_->GetBoy()->EnableControl(false);
    mask_->FadeIning(
        kFadeInSeconds, [this] { ResettingWorld(); }, kBlackSeconds, [this] { FinishReviving(); });
    return true;
}

void Reviver::ResettingWorld() {
    // Resetting comes before Strike below, so a trap named in both lists gets Breaking as its last
    // call.
    for (const auto& [path, args] : current_->refers) {
        if (BaseTrap* trap = scene_->FindTrap(path)) trap->Resetting(args);
    }
    ++current_->deaths;
    Strike(current_->strike);
    ResettingRole();
    ResettingDog();
    writeBubbleDataToFile();
    // The count was raised above, so the ad comes at 4, 8, 12 and so on. Each checkpoint has its
    // own count.
    if (current_->deaths % kRevivesPerAd == 0) SdkAgency::GetInstance()->ShowPauseAd(true);
}

void Reviver::ResettingRole() {
    BoyRole& boy = *scene_->GetBoy();
    boy.GetState().ClearCurrentFixtureLands();
    // Each fixture gets back the filter kept in its record, whatever filter it had at death.
    for (b2Fixture* fixture : FixturesOf(boy.getB2Body())) {
        fixture->SetFilterData(RecordOf(fixture).savedFilter);
    }
    boy.SetActive(true);
    PlaceAwake(boy, boy.getB2Body(), BoyPositionAt(*current_, current_->number == 0));
}

void Reviver::ResettingDog() {
    DogHuang* dog = scene_->GetDog();
    if (!dog) return;
    dog->Reviving();
    PlaceAwake(*dog, dog->getB2Body(), current_->dogPosition);
}

void Reviver::FinishReviving() {
    BoyRole* boy = scene_->GetBoy();
    boy->ReviverDown();
    if (DogHuang* dog = scene_->GetDog()) dog->ReviverDown();
    reviving_ = false;
    // Control comes back only when the mask is clear, kFadeOutSeconds after reviving_ has dropped.
    mask_->FadeOuting(kFadeOutSeconds, [boy] { boy->EnableControl(true); });
}

void Reviver::RecordDeadType(RoleDeadType type) {
    // These counts are separate from `deaths`, which ResettingWorld raises. The type is used as an
    // index, so it must pass IsCountedDeadType first.
    if (current_ && IsCountedDeadType(type)) ++current_->deathsByType[static_cast<int>(type)];
}

const Checkpoint* Reviver::CheckpointAt(int index) const {
    return index >= 0 && index < std::ssize(checkpoints_) ? &checkpoints_[index] : nullptr;
}

int Reviver::GetDeadTimes(int checkpointIndex) const {
    const Checkpoint* checkpoint = CheckpointAt(checkpointIndex);
    return checkpoint ? checkpoint->deaths : -1;
}

int Reviver::GetDeadTimes(int checkpointIndex, RoleDeadType type) const {
    const Checkpoint* checkpoint = CheckpointAt(checkpointIndex);
    return checkpoint && IsCountedDeadType(type) ? checkpoint->deathsByType[static_cast<int>(type)]
                                                 : -1;
}

}  // namespace umbrine
