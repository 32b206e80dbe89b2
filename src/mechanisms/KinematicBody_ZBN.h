#pragma once

#include <optional>
#include <string>

#include "scene/BaseTrap.h"

namespace umbrine {

class NPhysicsSprite;

/// A mover or rotator whose whole behaviour comes from its map object: sliding and falling
/// columns, turning stones, the tortoise, doors that go and come back on command.
///
/// Legs are measured to the body's centre of mass, but ends are placed by its origin.
class KinematicBody_ZBN : public BaseTrap {
public:
    enum class ActionType {
        kStill = 0,
        // Go the range once and stop.
        kLeft = 1,  ///< Also rolls if it is active when it is built, reset or given its type.
        kRight = 2,
        kUp = 8,
        kDown = 9,
        // Go back and forth for ever; the vertical ones return at "multiple" times the speed.
        kShuttleRight = 3,
        kShuttleUp = 4,
        kShuttleDown = 5,
        kSpinCounterClockwise = 6,
        kSpinClockwise = 7,
        // Go and come back as `setIsBeConver` tells them.
        kCommandedUp = 10,
        kCommandedDown = 11,  ///< Returns at "multiple" times the speed.
    };

    struct Sound {
        std::string name;
        float volume = 0.f;
        bool loops = false;
        bool stopsWithMover = false;
    };

    static KinematicBody_ZBN* create() { return make<KinematicBody_ZBN>(); }

    /// Builds the body, from "shape_name" at the object's centre or else from the object's own
    /// outline. `sound` serves unless the object brings its own.
    b2Body* CreateKinematicBody(const MapObject& object, bool useEditorShape,
                                std::optional<Sound> sound = std::nullopt);
    b2Body* GetBody() const { return body_; }
    /// Null when the object names no sprite.
    NPhysicsSprite* GetSprite() const { return sprite_; }

    /// True starts the mover after its delay. False leaves the body's velocity as it is.
    void setActive(bool active);
    bool isActive() const { return active_; }

    /// Sends a commanded mover out (false) or back (true).
    void setIsBeConver(bool reversed);
    bool isBeConver() const { return reversed_; }
    /// Whether a commanded mover has been sent out and not called back.
    bool isMoved() const { return moved_; }

    /// In metres, until the next reset.
    void setMoveRange(float range) { range_ = range; }
    /// How far past its origin a commanded mover returns, in metres, until the next reset.
    void setExRange(float range) { extraRange_ = range; }
    void setActionType(ActionType type);

    void setEffectName(std::string name) { sound_.name = std::move(name); }
    void setEffectVolum(float volume) { sound_.volume = volume; }
    void setEffectisLoop(bool loops) { sound_.loops = loops; }

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    /// What the map object says. Metres, radians and seconds.
    struct Settings {
        float range = 0.f;
        float speed = 0.f;
        float returnFactor = 0.f;
        float angleSpeed = 0.f;
        float delay = 0.f;
        bool active = false;
    };

    void CreateBody(const MapObject& object, bool useEditorShape);
    void CreateSprite(const MapObject& object);
    void ConfigureSound(const MapObject& object, std::optional<Sound> sound);

    bool IsSpinning() const;
    bool IsCommanded() const;
    void initMoveDir();
    void SetOff();
    bool EndCommandedLeg();
    void EndLeg();
    void Halt();
    bool IsRangeAwayFrom(b2Vec2 point) const;
    /// Puts the body at an offset from its origin.
    void PlaceAt(b2Vec2 offset);
    void RestartSound();
    void StopSoundWithMover();

    b2Body* body_ = nullptr;
    NPhysicsSprite* sprite_ = nullptr;
    Settings settings_;
    Sound sound_;
    bool hasSound_ = false;

    ActionType type_ = ActionType::kStill;
    b2Vec2 direction_{0.f, 0.f};
    b2Vec2 legStart_{0.f, 0.f};
    float speed_ = 0.f;
    float range_ = 0.f;
    float extraRange_ = 0.f;
    float secondsActive_ = 0.f;
    bool active_ = false;
    bool reversed_ = true;
    bool moved_ = false;
    bool nextEndIsFar_ = true;
};

}  // namespace umbrine
