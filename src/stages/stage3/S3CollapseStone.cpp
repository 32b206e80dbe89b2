/*
 * Hands the whole collapse to a RupturePile, set up to react to the boy's body, and passes frame
 * ticks, contacts and revives straight on to it.
 */
#include "stages/stage3/S3CollapseStone.h"

#include "mechanisms/RupturePile.h"
#include "roles/BoyRole.h"

namespace umbrine {
namespace {

constexpr Vec2 kFirstPieceAnchors[] = {{0.5f, 0.36f}, {0.6f, 0.43f}, {0.5f, 0.25f}};

}  // namespace

void S3CollapseStone::Configure(const ObjectGroup& group) {
    pile_ = AddMechanism<RupturePile>(group);
    pile_->AddTrigger(boy_->getB2Body());
    pile_->SetDelay(group.properties().GetFloat("delay_time"));
    pile_->SetEffectName("sound/3Sqtt01");

    const auto& pieces = pile_->GetPieces();
    // The shorter length bounds the loop: with two pieces only two anchors are used, and with five
    // the last two keep their own.
    for (size_t i = 0; i < std::min(pieces.size(), std::size(kFirstPieceAnchors)); ++i) {
        pieces[i]->setAnchorPoint(kFirstPieceAnchors[i]);
    }
}

void S3CollapseStone::Listening(float dt) { pile_->Listening(dt); }

void S3CollapseStone::BeginContact(b2Contact* contact) { pile_->BeginContact(contact); }

void S3CollapseStone::Resetting(const ReviveArgs& args) { pile_->Resetting(args); }

}  // namespace umbrine
