#pragma once

#include "scene/triggers/TriggerTable.h"

namespace umbrine {

class BaseScene;
struct ScriptRecord;

/// The map's "script" layer: the diary pages that the boy picks up in passing.
class DiaryTriggers {
public:
    /// Also collects the chapter's opening page, if the layer has it.
    explicit DiaryTriggers(BaseScene& scene);

    void updateScriptControll_BegainContact(b2Contact* contact);
    /// Gives the player a page and announces it, unless he has it.
    void Collect(int pageId);

    /// Whether a page was collected while the stage loaded, and is still to be announced.
    bool HasOpeningPage() const { return hasOpeningPage_; }

private:
    struct Trigger {
        int pageId;
        int parameter;
    };

    bool IsConditionMet(const ScriptRecord& page, int parameter) const;
    /// False if the page is unknown or already got.
    bool Take(int pageId);

    BaseScene& scene_;
    TriggerTable<Trigger> triggers_;
    bool hasOpeningPage_ = false;
};

}  // namespace umbrine
