/*
 * Drives a kinematic body in one of several ways: one way and stop, to and fro, out and back on
 * command, or spinning. CreateKinematicBody reads the map settings, and Listening then checks at
 * each step whether a leg has ended and sets the velocity. The settings_ stay as read, while
 * range_, speed_ and active_ are working copies that Resetting restores. Setting off, ending a leg
 * and halting all work through direction_, which Listening turns into velocity.
 */
#include "mechanisms/KinematicBody_ZBN.h"

#include "foundation/audio/Audio3D.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

using enum KinematicBody_ZBN::ActionType;

constexpr float kRollRadiansPerSecond = 10.f;
constexpr int kSpriteZ = 10;

/// The direction that leads away from the origin.
b2Vec2 OutwardOf(KinematicBody_ZBN::ActionType type) {
    switch (type) {
        case kLeft:
            return {-1.f, 0.f};
        case kRight:
        case kShuttleRight:
            return {1.f, 0.f};
        case kUp:
        case kShuttleUp:
        case kCommandedUp:
            return {0.f, 1.f};
        case kDown:
        case kShuttleDown:
        case kCommandedDown:
            return {0.f, -1.f};
        default:
            // Spinning types have no outward direction; they move by angular velocity alone.
            return b2Vec2_zero;
    }
}

}  // namespace

b2Body* KinematicBody_ZBN::CreateKinematicBody(const MapObject& object, bool useEditorShape,
                                               std::optional<Sound> sound) {
    settings_ = {.range = object.GetFloat("moveRange"),
                 .speed = object.GetFloat("actionSpeed"),
                 .returnFactor = object.GetFloat("multiple"),
                 .angleSpeed = object.GetFloat("angleSpeed"),
                 .delay = object.GetFloat("actionDelayTime"),
                 .active = object.GetBool("isActive")};
    // The working copies must be filled before the calls below, since setActionType and
    // ConfigureSound both read active_.
    range_ = settings_.range;
    speed_ = settings_.speed;
    active_ = settings_.active;

    CreateBody(object, useEditorShape);
    CreateSprite(object);
    setActionType(ActionType{object.GetInt("Action_Type")});
    ConfigureSound(object, std::move(sound));
    return body_;
}

void KinematicBody_ZBN::CreateBody(const MapObject& object, bool useEditorShape) {
    if (useEditorShape) {
        body_ = CreateShapeBody(object, b2_kinematicBody);
    } else {
        body_ = scene_->CreateSBodyWithTMXBoxShape(object);
        // Only the box shape gets this filter and friction; an editor shape keeps what
        // CreateShapeBody gave it.
        SetFilter(body_, {.mask = category::kRole});
        SetFriction(body_, 1.f);
    }
    // This saved place is the origin from which PlaceAt and EndCommandedLeg measure.
    SaveResetTransform(body_);
    legStart_ = body_->GetPosition();
}

void KinematicBody_ZBN::CreateSprite(const MapObject& object) {
    const std::string frame = object.GetString("sprite_filename");
    if (frame.empty()) return;
    sprite_ = AddBodySprite(body_, frame, kSpriteZ);
    sprite_->setName("sprite_child");
    sprite_->setAnchorPoint(kAnchorTopLeft);
    sprite_->setFlippedX(object.GetBool("flipX"));
    sprite_->setFlippedY(object.GetBool("flipY"));
    SetOwner(body_, sprite_);
}

void KinematicBody_ZBN::ConfigureSound(const MapObject& object, std::optional<Sound> sound) {
    // A sound described in the map replaces the one passed in by the caller.
    if (object.GetBool("need_playEffect")) {
        sound = Sound{.name = object.GetString("effect_name"),
                      .volume = object.GetFloat("effect_volum"),
                      .loops = object.GetBool("is_loop"),
                      .stopsWithMover = object.GetBool("is_NeedPause")};
    }
    if (!sound) return;
    hasSound_ = true;
    sound_ = std::move(*sound);
    Audio3D::preload(Audio3D::GetFullAudioName(sound_.name));
    if (active_) Audio3D::PlayAudio(sound_.name, sound_.loops, sound_.volume);
}

bool KinematicBody_ZBN::IsSpinning() const {
    return type_ == kSpinCounterClockwise || type_ == kSpinClockwise;
}

bool KinematicBody_ZBN::IsCommanded() const {
    return type_ == kCommandedUp || type_ == kCommandedDown;
}

void KinematicBody_ZBN::setActionType(ActionType type) {
    type_ = type;
    initMoveDir();
}

void KinematicBody_ZBN::initMoveDir() {
    SetOff();
    // Positive is anticlockwise in Box2D, which suits something round rolling to the left.
    if (type_ == kLeft && active_) body_->SetAngularVelocity(kRollRadiansPerSecond);
}

void KinematicBody_ZBN::SetOff() {
    // Only commanded types heed reversed_: kCommandedUp heads up when it is false and down when it
    // is true.
    direction_ = IsCommanded() && reversed_ ? -OutwardOf(type_) : OutwardOf(type_);
    if (IsSpinning()) {
        body_->SetAngularVelocity(type_ == kSpinClockwise ? -settings_.angleSpeed
                                                          : settings_.angleSpeed);
    }
}

void KinematicBody_ZBN::setActive(bool active) {
    active_ = active;
    if (!active) return;
    RestartSound();
    SetOff();
}

