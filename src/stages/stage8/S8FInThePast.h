#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class Armature;
enum class MovementEventType;

/// Memories along the way: each plays once when the boy walks into the zone placed before it, and
/// at the start a boy and a dog of the past walk off together.
class S8FInThePast : public BaseTrap {
public:
    /// Seconds that the figures of the past take to walk off, and how far they go in visible
    /// widths.
    static constexpr float kWalkSeconds = 3.f;
    static constexpr float kWalkWidths = 0.4f;

    static S8FInThePast* create() { return make<S8FInThePast>(); }

    bool init() override;
    void Configure(const ObjectGroup& group);

    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

    /// True past the end of the list.
    bool GetIsPlayedForTriggerMap(int index) const;
    int GetFlashbackCount() const { return static_cast<int>(flashbacks_.size()); }
    Armature* GetFlashback(int index) const { return flashbacks_[index].first; }
    Armature* GetBoyFigure() const { return boyFigure_; }
    Armature* GetDogFigure() const { return dogFigure_; }
    bool IsOpeningPlayed() const { return openingPlayed_; }

private:
    b2Body* CreateTrigger(const MapObject& object);
    /// Paused on its first frame, and hidden when its movement completes.
    Armature* CreateWaitingArmature(const MapObject& object);
    void AnimateEventCallback(Armature* armature, MovementEventType type, const std::string& name);
    void PlayOpening();

    /// Each memory and the zone that starts it (null before any zone), in map order.
    std::vector<std::pair<Armature*, b2Body*>> flashbacks_;
    std::vector<bool> played_;
    b2Body* openingTrigger_ = nullptr;
    Armature* boyFigure_ = nullptr;
    Armature* dogFigure_ = nullptr;
    Vec2 walkEnd_;
    bool openingPlayed_ = false;
};

}  // namespace umbrine
