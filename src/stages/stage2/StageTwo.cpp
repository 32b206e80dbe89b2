/*
 * Builds the second chapter's scene: the base and the dog, then the traps and the water effects,
 * with Finished called last. createTrap also sorts the traps into the lists of routes_, one for
 * the frame step, one for the start of a contact and one for its end. A trap has to stand in the
 * list of each callback it depends on.
 */
#include "stages/stage2/StageTwo.h"

#include "engine/armature/Armature.h"
#include "foundation/MapFunctions.h"
#include "mechanisms/WaterSpray.h"
#include "scene/StageLayers.h"
#include "stages/stage2/S2RianPlayer.h"
#include "stages/stage2/S2TrapColumn_1.h"
#include "stages/stage2/S2TrapColumn_2.h"
#include "stages/stage2/S2TrapColumn_3.h"
#include "stages/stage2/S2TrapColumn_4.h"
#include "stages/stage2/S2TrapColumn_RotationStone.h"
#include "stages/stage2/S2TrapForTortoise.h"
#include "stages/stage2/S2TrapSeesaw.h"
#include "stages/stage2/S2TrapThreeStonecone.h"
#include "stages/stage2/S2TrapTreeBox.h"
#include "stages/stage2/S2Trap_SliderStone.h"
#include "stages/stage2/S2WaterDragon.h"

namespace umbrine {
namespace {

constexpr int kStage = 2;
// One above the middle map, and shared by the rain and the ripples.
constexpr int kWaterZ = stage_z::kMiddleMap + 1;

}  // namespace

bool StageTwo::init() {
    // The dog is tried only once Init has succeeded, and if either fails no trap is made.
    if (!Init(kStage) || !CreateDog()) return false;
    createTrap();
    InitWaterEffect();
    Finished();
    return true;
}

void StageTwo::createTrap() {
    using stage_z::kTrap;
    // The tortoise does go by a name of the first chapter.
    auto* tortoise = AddTrap<S2TrapForTortoise>("trap_tortoise", "S1TrapForTortoise", kTrap);
    auto* columns1 = AddTrap<S2TrapColumn_1>("trap_column_1", "S2TrapColumn_1", kTrap);
    auto* columns2 = AddTrap<S2TrapColumn_2>("trap_column_2", "S2TrapColumn_2", kTrap);
    auto* columns3 = AddTrap<S2TrapColumn_3>("trap_column_3", "S2TrapColumn_3", kTrap);
    auto* dragons = AddTrap<S2WaterDragon>("trap_waterdragon", "S2WaterDragon", kTrap);
    auto* columns4 = AddTrap<S2TrapColumn_4>("trap_column_4", "S2TrapColumn_4", kTrap);
    auto* boxes = AddTrap<S2TrapTreeBox>("trap_three_box", "S2TrapTreeBox", kTrap);
    auto* rotor = AddTrap<S2TrapColumn_RotationStone>("trap_rotationStone",
                                                      "S2TrapColumn_RotationStone", kTrap);
    auto* slider = AddTrap<S2Trap_SliderStone>("trap_sliderStone", "S2Trap_SliderStone", kTrap);
    auto* seesaw = AddTrap<S2TrapSeesaw>("trap_water_box", "S2TrapSeesaw", kTrap);
    auto* cones =
        AddTrap<S2TrapThreeStonecone>("trap_three_stone_cone", "S2TrapThreeStonecone", kTrap);
    auto* rain = AddTrap<S2RianPlayer>("S2RianPlayer", kWaterZ);

    // All the traps are in this list. The slider and the cones, for example, only set flags on
    // contact and would never move a body without their Listening. Four traps go through
    // WhileEnabled, the others are listed bare.
    routes_.listening = {WhileEnabled(tortoise),
                         WhileEnabled(columns1),
                         WhileEnabled(columns2),
                         WhileEnabled(columns3),
                         dragons,
                         columns4,
                         boxes,
                         rotor,
                         slider,
                         seesaw,
                         cones,
                         rain};
    routes_.beginContact = {
        WhileEnabled(columns1), dragons, columns4, boxes, slider, seesaw, cones, rain};
    // The boxes need this to empty and re-arm their seats, and the dragons to learn that the boy
    // has left a zone. The slider and the cones have no EndContact of their own.
    routes_.endContact = {boxes, seesaw, dragons, rain, columns4};
}

void StageTwo::InitWaterEffect() {
    for (const MapObject& object : ObjectsOf("waterEffect")) {
        if (object.name() == "water") {
            auto* ripples = MakeTrap<WaterSpray>();
            ripples->Configure(object);
            addChild(ripples, kWaterZ);
        } else if (Armature* effect = CreateAnimationFromCustomTools(object)) {
            // An effect that could not be created is skipped; the others take their layer from the
            // map.
            addChild(effect, object.GetInt("global_layer"));
        }
    }
}

}  // namespace umbrine
