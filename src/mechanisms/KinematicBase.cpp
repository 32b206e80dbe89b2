/*
 * Moves one body out from a saved origin and back, along a line or by turning, and leaves the
 * choice of legs to subclasses. An Axis reduces each type to a single signed coordinate, so the
 * same comparisons and the same Drive serve all directions. Configure must build the body before
 * anything is driven or placed. SetActivity then leads to SetActivityFinal, where the subclass
 * starts a leg.
 */
#include "mechanisms/KinematicBase.h"

#include "foundation/audio/Audio3D.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

using Type = KinematicBase::Type;

/// One unit of travel along a type.
struct Axis {
    b2Vec2 slide{0.f, 0.f};
    float turn = 0.f;

    // Either slide or turn is zero, so only one term counts. For kDown a body at y 3 with its
    // origin at y 5 has coordinates -3 and -5, and so is 2 out from the origin.
    float Coordinate(b2Vec2 position, float angle) const {
        return b2Dot(slide, position) + turn * angle;
    }
    float PlaceOf(const b2Body* body) const {
        return Coordinate(body->GetPosition(), body->GetAngle());
    }
    float OriginOf(const b2Body* body) const {
        return Coordinate(RecordOf(body).resetPosition, RecordOf(body).resetAngle);
    }
};

Axis AxisOf(Type type) {
    switch (type) {
        case Type::kUp:
            return {.slide = {0.f, 1.f}};
        case Type::kDown:
            return {.slide = {0.f, -1.f}};
        case Type::kLeft:
            return {.slide = {-1.f, 0.f}};
        case Type::kRight:
            return {.slide = {1.f, 0.f}};
        case Type::kClockwise:
            // Box2D angles grow anticlockwise, so a clockwise turn counts down.
            return {.turn = -1.f};
        case Type::kCounterClockwise:
            return {.turn = 1.f};
    }
    // Reached when the number from the map is no listed type. The zero axis makes Drive set no
    // motion.
    return {};
}

}  // namespace

void KinematicBase::Configure(const MapObject& object, bool useEditorShape) {
    body_ = useEditorShape ? CreateShapeBody(object, b2_kinematicBody)
                           : scene_->CreateSBodyWithTMXBoxShape(object);
    SetBodyType(body_, b2_kinematicBody);
    SetFilter(body_, {.mask = category::kRole | category::kBox});
    SetFriction(body_, 1.f);
    sprite_ = AddBodySprite(body_, object.GetString("sprite_filename"));
    SaveResetTransform(body_);
    FixBodyType();
}

void KinematicBase::ConfigureMotion(const MapObject& object) {
    type_ = Type{object.GetInt("type")};
    speed_ = object.GetFloat("speed");
    skewing_ = object.GetFloat("skewing");
}

void KinematicBase::SetComponentKind(Kind kind) {
    kind_ = kind;
    // The kind may be chosen before Configure, which applies it once there is a body.
    if (body_) FixBodyType();
}

void KinematicBase::FixBodyType() {
    if (kind_ != Kind::kStaticWhileIdle) return;
    SetBodyType(body_, active_ ? b2_kinematicBody : b2_staticBody);
}

void KinematicBase::SetAnchorPoint(Vec2 anchor) { sprite_->setAnchorPoint(anchor); }

void KinematicBase::SetActivity(bool active) {
    if (kind_ == Kind::kKinematic) {
        ApplyActivity(active);
    } else if (active) {
        // Box2D forbids a change of body type during a step, and this may be called from a
        // contact. Until the cached call runs, IsActivity still gives the old value.
        scene_->CacheFunction([this] { SetActivityTrue(); });
    } else {
        scene_->CacheFunction([this] { SetActivityFalse(); });
    }
}

void KinematicBase::ApplyActivity(bool active) {
    active_ = active;
    // The type must change before the velocity is set, because Box2D ignores a velocity given to a
    // static body.
    FixBodyType();
    if (active_) SetActivityFinal();
}

bool KinematicBase::IsTurning() const { return AxisOf(type_).turn != 0.f; }

bool KinematicBase::IsAtOrBeyond(float offset) const {
    const Axis axis = AxisOf(type_);
    return axis.PlaceOf(body_) >= axis.OriginOf(body_) + offset;
}

bool KinematicBase::IsAtOrBefore(float offset) const {
    const Axis axis = AxisOf(type_);
    return axis.PlaceOf(body_) <= axis.OriginOf(body_) + offset;
}

bool KinematicBase::HasReached(State end) const {
    // Comparing with >= and <= allows for overshoot: with a skewing of 2, a step that lands on
    // 2.03 has arrived.
    return end == State::kDestination ? IsAtOrBeyond(skewing_) : IsAtOrBefore(0.f);
}

void KinematicBase::Drive(float speed) {
    const Axis axis = AxisOf(type_);
    if (IsTurning()) {
        body_->SetAngularVelocity(speed * axis.turn);
    } else {
        body_->SetLinearVelocity(speed * axis.slide);
    }
}

// The offset is taken from the saved origin, not from the present place, so errors do not add up
// over many legs. Box2D does not allow SetTransform during a step.
void KinematicBase::PlaceAt(Type type, float offset) {
    const Axis axis = AxisOf(type);
    const BodyRecord& origin = RecordOf(body_);
    body_->SetTransform(origin.resetPosition + offset * axis.slide,
                        origin.resetAngle + offset * axis.turn);
    StopBody(body_);
}

void KinematicBase::ReturnToOrigin() {
    PlaceAt(type_, 0.f);
    body_->SetAwake(true);
    // For Kind::kStaticWhileIdle this takes effect later, but PlaceAt has already brought the body
    // to rest.
    SetActivity(false);
    PlayMusic(false);
}

void KinematicBase::PlayMusic(bool on) {
    // Repeated calls with the same state do nothing, so a mover may ask for its loop at every step
    // without restarting it.
    if (GetEffectName().empty() || on == musicPlaying_) return;
    musicPlaying_ = on;
    if (on) {
        Audio3D::PlayAudio(GetEffectName(), true, GetEffectValume());
    } else {
        Audio3D::StopAudio(GetEffectName(), false);
    }
}

}  // namespace umbrine
