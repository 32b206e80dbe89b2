/*
 * Assembles the first stage from its map groups and decides which trap hears which event, in what
 * order and under which condition. CreateTraps fills routes_ and a late list, which
 * BeginContactChildren serves after the base scene has had the contact. Traps steer their own
 * share of events by enabling or disabling themselves, as the stone does when its plate is
 * pressed.
 */
#include "stages/stage1/StageOne.h"

#include "foundation/physics/Contacts.h"
#include "foundation/save/AdditionalData.h"
#include "mechanisms/PlayCourse.h"
#include "mechanisms/RupturePile.h"
#include "roles/BoyRole.h"
#include "scene/StageLayers.h"
#include "stages/stage1/S1FinalTrap.h"
#include "stages/stage1/S1FisrtBird.h"
#include "stages/stage1/S1FisrtTrap.h"
#include "stages/stage1/S1RollingStonelTrap.h"
#include "stages/stage1/S1SecondBird.h"
#include "stages/stage1/S1SecondTrap.h"
#include "stages/stage1/S1ThirdTrap.h"

namespace umbrine {
namespace {

using stage_z::kTrap;

constexpr int kStage = 1;
constexpr int kBirdZ = stage_z::kMiddleBackground;
constexpr int kCourseZ = stage_z::kTouchInput;

}  // namespace

bool StageOne::init() {
    // The dog is tried only if Init succeeds, and traps follow only when both did: CreatePile
    // needs the boy's body.
    if (!Init(kStage) || !CreateDog()) return false;
    CreateTraps();
    Finished();
    return true;
}

void StageOne::CreateTraps() {
    auto* arrows = AddTrap<S1FisrtTrap>("trap1", "S1FisrtTrap", kTrap);
    const TrapList piles = CreateCollapsePiles();
    auto* gears = AddTrap<S1ThirdTrap>("trap3", "S1ThirdTrap", kTrap);
    auto* spikes = AddTrap<S1SecondTrap>("SetpTrap2", "S1SecondTrap", kTrap);
    auto* stone = AddTrap<S1RollingStonelTrap>("S1RollingStonelrap", "S1RollingStonelTrap", kTrap);
    if (stone) stone->SetS1ThirdTrap(gears);
    finalTrap_ = AddTrap<S1FinalTrap>("S1FinalTrap");
    CreateFinalCollapse();
    auto* firstBirds = AddTrap<S1FisrtBird>("S1FisrtBird", kBirdZ);
    auto* secondBirds = AddTrap<S1SecondBird>("S1SecondBird", kBirdZ);
    if (!GetAdditionalData(Additional::kTreasureHintShown).asBool()) {
        CreateCourse(FindGroup("playcourse"));
    }

    // With two piles, the listening list becomes arrows, spikes, pile 1, pile 2, gears, stone,
    // gate, final collapse.
    const auto aroundPiles = [&piles](TrapList before, const TrapList& after) {
        before.insert(before.end(), piles.begin(), piles.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const TrapRoute gate = WhileEnabled(finalTrap_);
    // The stone hears contacts while enabled and updates while disabled: pressing its plate
    // switches it from one list to the other.
    routes_.listening = aroundPiles(
        {arrows, spikes}, {WhileEnabled(gears), WhileDisabled(stone), gate, finalCollapse_});
    routes_.beginContact =
        aroundPiles({WhileEnabled(arrows)},
                    {WhileEnabled(gears), WhileEnabled(spikes), WhileEnabled(stone), gate});
    lateBeginContact_ = {finalCollapse_, firstBirds, secondBirds};
    // Arrows and spikes are not tied to being enabled here, so the spikes' plate still learns that
    // someone has stepped off after Impale has disabled the trap.
    routes_.endContact = {arrows, spikes, WhileEnabled(gears), gate};
    routes_.preSolve = {WhileEnabled(arrows), WhileEnabled(stone)};
}

TrapList StageOne::CreateCollapsePiles() {
    TrapList piles;
    for (const ObjectGroup& group : GetObjectGroups()) {
        if (group.name() != "collapse1") continue;
        // The number counts matching groups alone, so the first is RupturePile1 wherever it stands
        // in the map.
        RupturePile* pile = CreatePile(group, "RupturePile" + std::to_string(piles.size() + 1));
        piles.emplace_back(pile, [pile] { return pile->IsEnable(); });
    }
    return piles;
}

RupturePile* StageOne::CreatePile(const ObjectGroup& group, const std::string& name) {
    auto* pile = AddTrap<RupturePile>(group, name, kTrap);
    pile->AddTrigger(GetBoy()->getB2Body());
    pile->SetEffectName("sound/1Stt01");
    return pile;
}

void StageOne::CreateFinalCollapse() {
    const ObjectGroup* group = RequireGroup("S1FinalCollapse");
    if (!group) return;
    finalCollapse_ = CreatePile(*group, "m_pRupturePileFinal");
    finalCollapse_->setAction(true);
}

void StageOne::CreateCourse(const ObjectGroup* group) {
    // Without a group there is no course, and ConcernsCourse then answers false for each contact.
    course_ = group ? PlayCourse::create() : nullptr;
    if (!course_) return;
    course_->SetBoyRole(GetBoy());
    course_->SetBaseScene(this);
    addChild(course_, kCourseZ);
    course_->Configure(*group);
}

bool StageOne::ConcernsCourse(const b2Contact* contact) const {
    return course_ && IsContainBody(contact, UniquenessIdentify::kBoy);
}

void StageOne::BeginContactChildren(b2Contact* contact) {
    BaseScene::BeginContactChildren(contact);
    // Comes after the base call, in which the final trap sees the contact, and before the late
    // list, so the collapse is already off if this contact triggered the treasure.
    if (finalCollapse_ && finalTrap_ && finalTrap_->IsTriggerTreasure()) {
        finalCollapse_->setAction(false);
    }
    Forward(lateBeginContact_, &BaseTrap::BeginContact, contact);
    if (ConcernsCourse(contact)) course_->BeginContact(contact);
}

void StageOne::EndContactChildren(b2Contact* contact) {
    BaseScene::EndContactChildren(contact);
    if (ConcernsCourse(contact)) course_->EndContact(contact);
}

}  // namespace umbrine
