/*
 * Marks a body as a ladder and turns the map's size and type into the extent, facing and way off
 * the top that a climb reads back.
 */
#include "roles/PlanconLadder.h"

#include "scene/physics/Bodies.h"

namespace umbrine {

PlanconLadder* PlanconLadder::create(Ladder_Climb_Able climbAble) {
    return make<PlanconLadder>(climbAble);
}

PlanconLadder* PlanconLadder::createWithTexture(Texture* texture, Ladder_Climb_Able climbAble) {
    PlanconLadder* ladder = create(climbAble);
    if (texture) ladder->setSpriteFrame(new SpriteFrame(texture));
    return ladder;
}

PlanconLadder* PlanconLadder::createWithSpriteFrameName(const std::string& frame,
                                                        Ladder_Climb_Able climbAble) {
    PlanconLadder* ladder = create(climbAble);
    ladder->setSpriteFrame(frame);
    return ladder;
}

void PlanconLadder::setB2Body(b2Body* body) {
    SetFilter(body, {.category = category::kLadder, .mask = category::kRole});
    RecordOf(body).identify = UniquenessIdentify::kLadder;
    RecordOf(body).dogPasses = true;
    SetOwner(body, this);
    NPhysicsSprite::setB2Body(body);
}

void PlanconLadder::InitParam(Size sizeInPixels, Ladder_Type type) {
    using enum Ladder_Type;
    // Kept in metres because the corner points add half of it to the body's position: a 2 by 6
    // ladder centred on (10, 5) reaches from (9, 2) to (11, 8).
    size_.Set(ToMetres(sizeInPixels.width), ToMetres(sizeInPixels.height));
    // A number outside the enum differs from all three dead ends, and further down it falls to the
    // last branch.
    climbOffTop_ =
        type != kFacingRightDeadEnd && type != kFacingLeftDeadEnd && type != kEitherWayDeadEnd;

    if (type == kFacingRight || type == kFacingRightDeadEnd) {
        facing_ = Facing::kRight;
    } else if (type == kFacingLeft || type == kFacingLeftDeadEnd) {
        facing_ = Facing::kLeft;
    } else {
        facing_ = Facing::kUnchanged;
    }
}

// Read from the body at each call, so the corners follow a ladder that moves; the body must be set
// first.
b2Vec2 PlanconLadder::GetCenterPoint() const { return getB2Body()->GetPosition(); }

}  // namespace umbrine
