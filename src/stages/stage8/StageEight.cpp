/*
 * Builds the chapter's traps from the map and decides which of them hear about frames and
 * contacts. init() sets up the base scene for this stage number, then creates the traps, then
 * finishes; Route() comes last among the creation steps because it copies the trap pointers into
 * the call lists.
 */
#include "stages/stage8/StageEight.h"

#include "mechanisms/RupturePile.h"
#include "roles/BoyRole.h"
#include "stages/stage8/S8ArrowTreasure.h"
#include "stages/stage8/S8Duckweed.h"
#include "stages/stage8/S8EatPeopleFogLaser.h"
#include "stages/stage8/S8FInThePast.h"
#include "stages/stage8/S8FirstRoom.h"
#include "stages/stage8/S8RotationStone.h"
#include "stages/stage8/S8SecondWaterPump.h"

namespace umbrine {
namespace {

constexpr int kStage = 8;
constexpr const char* kPileGroup = "collapse8";
constexpr const char* kPileSound = "sound/1Stt01";

}  // namespace

bool StageEight::init() {
    if (!Init(kStage)) return false;
    initAllTrap();
    Finished();
    return true;
}

// Drops the pointers without deleting the piles, as the vector doesn't own them.
StageEight::~StageEight() { piles_.clear(); }

void StageEight::initAllTrap() {
    // Without a middle map the stage still initialises, but with no traps and no routes.
    if (!GetMiddleMap()) return;
    fog_ = AddTrap<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    if (fog_) fog_->LinkRectForFogTriggerFromTilemap(FindGroup("black_fog_opraotion"));
    CreatePiles();
    firstRoom_ = AddTrap<S8FirstRoom>("S8FirstRoom");
    rotationStone_ = AddTrap<S8RotationStone>("S8RotationStone");
    arrows_ = AddTrap<S8ArrowTreasure>("S8ArrowTreasure");
    duckweed_ = AddTrap<S8Duckweed>("S8Duckweed");
    pump_ = AddTrap<S8SecondWaterPump>("S8SecondWaterPump");
    past_ = AddTrap<S8FInThePast>("S8FInThePast");
    Route();
}

void StageEight::CreatePiles() {
    int number = 0;
    for (const ObjectGroup& group : GetObjectGroups()) {
        if (group.name() != kPileGroup) continue;
        // The number rises for each matching group, even if its pile can't be made, so the names
        // may have gaps.
        auto* pile =
            AddTrap<RupturePile>(group, "RupturePile" + std::to_string(++number), stage_z::kTrap);
        if (!pile) continue;
        pile->AddTrigger(GetBoy()->getB2Body());
        pile->SetEffectName(kPileSound);
        pile->SetEffectValume(1.f);
        piles_.push_back(pile);
    }
}

void StageEight::Route() {
    routes_.listening.emplace_back(fog_);
    routes_.beginContact.emplace_back(fog_);
    routes_.beginContact.emplace_back(firstRoom_);
    for (RupturePile* pile : piles_) {
        // Captures the pointer by value, since the loop variable is gone when the condition is
        // asked. It is tested at call time, so a disabled pile stops getting calls.
        const auto whileWhole = [pile] { return pile->IsEnable(); };
        routes_.listening.emplace_back(pile, whileWhole);
        routes_.beginContact.emplace_back(pile, whileWhole);
    }
    // The rotation stone gets no calls: its column turns by itself.
    for (BaseTrap* trap : std::initializer_list<BaseTrap*>{firstRoom_, arrows_, duckweed_, pump_}) {
        routes_.listening.emplace_back(trap);
        routes_.endContact.emplace_back(trap);
    }
    // The first room is absent because it was given its contact route above; listing it here would
    // deliver each contact twice.
    for (BaseTrap* trap : std::initializer_list<BaseTrap*>{arrows_, duckweed_, pump_, past_}) {
        routes_.beginContact.emplace_back(trap);
    }
}

}  // namespace umbrine
