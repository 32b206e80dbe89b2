// What the boy's contacts mean: ground, ladders, and things that kill.

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Maths.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "roles/Footing.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/boy/Sector.h"
#include "scene/physics/Bodies.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

// Compared with the sum of the sideways and vertical speeds, not with the true length: a stone
// moving 6 across and 5 down counts as 11 and kills, though it travels at about 7.8.
constexpr float kDeadlyStoneMetresPerSecond = 10.f;
// In newton seconds. Landing after a deadly fall crushes him too.
constexpr float kCrushImpulse = 38.f;
constexpr float kCrushImpulseOnLadder = 48.f;

/// Whether it is his round foot, not his trunk, that takes part.
bool IsFootContact(b2Contact* contact) {
    // The shape alone decides: his circle is the foot and any other shape counts as trunk. A
    // second circle on his body would therefore land and leave ground as well.
    return GetFixture(contact, kBoy)->GetType() == b2Shape::e_circle;
}

bool IsWater(const b2Fixture* fixture) { return BodyRecordOf(fixture).identify == kWater; }

bool IsDeadlyStone(const b2Fixture* fixture) {
    const b2Vec2 speed = b2Abs(fixture->GetBody()->GetLinearVelocity());
    return RecordOf(fixture).fixtureIdentify == FixtureIdentify::kRollingStone &&
           speed.x + speed.y > kDeadlyStoneMetresPerSecond;
}

}  // namespace

// Box2D switches a contact on again at every update, so what BeginContact disabled would turn
// solid one step later if it were not disabled here each time.
void BoyRole::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (state_.IsClimbRunning() || IsContainBody(contact, kDeathArea) ||
        IsContainBody(contact, kLadder)) {
        contact->SetEnabled(false);
    }
}

void BoyRole::BeginContact(b2Contact* contact) {
    b2Fixture* other = GetOtherFixture(contact, kBoy);
    const UniquenessIdentify kind = BodyRecordOf(other).identify;
    const bool foot = IsFootContact(contact);

    if (state_.IsClimbRunning()) contact->SetEnabled(false);
    if (kind == kDeathArea && active_) {
        contact->SetEnabled(false);
        // Water and pits say how he died, for the medals of a chapter replayed without it.
        const RoleDeadType type = BodyRecordOf(other).deadType;
        // Dead answers true only for the call that starts the death. Foot and trunk can both enter
        // the same area, and this keeps the type from being recorded twice.
        if (Dead(RoleDeadReason::kDeathArea, false) && IsCountedDeadType(type)) {
            RecordDeadType(type);
        }
    }
    // Only the trunk counts ladders, here and in EndContact, so that each entry has its matching
    // removal. Counting the foot on one side alone would unbalance the list.
    if (kind == kLadder && !foot) {
        contact->SetEnabled(false);
        AddingLadder(other);
    }
    if (foot && kind != kDeathArea && kind != kDog && kind != kLadder) TryLanding(contact, other);

    state_.RecordInfo(other->GetBody());
    if (IsDeadlyStone(other)) {
        DieCrushed(RoleDeadReason::kHazard);
        contact->SetEnabled(false);
    }
    // His trunk must not cling to walls.
    if (!foot) contact->SetFriction(0.f);
}

void BoyRole::TryLanding(b2Contact* contact, b2Fixture* ground) {
    if (state_.IsClimbRunning() || IsCurrent(boy_movement::kClimbDownBegin)) return;
    const auto spot = SpotOf(contact);
    // Ground counts only if it touches him below his centre. A touch level with the centre or
    // above it, such as a ceiling, is no landing.
    if (!spot || spot->point.y >= getB2Body()->GetPosition().y) return;

    state_.SetJumping(false);
    if (RecordOf(ground).fixtureIdentify == FixtureIdentify::kSlipperyRoad) {
        Land(ground, RoleStandState::kSliding);
        // A normal that leans right has an angle under straight up, and the slope then falls to
        // the right, so he turns to face downhill.
        Face(GetAngleFromVec2(spot->normal) < kUpDegrees ? Side::kRight : Side::kLeft);
        armature_->PlaySlopeAnimation();
    } else if (CanStandOnThisEdge(spot->NormalTowards(getB2Body()))) {
        Land(ground, RoleStandState::kOnGround);
        armature_->Landing();
    }
}

