/*
 * Makes a trigger body for each page not yet got, and gives the page when the boy touches the body
 * and the page's condition holds. The constructor and Collect both go through Take, which marks,
 * announces and writes the page; only Collect also tells the HUD.
 */
#include "scene/triggers/DiaryTriggers.h"

#include "foundation/save/DiaryPages.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/Treasures.h"
#include "scene/BaseScene.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr int kOpeningPages[] = {1, 8, 16, 23, 30, 37, 51};

}  // namespace

DiaryTriggers::DiaryTriggers(BaseScene& scene) : scene_(scene) {
    for (const MapObject& object : scene.ObjectsOf("script")) {
        const int pageId = object.GetInt("id");
        if (GetScriptDataByIDIsGot(pageId)) continue;
        triggers_[scene.CreateTriggerBody(object.rect())] = {pageId, object.GetInt("condition")};
        // Take comes last, so only opening pages are taken at load, and the flag is set only if
        // one was really new.
        if (std::ranges::count(kOpeningPages, pageId) > 0 && Take(pageId)) hasOpeningPage_ = true;
    }
}

void DiaryTriggers::updateScriptControll_BegainContact(b2Contact* contact) {
    const Trigger* trigger = FindTrigger(triggers_, BodyMetByBoy(contact));
    if (!trigger) return;
    const ScriptRecord* page = g_ScriptData.Find(trigger->pageId);
    if (page && IsConditionMet(*page, trigger->parameter)) Collect(trigger->pageId);
}

bool DiaryTriggers::IsConditionMet(const ScriptRecord& page, int parameter) const {
    // The condition decides what `parameter` means: a trap flag, a treasure's id or a checkpoint's
    // index.
    switch (page.condition) {
        case PageCondition::kTouch:
            return true;
        case PageCondition::kTrapFlagSet:
            return g_TrapVector.IsSet(parameter);
        case PageCondition::kTreasureGot:
            return GetTreasureDataByID_Is_Got(parameter);
        case PageCondition::kDiedAtCheckpoint:
            return scene_.GetDeadTimes(parameter) > 0;
        default:
            return false;
    }
}

void DiaryTriggers::Collect(int pageId) {
    if (!Take(pageId)) return;
    if (GameLayer* hud = scene_.GetHud()) hud->showNotes();
}

bool DiaryTriggers::Take(int pageId) {
    ScriptRecord* page = g_ScriptData.Find(pageId);
    // A body stays after its page is got, so later touches end here.
    if (!page || page->got) return false;
    page->got = true;
    page->isNew = true;
    scene_.showBubbleWindow("");
    writeScriptDataToFile();
    return true;
}

}  // namespace umbrine
