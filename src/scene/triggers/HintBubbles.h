#pragma once

#include <vector>

#include "foundation/MessageDispatchManager.h"
#include "scene/triggers/HintRules.h"

class b2Body;
class b2Contact;

namespace umbrine {

class BaseScene;
struct BubbleRecord;

/// The map's "bubble" layer: decides whether a hint that the boy meets, or a trap sends, shows.
class HintBubbles {
public:
    explicit HintBubbles(BaseScene& scene);

    void updateBubbleControll_BegainContact(b2Contact* contact);
    /// The payload is a trigger's body or a hint's id.
    void processCollideBubbleTrriger(Message payload);

private:
    struct Trigger {
        const b2Body* body;
        int id;
        int parameter;
        bool done;
    };

    Trigger* FindByBody(const void* body);
    Trigger* FindPendingById(int id);
    bool IsDue(HintRule rule, const Trigger& trigger, const BubbleRecord& hint) const;
    void Offer(Trigger& trigger);

    BaseScene& scene_;
    std::vector<Trigger> triggers_;
};

}  // namespace umbrine