// Runs inside the physics step, where Box2D forbids destroying joints. It therefore only raises
// landed_, and DelayToNextFrameDeleteLadderJoint later lets go of the ladder.
void BoyRole::Land(b2Fixture* ground, RoleStandState stand) {
    state_.SetDropSpeed(getB2Body()->GetLinearVelocity());
    landed_ = true;
    AddingFixture(ground);
    // Must follow AddingFixture, which ends by setting kOnGround and would otherwise overwrite
    // kSliding.
    if (state_.GetStandState() != stand) state_.SetStandState(stand);
}

void BoyRole::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    CheckCrush(contact, *impulse);
    if (!IsFootContact(contact)) return;
    const auto spot = SpotOf(contact);
    if (!spot) return;

    contactPoint_ = spot->point;
    const b2Vec2 normal = spot->NormalTowards(getB2Body());
    if (CanStandOnThisEdge(normal)) RotateMoveDirect(normal);
}

void BoyRole::CheckCrush(b2Contact* contact, const b2ContactImpulse& impulse) {
    const b2Fixture* other = GetOtherFixture(contact, kBoy);
    const BodyRecord& record = BodyRecordOf(other);
    if (!active_ || state_.IsClimbRunning() || !record.mayCrush) return;
    // This compares the order of the enumerators: every kind declared after kRoad never crushes
    // him. A new kind's place in the enum decides which side it falls on.
    if (RecordOf(other).fixtureIdentify > FixtureIdentify::kRoad) return;

    // Two touching points are added up, since a flat push is shared between them: 20 and 22 make
    // 42, which passes 38 although neither does alone.
    float total = std::max(0.f, impulse.normalImpulses[0]);
    if (impulse.count > 1) total += impulse.normalImpulses[1];
    // The body's own tolerance comes on top. With a tolerance of 5 he endures 43 off a ladder and
    // 53 on one, and dies only above that.
    const float limit = ladderJoint_ ? kCrushImpulseOnLadder : kCrushImpulse;
    if (total <= limit + record.crushTolerance) return;
    // The joint to a heavy box presses him against the road.
    if (HoldsBox() && record.identify == kRoad) return;

    state_.Filtrate(other->GetBody());
    DieCrushed(RoleDeadReason::kCrushed);
}

void BoyRole::EndContact(b2Contact* contact) {
    if (IsFootContact(contact)) {
        // The foot may also leave things it never landed on; RemoveFixture then finds nothing to
        // erase.
        RemoveFixture(GetOtherFixture(contact, kBoy));
    } else if (IsContainBody(contact, kLadder)) {
        RemoveLadder();
    }
    state_.ClearRecord();
}

void BoyRole::AddingFixture(b2Fixture* fixture) {
    if (IsWater(fixture)) {
        log::info("BoyRole::AddingFixture, this type is water!");
        return;
    }
    std::vector<b2Fixture*>& lands = state_.GetListOfCurrentFixtureLands();
    if (std::ranges::find(lands, fixture) == lands.end()) {
        // Ground that he found without a landing may never report that he has left it.
        const auto takeMark = [](b2Fixture* land) {
            // Clears the mark while reading it, so a land that is dropped here starts unmarked the
            // next time he steps on it.
            return std::exchange(RecordOf(land).footMark, false);
        };
        // While the keep is on, a new ground drops the marked ones, and the keep ends if there
        // were any. The new ground's own mark is read afterwards, so it can start the keep again.
        if (state_.IsForceKeep() && std::erase_if(lands, takeMark) > 0) state_.SetForceKeep(false);
        if (RecordOf(fixture).footMark) state_.SetForceKeep(true);
        lands.push_back(fixture);
    }
    ReleaseCurrentPrecipice();
    state_.SetStandState(RoleStandState::kOnGround);
}

void BoyRole::RemoveFixture(b2Fixture* fixture) {
    if (IsWater(fixture)) {
        log::info("BoyRole::RemoveFixture, this type is water!");
        return;
    }
    std::vector<b2Fixture*>& lands = state_.GetListOfCurrentFixtureLands();
    if (std::erase(lands, fixture) > 0) RecordOf(fixture).footMark = false;
    // He is in the air only when the last ground has gone. Crossing from one piece of road to the
    // next, he still has the second in the list when the first ends.
    if (lands.empty() && !state_.IsInAir()) state_.SetStandState(RoleStandState::kInAir);
}

}  // namespace umbrine
