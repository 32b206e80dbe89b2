#pragma once

#include "engine/scene/Node.h"

namespace umbrine {

class BaseScene;

/// The ways in which a stage can end. Only the last stage tells them apart.
enum class StageEnd { kNormal = 0, kTrue = 1 };

/// Ends a stage: fades to black, plays a film where one is due, and goes on to the next scene.
class SceneAlter : public Node {
public:
    static SceneAlter* create(BaseScene* scene) { return make<SceneAlter>(scene); }

    bool init(BaseScene* scene);

    /// Starts the transition. Calls after the first are ignored.
    void ChangeSceneToNext(StageEnd end);
    bool HasStarted() const { return started_; }

private:
    void PlayAlterAnimation();
    static void AlterAnimationFinish();
    static void AlterSceneBegin();
    static void TrueEndAnimationFinish();

    BaseScene* scene_ = nullptr;
    Node* mask_ = nullptr;
    bool started_ = false;
    bool trueEnd_ = false;
};

}  // namespace umbrine
