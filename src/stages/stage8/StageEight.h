/*
 * Declares the scene that holds the chapter's traps; init() fills the pointers, and the routes set
 * up from them carry frames and contacts to the traps.
 */
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "scene/BaseScene.h"

namespace umbrine {

class RupturePile;
class S8ArrowTreasure;
class S8Duckweed;
class S8EatPeopleFogLaser;
class S8FInThePast;
class S8FirstRoom;
class S8RotationStone;
class S8SecondWaterPump;

/// Chapter 8: the heart of the tomb, and the black fog. There is no dog.
class StageEight : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageEight* create() { return make<StageEight>(); }

    bool init() override;
    ~StageEight() override;

    const std::vector<RupturePile*>& GetPiles() const { return piles_; }

private:
    void initAllTrap();
    void CreatePiles();
    void Route();

    // Null until initAllTrap() runs, and still null afterwards if there is no middle map.
    S8EatPeopleFogLaser* fog_ = nullptr;
    S8FirstRoom* firstRoom_ = nullptr;
    S8RotationStone* rotationStone_ = nullptr;
    S8FInThePast* past_ = nullptr;
    std::vector<RupturePile*> piles_;
    S8ArrowTreasure* arrows_ = nullptr;
    S8Duckweed* duckweed_ = nullptr;
    S8SecondWaterPump* pump_ = nullptr;
};

}  // namespace umbrine
