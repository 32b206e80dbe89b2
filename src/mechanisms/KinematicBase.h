#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class NPhysicsSprite;

/// What the three path movers share: a kinematic body with a sprite that slides along one axis or
/// turns, measured from its origin, and loops the trap's effect sound while it does.
///
/// Distances are metres and speeds metres a second; for the turning types they are radians.
class KinematicBase : public BaseTrap {
public:
    enum class Kind {
        /// Always kinematic; starts and stops at once.
        kKinematic = 0,
        /// Static while idle, so starts and stops wait until the physics step is over.
        kStaticWhileIdle = 1,
    };

    /// The direction that leads away from the origin.
    enum class Type {
        kUp = 0,
        kDown = 1,
        kLeft = 2,
        kRight = 3,
        kClockwise = 4,
        kCounterClockwise = 5,
    };

    /// The end at which a two-ended mover is, or for which it is heading.
    enum class State { kOrigin = 0, kDestination = 1 };

    /// Builds the body, from "shape_name" at the object's centre or else from the object's own
    /// outline, and the sprite "sprite_filename" if there is one. Where it stands is the origin.
    void Configure(const MapObject& object, bool useEditorShape);
    /// Takes type, speed and skewing from the keys of those names.
    void ConfigureMotion(const MapObject& object);
    /// Makes the body's present place and angle the origin.
    void RefreshInitValue() { SaveResetTransform(body_); }

    void SetComponentKind(Kind kind);
    Kind GetComponentKind() const { return kind_; }
    void SetType(Type type) { type_ = type; }
    Type GetType() const { return type_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float GetSpeed() const { return speed_; }
    /// How far from the origin the mover goes.
    void SetSkewing(float skewing) { skewing_ = skewing; }
    float GetSkewing() const { return skewing_; }

    NPhysicsSprite* GetKinematic() const { return sprite_; }
    b2Body* GetBody() const { return body_; }
    void SetAnchorPoint(Vec2 anchor);

    /// True sets the body going. False does not by itself stop a body of `Kind::kKinematic`.
    void SetActivity(bool active);
    bool IsActivity() const { return active_; }

protected:
    /// Gives the body the velocity of the leg that begins.
    virtual void SetActivityFinal() = 0;

    bool IsTurning() const;
    /// Whether the body is at an offset from the origin or further out, along its type.
    bool IsAtOrBeyond(float offset) const;
    /// Whether it is at that offset or further back.
    bool IsAtOrBefore(float offset) const;
    /// Whether it has arrived at the origin, or at the skewing from it.
    bool HasReached(State end) const;

    /// Moves the body along its type; a negative speed moves it back, and 0 halts it.
    void Drive(float speed);
    void DriveTowards(State end) { Drive(end == State::kDestination ? speed_ : -speed_); }
    /// Puts the body at an offset from the origin along any type, and at rest.
    void PlaceAt(Type type, float offset);
    /// What every reset does: idle, silent and at rest on the origin.
    void ReturnToOrigin();

    void PlayMusic(bool on);
    bool IsMusicPlaying() const { return musicPlaying_; }

    b2Body* body_ = nullptr;

private:
    void SetActivityTrue() { ApplyActivity(true); }
    void SetActivityFalse() { ApplyActivity(false); }
    void ApplyActivity(bool active);
    void FixBodyType();

    NPhysicsSprite* sprite_ = nullptr;
    Kind kind_ = Kind::kKinematic;
    Type type_ = Type::kUp;
    float speed_ = 0.f;
    float skewing_ = 0.f;
    bool active_ = false;
    bool musicPlaying_ = false;
};

}  // namespace umbrine
