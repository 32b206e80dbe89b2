#pragma once

#include <optional>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class NPhysicsSprite;

/// A stretch of ground that collapses once a trigger body steps on it: its pieces drop one after
/// another, and half way through the road under them falls too.
class RupturePile : public BaseTrap {
public:
    static RupturePile* create() { return make<RupturePile>(); }

    /// Reads the group's "road", "stone" and "_dust" objects.
    void Configure(const ObjectGroup& group);
    void AddTrigger(b2Body* body) { triggers_.push_back(body); }
    /// Seconds before the first piece drops, and between two pieces.
    void SetDelay(float seconds) { delay_ = seconds; }
    void SetStagger(float seconds) { stagger_ = seconds; }

    /// While on, the boy's steps only raise dust. A reset restores the first value given.
    void setAction(bool dustOnly);
    bool getAction() const { return dustOnly_; }

    /// Whether it has a trigger body and has not begun to collapse.
    bool IsEnable() const { return armed_ && !triggers_.empty(); }
    b2Body* GetRoad() const { return road_; }
    /// In map order; each is tagged with its place, counted from 1.
    const std::vector<NPhysicsSprite*>& GetPieces() const { return pieces_; }

    void BeginContact(b2Contact* contact) override;
    void Listening(float dt) override;
    /// Drops everything at once and in silence.
    virtual void Breaking();
    void Breaking(const ReviveArgs&) override { Breaking(); }
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateRoad(const MapObject& object);
    void CreatePiece(const MapObject& object);
    void RaiseDust();
    void ScheduleDrops(float delay, float stagger);
    void DelayToBreak(NPhysicsSprite* piece);

    std::vector<b2Body*> triggers_;
    b2Body* road_ = nullptr;
    std::vector<NPhysicsSprite*> pieces_;
    Armature* dust_ = nullptr;
    float delay_ = 0.3f;
    float stagger_ = 0.2f;
    bool armed_ = true;
    bool breakPending_ = false;
    bool dustOnly_ = false;
    std::optional<bool> firstDustOnly_;
};

}  // namespace umbrine
