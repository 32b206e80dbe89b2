/*
 * Sets up chapter 5 and steps it. init prepares the scene and the dog, then places the traps, and
 * CreateTraps picks which of them go on the lists for steps and contacts. The registries of
 * covers, levers and tables are filled through the Add methods, and in each frame the tables are
 * stepped after the base scene has done its own update.
 */
#include "stages/stage5/StageFive.h"

#include "stages/stage5/S5BoxDoor.h"
#include "stages/stage5/S5FifthRoom.h"
#include "stages/stage5/S5ForthRoom.h"
#include "stages/stage5/S5FristRoom.h"
#include "stages/stage5/S5GlobleTable.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5RotateTable.h"
#include "stages/stage5/S5SecondRoom.h"
#include "stages/stage5/S5ThirdRoom.h"
#include "stages/stage5/S5TwoDoors.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

constexpr int kStage = 5;

}  // namespace

bool StageFive::init() {
    if (!Init(kStage) || !CreateDog()) return false;
    CreateTraps();
    Finished();
    return true;
}

template <class Trap>
Trap* StageFive::AddStageTrap(const std::string& name) {
    return PlaceTrap<Trap>(name, name, stage_z::kTrap, [this](Trap& trap) {
        // S5TwoDoors derives straight from BaseTrap, so both calls are left out for it at compile
        // time.
        if constexpr (std::is_base_of_v<S5BaseTrap, Trap>) {
            trap.SetTmxRefrence(GetMiddleMap());
            trap.SetStageFive(this);
        }
    });
}

void StageFive::CreateTraps() {
    if (!GetMiddleMap()) return;
    auto* first = AddStageTrap<S5FristRoom>("S5FristRoom");
    auto* second = AddStageTrap<S5SecondRoom>("S5SecondRoom");
    auto* twoDoors = AddStageTrap<S5TwoDoors>("S5TwoDoors");
    auto* third = AddStageTrap<S5ThirdRoom>("S5ThirdRoom");
    auto* boxDoor = AddStageTrap<S5BoxDoor>("S5BoxDoor");
    auto* fourth = AddStageTrap<S5ForthRoom>("S5ForthRoom");
    auto* fifth = AddStageTrap<S5FifthRoom>("S5FifthRoom");
    AddStageTrap<S5GlobleTable>("S5GlobleTable");

    routes_.listening = {first, second, twoDoors, third, boxDoor, fourth, fifth};
    routes_.beginContact = {second, twoDoors, third, boxDoor, fourth, fifth};
    routes_.endContact = {second, twoDoors, third, boxDoor, fourth, fifth};
}

void StageFive::updateChildren(float dt) {
    BaseScene::updateChildren(dt);
    // Held apart from the registry: a table may leave it while it is walked, but nothing else
    // holds it.
    stepping_.clear();
    // The copy fixes who moves in this frame: a table registered during the walk waits for the
    // next one, and a table that it replaces still takes its step.
    for (const auto& [name, table] : tables_) stepping_.push_back(table);
    for (const Ref<S5RotateTable>& table : stepping_) table->Listening(dt);
    // Drops the extra hold at once, so a table that has left the registry is not kept until the
    // next frame.
    stepping_.clear();
}

void StageFive::AddS5OpenBotton(S5OpenBotton* cover, int id) { covers_[id] = cover; }

void StageFive::AddS5UDBotton(S5UDBotton* button, int id) { switches_[id] = button; }

void StageFive::AddS5RotateTable(S5RotateTable* table, const std::string& name) {
    tables_[name] = table;
}

S5OpenBotton* StageFive::GetS5OpenBotton(int id) const {
    // An unknown id gives null and, unlike operator[], adds no empty entry.
    const auto found = covers_.find(id);
    return found == covers_.end() ? nullptr : found->second.get();
}

}  // namespace umbrine