// False sends a commanded mover out and true brings it back. Other types only have their sound
// restarted.
void KinematicBody_ZBN::setIsBeConver(bool reversed) {
    RestartSound();
    if (!IsCommanded()) return;
    active_ = true;
    reversed_ = reversed;
    moved_ = !reversed;
    if (type_ == kCommandedDown) {
        // Only the downward type changes speed on its return: speed 4 with a factor of 0.5 comes
        // back at 2. kCommandedUp keeps speed_ both ways.
        speed_ = settings_.speed * (reversed ? settings_.returnFactor : 1.f);
    }
    SetOff();
}

void KinematicBody_ZBN::Listening(float dt) {
    // A spin needs no steering, as a kinematic body keeps its angular velocity until it is
    // changed.
    if (!active_ || IsSpinning()) return;
    secondsActive_ += dt;
    if (IsCommanded() && EndCommandedLeg()) return;

    if (IsRangeAwayFrom(legStart_)) {
        // Box2D keeps the mass centre of a kinematic body at its position, so this agrees with the
        // GetPosition used elsewhere for legStart_.
        legStart_ = body_->GetWorldCenter();
        if (!IsCommanded()) EndLeg();
    }
    // A shuttle waits only before its first leg, because secondsActive_ keeps growing while it
    // turns round at the ends.
    if (secondsActive_ >= settings_.delay) {
        if (!active_) secondsActive_ = 0.f;
        // After EndLeg has halted a one-way mover direction_ is zero, so this same line brings the
        // body to rest.
        body_->SetLinearVelocity(speed_ * direction_);
    }
    if (!active_) StopSoundWithMover();
}

// Returns true once the leg is over and the mover has stopped. The way out ends at range_ from the
// origin. The way back ends extraRange_ behind the origin: with kCommandedUp and 0.5, that is half
// a metre below it.
bool KinematicBody_ZBN::EndCommandedLeg() {
    const b2Vec2 origin = RecordOf(body_).resetPosition;
    if (reversed_) {
        const b2Vec2 outward = OutwardOf(type_);
        if (b2Dot(body_->GetWorldCenter() - origin, outward) > -extraRange_) return false;
        PlaceAt(-extraRange_ * outward);
    } else if (!IsRangeAwayFrom(origin)) {
        return false;
    }
    Halt();
    body_->SetLinearVelocity(b2Vec2_zero);
    // A sound that does not loop is left to play to its end.
    if (sound_.loops) StopSoundWithMover();
    return true;
}

void KinematicBody_ZBN::EndLeg() {
    // Placing the body exactly on the end removes the overshoot of the last step. It must come
    // before direction_ is turned round, since the far end is found from the outward direction.
    PlaceAt(nextEndIsFar_ ? range_ * direction_ : b2Vec2_zero);
    nextEndIsFar_ = !nextEndIsFar_;

    if (type_ == kShuttleRight) {
        direction_ = -direction_;
    } else if (type_ == kShuttleUp || type_ == kShuttleDown) {
        direction_ = -direction_;
        const bool returning = b2Dot(direction_, OutwardOf(type_)) < 0.f;
        // For kShuttleUp with range 3, speed 2 and factor 0.5: at 3.02 the body is put back to 3
        // and goes down at 1, then from the origin goes up again at 2.
        speed_ = settings_.speed * (returning ? settings_.returnFactor : 1.f);
    } else {
        SetTrapEnable(false);
        Halt();
    }
}

void KinematicBody_ZBN::Halt() {
    active_ = false;
    direction_.SetZero();
}

bool KinematicBody_ZBN::IsRangeAwayFrom(b2Vec2 point) const {
    return b2Distance(point, body_->GetWorldCenter()) >= range_;
}

void KinematicBody_ZBN::PlaceAt(b2Vec2 offset) {
    const BodyRecord& origin = RecordOf(body_);
    // The velocity is left as it is, so the callers or Listening must set it. The angle returns to
    // the saved one.
    body_->SetTransform(origin.resetPosition + offset, origin.resetAngle);
}

void KinematicBody_ZBN::RestartSound() {
    if (!hasSound_) return;
    // Stopping first keeps two plays of the same sound from overlapping.
    Audio3D::StopAudio(sound_.name, false);
    Audio3D::PlayAudio(sound_.name, sound_.loops, sound_.volume);
}

void KinematicBody_ZBN::StopSoundWithMover() {
    if (sound_.stopsWithMover) Audio3D::StopAudio(sound_.name, false);
}

void KinematicBody_ZBN::Resetting(const ReviveArgs&) {
    RestoreResetTransform(body_);
    SetBodyType(body_, b2_kinematicBody);
    body_->SetLinearVelocity(b2Vec2_zero);
    // This comes before initMoveDir, which reads it. A commanded mover on its origin then counts
    // as already back: its distance of 0 is not above -0, so an active one halts at the next
    // Listening.
    reversed_ = true;
    extraRange_ = 0.f;
    initMoveDir();
    // Read only after the transform is restored, so that the first leg is measured from the
    // origin.
    legStart_ = body_->GetPosition();
    SetTrapEnable(true);
    speed_ = settings_.speed;
    active_ = settings_.active;
    if (active_) RestartSound();
    secondsActive_ = 0.f;
    range_ = settings_.range;
    moved_ = false;
    // The first leg after a reset leads outward, so its end is the far one.
    nextEndIsFar_ = true;
}

}  // namespace umbrine
