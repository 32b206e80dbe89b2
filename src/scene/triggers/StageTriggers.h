#pragma once

#include "scene/triggers/DiaryTriggers.h"
#include "scene/triggers/HintBubbles.h"
#include "scene/triggers/Portals.h"
#include "scene/triggers/RoomTriggers.h"
#include "scene/triggers/StageTreasures.h"

namespace umbrine {

/// The five kinds of trigger that the stage scene handles itself, in the order they are read.
struct StageTriggers {
    explicit StageTriggers(BaseScene& scene)
        : portals(scene), hints(scene), pages(scene), rooms(scene), treasures(scene) {}

    void BeginContact(b2Contact* contact) {
        portals.updatePortalControll_BegainContact(contact);
        treasures.updateTriggerWithTreasure_BegainContact(contact);
        hints.updateBubbleControll_BegainContact(contact);
        pages.updateScriptControll_BegainContact(contact);
        rooms.updateSmallMapControll_BegainContact(contact);
    }

    Portals portals;
    HintBubbles hints;
    DiaryTriggers pages;
    RoomTriggers rooms;
    StageTreasures treasures;
};

}  // namespace umbrine
