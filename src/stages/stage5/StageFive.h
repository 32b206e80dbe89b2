#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "scene/BaseScene.h"

namespace umbrine {

class S5OpenBotton;
class S5RotateTable;
class S5UDBotton;

/// Chapter 5: the rooms that turn over. The rooms reach each other's levers and covers, and the
/// blades, through the registries kept here.
class StageFive : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageFive* create() { return make<StageFive>(); }

    bool init() override;

    /// An entry under a key that is taken replaces the one there.
    void AddS5OpenBotton(S5OpenBotton* cover, int id);
    void AddS5UDBotton(S5UDBotton* button, int id);
    void AddS5RotateTable(S5RotateTable* table, const std::string& name);
    S5OpenBotton* GetS5OpenBotton(int id) const;
    const std::map<std::string, Ref<S5RotateTable>>& GetTables() const { return tables_; }

protected:
    /// The blades move on after the rooms.
    void updateChildren(float dt) override;

private:
    void CreateTraps();
    /// Adds the trap to the scene before it reads its layer, since it puts its levers beside
    /// itself. Null, with a log line, if the layer is missing or incomplete.
    template <class Trap>
    Trap* AddStageTrap(const std::string& name);

    std::map<int, Ref<S5OpenBotton>> covers_;
    std::map<int, Ref<S5UDBotton>> switches_;
    std::map<std::string, Ref<S5RotateTable>> tables_;
    // The tables of the step under way; kept between frames, so that a step allocates nothing.
    std::vector<Ref<S5RotateTable>> stepping_;
};

}  // namespace umbrine
