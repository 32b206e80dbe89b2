#pragma once

#include <string>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// A seesaw under a spout. Taking the first box off its place lets the water run and frees the
/// second; when that has gone down the plank to its own place, it and the plank set fast.
class S2TrapSeesaw : public S2Trap {
public:
    static S2TrapSeesaw* create() { return make<S2TrapSeesaw>(); }
    bool init() override;

    /// Without a "box_2_final" object, `Breaking` leaves the second box where it is.
    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// "group1" puts back only the plank, and not even that once the puzzle is done.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateSeesaw(const ObjectGroup& group);
    b2Body* CreatePivot(const MapObject& object);
    void CreateLockedBox(const MapObject& object);
    Armature* CreateWater(const MapObject& object);
    void CreateBreakBox2FinalPos(const MapObject& object);

    /// Frees or locks the second box, and shows it in the water.
    void SetFlowing(bool flowing);
    void ChangeSound(const char* sound);
    float WaterVolume() const;
    void ResetBoxes();

    b2Body* firstBox_ = nullptr;
    SquareBox* secondBox_ = nullptr;
    b2Body* plank_ = nullptr;
    Armature* rightWater_ = nullptr;
    int calmOpacity_ = 0;
    std::string sound_;

    bool secondBoxFree_ = false;
    /// The second box's body follows `secondBoxFree_` after the physics step.
    bool typeChangePending_ = false;
    bool secondBoxPlaced_ = false;
    bool broken_ = false;
    std::optional<b2Transform> solvedPose_;
};

}  // namespace umbrine
