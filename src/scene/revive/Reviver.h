#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "scene/revive/Checkpoint.h"

namespace umbrine {

class BaseScene;
class ReviveMask;

/// Watches which checkpoint the boy has reached, saves it, and after a death puts traps, boy and
/// dog back there behind a fade to black.
class Reviver : public Node {
public:
    static Reviver* create(BaseScene* scene) { return make<Reviver>(scene); }

    bool init(BaseScene* scene);
    /// Takes the checkpoints, of which there must be one at least; the first becomes current.
    void Configure(std::vector<Checkpoint> checkpoints);

    /// Called every frame; it looks at every eleventh.
    void Listening(const Node* boy);
    /// Starts the revive. Refused while one runs.
    bool Reviving();
    bool IsReviving() const { return reviving_; }

    const Checkpoint& GetCurrentCheckpoint() const { return *current_; }
    /// By rising number.
    const std::vector<Checkpoint>& GetCheckpoints() const { return checkpoints_; }
    /// The archive points, by rising number.
    const std::vector<const Checkpoint*>& GetPlayData() const { return archivePoints_; }
    /// Counted from 0; null if there is no such one.
    const Checkpoint* GetArchivePoint(int index) const;
    /// Makes the checkpoint of that number current, if there is one.
    void ReConfigCurrentPointData(int number);
    /// Saves the current checkpoint if it is an archive point whose listed traps are solved.
    void SaveReviverPoint(bool withTimes);

    /// Breaks the "strike" traps of a checkpoint, counted from 0 among all of them.
    void StrikeTrapsFromReiver(int checkpointIndex);
    /// Breaks the "uiStrike" traps of a checkpoint, counted from 0 among the archive points.
    void StrikeTrapsFromUiEnter(int archiveIndex);

    /// Where the boy appears. `isEntry` says that the checkpoint is the stage's first.
    static Vec2 BoyPositionAt(const Checkpoint& checkpoint, bool isEntry);

    /// Counts a death of that type at the current checkpoint.
    void RecordDeadType(RoleDeadType type);
    /// Deaths at a checkpoint, counted from 0 among all of them; -1 if there is no such one.
    int GetDeadTimes(int checkpointIndex) const;
    int GetDeadTimes(int checkpointIndex, RoleDeadType type) const;

private:
    const Checkpoint* CheckpointAt(int index) const;
    /// The checkpoint that becomes current with the boy at that place, or null.
    Checkpoint* CheckpointReachedAt(Vec2 position);
    void StartAt(Checkpoint& checkpoint);
    bool AreSolved(const TrapReferences& traps) const;
    void Strike(const TrapReferences& traps);

    void ResettingWorld();
    void ResettingRole();
    void ResettingDog();
    void FinishReviving();

    BaseScene* scene_ = nullptr;
    ReviveMask* mask_ = nullptr;
    std::vector<Checkpoint> checkpoints_;
    std::vector<const Checkpoint*> archivePoints_;
    Checkpoint* current_ = nullptr;
    /// The last checkpoint before a detour.
    Checkpoint* previous_ = nullptr;
    int framesSinceCheck_ = 0;
    bool reviving_ = false;
};

}  // namespace umbrine
