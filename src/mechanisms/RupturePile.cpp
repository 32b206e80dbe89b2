/*
 * Runs a floor that collapses under a trigger body. BeginContact only sets a flag, the next
 * Listening turns it into one delayed action per piece, and each action makes its piece dynamic; a
 * piece in the middle of the order frees the road body too. In dust-only mode the boy's contact
 * with the road just plays the dust. Resetting cancels the actions and makes road and pieces
 * static again.
 */
#include "mechanisms/RupturePile.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kRoadGravityScale = 0.85f;  // so that the pieces fall away from under his feet
constexpr float kPieceAngularDamping = 1.f;
const b2Vec2 kLooseningImpulse{0.f, 1.f};

void Restore(b2Body* body) {
    RestoreResetTransform(body);
    SetBodyType(body, b2_staticBody);
}

}  // namespace

void RupturePile::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "road") {
            CreateRoad(object);
        } else if (object.name() == "stone") {
            CreatePiece(object);
        } else if (object.name() == "_dust") {
            dust_ = CreateAnimation(object);
        }
    }
}

void RupturePile::CreateRoad(const MapObject& object) {
    road_ = scene_->CreateSBodyWithTMXBoxShape(object);
    SetFilter(road_, {.mask = category::kRole | category::kBox});
    SaveResetTransform(road_);
    road_->SetGravityScale(kRoadGravityScale);
    RecordOf(road_).footGround = true;
}

void RupturePile::CreatePiece(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    body->SetAngularDamping(kPieceAngularDamping);
    RecordOf(body).footGround = true;

    NPhysicsSprite* piece = AddBodySprite(body, object.GetString("sprite_filename"));
    SetOwner(body, piece);
    piece->setRotation(object.GetFloat("rotation"));
    SaveResetTransform(body);
    piece->setName(object.GetString("sprite_name"));
    pieces_.push_back(piece);
    // Set after the push, so the first piece gets 1; DelayToBreak takes the tag as the piece's
    // place in the drop order.
    piece->setTag(static_cast<int>(pieces_.size()));
}

void RupturePile::setAction(bool dustOnly) {
    dustOnly_ = dustOnly;
    // Tests whether a value is held, not what it is, so a first false is kept as well and later
    // calls can't replace it.
    if (!firstDustOnly_) firstDustOnly_ = dustOnly;
}

void RupturePile::BeginContact(b2Contact* contact) {
    const auto stepsOnRoad = [&](const b2Body* body) {
        return IsContainBody(contact, road_, body);
    };
    if (dustOnly_) {
        if (dust_ && stepsOnRoad(boy_->getB2Body())) RaiseDust();
    } else if (armed_ && std::ranges::any_of(triggers_, stepsOnRoad)) {
        // Box2D contact callbacks run inside the step, where a body's type can't be changed, so
        // the work waits for Listening.
        breakPending_ = true;
    }
}

void RupturePile::RaiseDust() {
    if (!dust_->animation().isPlaying()) PlayFallingDust(dust_);
}

void RupturePile::Listening(float) {
    if (!std::exchange(breakPending_, false)) return;
    armed_ = false;
    ScheduleDrops(delay_, stagger_);
    if (!GetEffectName().empty()) Audio3D::play2d(GetEffectName(), false, GetEffectValume());
}

void RupturePile::Breaking() { ScheduleDrops(0.f, 0.f); }

void RupturePile::ScheduleDrops(float delay, float stagger) {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        // With the default delay of 0.3 and stagger of 0.2, the pieces drop after 0.3, 0.5, 0.7
        // seconds and so on.
        runAction(act::after(delay + i * stagger, [this, i] { DelayToBreak(pieces_[i]); }));
    }
}

void RupturePile::DelayToBreak(NPhysicsSprite* piece) {
    SetBodyType(piece->getB2Body(), b2_dynamicBody);
    piece->getB2Body()->ApplyLinearImpulseToCenter(kLooseningImpulse, true);

    // With 5 pieces this first holds at tag 3, as 6 >= 5 but 4 is not; with 4 pieces, at tag 2.
    // The road's type is tested as well, so later pieces don't set it again.
    const bool halfHaveGone = 2 * piece->getTag() >= std::ssize(pieces_);
    if (halfHaveGone && road_ && road_->GetType() == b2_staticBody) {
        SetBodyType(road_, b2_dynamicBody);
    }
}

void RupturePile::Resetting(const ReviveArgs&) {
    stopAllActions();  // drops that are still due would break the restored floor
    if (road_) Restore(road_);
    for (NPhysicsSprite* piece : pieces_) Restore(piece->getB2Body());
    armed_ = true;
    if (dust_) dust_->setVisible(false);
    dustOnly_ = firstDustOnly_.value_or(false);
}

}  // namespace umbrine
