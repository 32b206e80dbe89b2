#pragma once

#include "scene/BaseScene.h"

namespace umbrine {

class PlayCourse;
class RupturePile;
class S1FinalTrap;

/// Chapter 1: the forest and the tomb's gate.
class StageOne : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageOne* create() { return make<StageOne>(); }

    bool init() override;

protected:
    void BeginContactChildren(b2Contact* contact) override;
    void EndContactChildren(b2Contact* contact) override;

private:
    void CreateTraps();
    /// Each is called only until it has begun to collapse.
    TrapList CreateCollapsePiles();
    RupturePile* CreatePile(const ObjectGroup& group, const std::string& name);
    void CreateFinalCollapse();
    void CreateCourse(const ObjectGroup* group);
    bool ConcernsCourse(const b2Contact* contact) const;

    S1FinalTrap* finalTrap_ = nullptr;
    RupturePile* finalCollapse_ = nullptr;
    /// These hear of a contact once the final trap has had its say about the final collapse.
    TrapList lateBeginContact_;
    PlayCourse* course_ = nullptr;
};

}  // namespace umbrine
