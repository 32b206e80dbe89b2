/*
 * Decides whether a hint shows. A contact only sends kShowHint with the body;
 * processCollideBubbleTrriger finds the trigger for a body or an id, and Offer checks the rule and
 * asks the scene to show the text. Two marks hold the memory: `done` lives with the trigger in
 * this object, `shown` with the hint's record.
 */
#include "scene/triggers/HintBubbles.h"

#include "engine/core/Log.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "scene/BaseScene.h"
#include "scene/triggers/TriggerTable.h"

namespace umbrine {
namespace {

using enum HintRule;

bool ShowsOnlyOnce(HintRule rule) {
    return rule == kOnce || rule == kOnceAfterDeath || rule == kOnceWithFlag ||
           rule == kOnceWithoutFlag;
}

}  // namespace

HintBubbles::HintBubbles(BaseScene& scene) : scene_(scene) {
    for (const MapObject& object : scene.ObjectsOf("bubble")) {
        triggers_.push_back({.body = scene.CreateTriggerBody(object.rect()),
                             .id = object.GetInt("id"),
                             .parameter = object.GetInt("parameter"),
                             .done = object.GetBool("isTrigger")});
    }
}

void HintBubbles::updateBubbleControll_BegainContact(b2Contact* contact) {
    const b2Body* body = BodyMetByBoy(contact);
    if (body && FindByBody(body)) SendMessage(message::kShowHint, body);
}

void HintBubbles::processCollideBubbleTrriger(Message payload) {
    if (payload.empty()) {
        const BubbleRecord* fallback = g_BubbleData.Find(kFallbackHintKey);
        // The fallback hint passes no rule and leaves no mark.
        if (fallback) scene_.showBubbleWindow(fallback->Text());
    } else if (Trigger* touched = FindByBody(payload.pointer())) {
        Offer(*touched);
    } else if (Trigger* named = FindPendingById(payload.number())) {
        Offer(*named);
    }
}

HintBubbles::Trigger* HintBubbles::FindByBody(const void* body) {
    const auto found = std::ranges::find(triggers_, body, &Trigger::body);
    return found == triggers_.end() ? nullptr : &*found;
}

HintBubbles::Trigger* HintBubbles::FindPendingById(int id) {
    // If triggers share an id, only the last in map order counts: once it is done the result is
    // null, even if an earlier one is not.
    const auto last = std::ranges::find(triggers_.rbegin(), triggers_.rend(), id, &Trigger::id);
    return last == triggers_.rend() || last->done ? nullptr : &*last;
}

bool HintBubbles::IsDue(HintRule rule, const Trigger& trigger, const BubbleRecord& hint) const {
    // Read for every rule, but used only by the flag rules; for kOnceAfterDeath the same parameter
    // is a checkpoint's index.
    const bool flagSet = g_TrapVector.IsSet(trigger.parameter);
    switch (rule) {
        case kAlways:
            return true;
        case kOnceAfterDeath:
            return !hint.shown && scene_.GetDeadTimes(trigger.parameter) > 0;
        case kPerVisitWithFlag:
            return !trigger.done && flagSet;
        case kOnceWithFlag:
            return !hint.shown && flagSet;
        case kOnceWithoutFlag:
            return !hint.shown && !flagSet;
        case kOnce:
            return !hint.shown;
        case kPerVisitOnReplay:
            return !trigger.done && scene_.IsReplay();
        case kAlwaysOnReplay:
            return scene_.IsReplay();
        case kAlwaysOnFirstPlay:
            return !scene_.IsReplay();
        case kPerVisit:
            break;
    }
    return !trigger.done;
}

void HintBubbles::Offer(Trigger& trigger) {
    BubbleRecord* hint = FindBubble(trigger.id);
    if (!hint) {
        log::error("HintBubbles::Offer: the hint table has no hint {}", trigger.id);
        return;
    }
    const HintRule rule = RuleOfHint(trigger.id);
    if (!IsDue(rule, trigger, *hint)) return;
    // Sent before the window is asked, so it goes out even while another hint shows.
    if (HintId{trigger.id} == HintId::kWhiteTurtle) SendMessage(message::kTreasureShouldAddTouch);
    // A refused hint is not marked, so a later touch can still show it.
    if (!scene_.showBubbleWindow(hint->Text())) return;

    // The other "always" rules do set `done`. IsDue ignores it for them, so a touch still shows
    // the hint, but FindPendingById no longer finds it by id.
    if (rule != kAlways) trigger.done = true;
    if (ShowsOnlyOnce(rule)) hint->shown = true;
}

}  // namespace umbrine
