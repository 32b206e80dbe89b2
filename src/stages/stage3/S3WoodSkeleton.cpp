/*
 * Turns a group of map objects into a rupture pile and keeps a list of the pieces that can still
 * kill the boy. Configure makes the baskets, then the pile, then the list. Each contact goes to
 * the pile first and may then strike a piece off the list. A reset restores the pile and fills the
 * list again.
 */
#include "stages/stage3/S3WoodSkeleton.h"

#include "foundation/physics/Contacts.h"
#include "mechanisms/RupturePile.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

void LetRolesThrough(b2Body* body) {
    LetPass(body, {Passer::kBoy, Passer::kDog});
    RecordOf(body).identify = UniquenessIdentify::kNone;
}

}  // namespace

void S3WoodSkeleton::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "basket") {
            basket_ = scene_->CreateBodyBasket(object);
        } else if (object.name() == "point") {
            // This basket is not remembered, so a piece that lands in it stays deadly; only the
            // one named "basket" disarms.
            scene_->CreateBodyBasket(object);
        }
    }
    CreatePile(group);
    ArmPieces();
}

void S3WoodSkeleton::CreatePile(const ObjectGroup& group) {
    pile_ = AddMechanism<RupturePile>(group);
    pile_->AddTrigger(boy_->getB2Body());
    pile_->SetDelay(group.properties().GetFloat("delay_time"));
    pile_->SetStagger(0.f);
    pile_->SetEffectName("sound/3Smjdt01");

    BaseScene::SetRoadTypeForBody(pile_->GetRoad());
    LetRolesThrough(pile_->GetRoad());
    for (const NPhysicsSprite* piece : pile_->GetPieces()) LetRolesThrough(piece->getB2Body());
}

void S3WoodSkeleton::ArmPieces() {
    // This runs again on every reset, so the old entries must go first or a piece would be listed
    // twice.
    dangerous_.clear();
    for (const NPhysicsSprite* piece : pile_->GetPieces()) {
        if (piece->getName() == "dead") dangerous_.push_back(piece->getB2Body());
    }
}

void S3WoodSkeleton::BeginContact(b2Contact* contact) {
    pile_->BeginContact(contact);

    const auto piece = std::ranges::find_if(
        dangerous_, [contact](const b2Body* body) { return IsContainBody(contact, body); });
    if (piece == dangerous_.end()) return;
    const bool hitsBoy = IsContainBody(contact, UniquenessIdentify::kBoy);
    // The first touch of the boy or the basket strikes the piece off, so it can report his death
    // only once and is harmless after landing in the basket.
    if (hitsBoy || IsContainBody(contact, basket_)) dangerous_.erase(piece);
    if (hitsBoy) boy_->Dead(RoleDeadReason::kWoodSkeleton, /*force=*/false);
}

void S3WoodSkeleton::Listening(float dt) { pile_->Listening(dt); }

void S3WoodSkeleton::Breaking(const ReviveArgs& args) { pile_->Breaking(args); }

void S3WoodSkeleton::Resetting(const ReviveArgs& args) {
    pile_->Resetting(args);
    ArmPieces();
}

}  // namespace umbrine
