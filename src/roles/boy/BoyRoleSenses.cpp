// The rays with which the boy feels for the ground and for walls.

#include <cfloat>
#include <cmath>

#include "roles/BoyRole.h"
#include "roles/CastRay.h"
#include "roles/Footing.h"

namespace umbrine {
namespace {

// Pixels above his centre. Both rays start inside his foot.
constexpr float kSoleRayTop = 9.f - BoyRole::kHalfHeight;
// Ends 10 pixels below his sole, 4 pixels deeper than the jump ray, so ground can be sensed here
// that he is still too high to jump from.
constexpr float kGroundRayBottom = -10.f - BoyRole::kHalfHeight;
constexpr float kJumpRayBottom = -6.f - BoyRole::kHalfHeight;

// Metres from where his foot last touched.
constexpr float kRoadRayAhead = 0.003f;
constexpr float kRoadRayAbove = 0.2f;
constexpr float kRoadRayBelow = 0.6f;
// Share of the gap to the new direction that is closed per second: at a dt of 1/60 s one call
// closes two thirds of it.
constexpr float kRoadTurnPerSecond = 40.f;

constexpr int kSideRayCount = 10;
// Leaves the outermost rays 10 pixels short of his top and bottom, so that the floor he stands on
// is less likely to count as a wall.
constexpr float kSideRaySpanPixels = BoyRole::kHeight - 20.f;
constexpr float kSideRayPixels = 20.f;
constexpr float kSideBoxRayPixels = 13.f;

// Rules out what he passes through and kinds that never bear him. A zero mask on the body's first
// fixture means that it collides with nothing by category.
bool CanBeGround(const b2Body* body) {
    using enum UniquenessIdentify;
    const BodyRecord& record = RecordOf(body);
    const UniquenessIdentify kind = record.identify;
    if (record.boyPasses || kind == kDog || kind == kLadder || kind == kBoxBlock) return false;
    return kind != kArrow && body->GetFixtureList()->GetFilterData().maskBits != 0;
}

}  // namespace

void BoyRole::FootRayCounting() {
    const auto ray = CastRay<RoleFootRayCallback>(*getB2World(), PointAhead(0.f, kSoleRayTop),
                                                  PointAhead(0.f, kGroundRayBottom));
    // A miss stores null, so the fixture of an earlier call can't linger; GetVImpulse then falls
    // back on his own speed.
    state_.SetCurrentFootRayCastFixture(ray.hit() ? ray.fixture() : nullptr);
}

bool BoyRole::HasGroundToJumpFrom() {
    return CastRay<RoleFootCollideCallback>(*getB2World(), PointAhead(0.f, kSoleRayTop),
                                            PointAhead(0.f, kJumpRayBottom))
        .hit();
}

b2Vec2 BoyRole::GetAlterToJPAnimationSpeedOffset() {
    const auto ray = CastRay<RoleGetAlterJPASpeedOffsetCallback>(
        *getB2World(), PointAhead(0.f, kSoleRayTop), PointAhead(0.f, kJumpRayBottom));
    return ray.hit() ? BodyRecordOf(ray.fixture()).jumpSpeedOffset : b2Vec2_zero;
}

void BoyRole::FreshRoadNormalWillEntrance(float dt) {
    const float x = contactPoint_.x + state_.GetHeadingSign() * kRoadRayAhead;
    const auto ray = CastRay<RoleCollideFootRayCallback>(
        *getB2World(), b2Vec2(x, contactPoint_.y + kRoadRayAbove),
        b2Vec2(x, contactPoint_.y - kRoadRayBelow));

    const b2Vec2 current = state_.GetMoveNormal();
    // On a miss the direction ahead equals the current one, and the blend below changes nothing.
    const b2Vec2 ahead = ray.hit() ? DirectionAlong(ray.normal()) : current;
    state_.SetRoadNormalWillEntrance(ahead);
    state_.SetMoveNormal(current + dt * kRoadTurnPerSecond * (ahead - current));
}

b2Vec2 BoyRole::DirectionAlong(b2Vec2 normal) const {
    // An edge he can't stand on gives a flat direction, so he isn't steered up along a wall.
    if (!CanStandOnThisEdge(normal)) return {state_.GetHeadingSign(), 0.f};
    return TangentOf(normal, state_.IsHeadingRight());
}

void BoyRole::RotateMoveDirect(b2Vec2 normal) { state_.SetMoveNormal(DirectionAlong(normal)); }

void BoyRole::SideRayCounting() {
    if (!active_) return;
    const Box2dWorld& world = *getB2World();
    // Raises or lowers the far ends with the slope: a direction with y = 0.5 lifts them 10 pixels,
    // and the rays run along the hill instead of into it.
    const float tilt = kSideRayPixels * state_.GetMoveNormal().y;

    for (int i = 0; i < kSideRayCount; ++i) {
        // Runs from the lowest ray to the highest: i = 0 gives minus half the span, i = 9 plus
        // half.
        const float up = kSideRaySpanPixels * (static_cast<float>(i) / (kSideRayCount - 1) - 0.5f);
        const Vec2 from = PointAhead(0.f, up);
        const auto ray =
            CastRay<RoleSideRayCallback>(world, from, PointAhead(kSideRayPixels, up + tilt));
        if (ray.wall()) {
            SetRoleDirectBlock();
            return;
        }
        if (ray.boxSeen()) {
            // He may come closer to a box that is no wall.
            const Vec2 to = PointAhead(kSideBoxRayPixels, up + tilt);
            // A box met by the long ray but beyond the 13 pixels leaves both blocked flags as they
            // were.
            if (CastRay<RolePushBoxCallback>(world, from, to).box()) SetRoleDirectBlock();
            return;
        }
    }
    // Reached only when all ten rays met neither wall nor box.
    state_.SetLeftBlocked(false);
    state_.SetRightBlocked(false);
}

void BoyRole::SetRoleDirectBlock() {
    // A positive product means that he moves the way he is heading; speed away from the obstacle
    // is kept.
    if (getB2Body()->GetLinearVelocity().x * state_.GetHeadingSign() > 0.f) StopMoveingX();
    state_.BlockAhead();
}

// A contact that began during a climb, or lasted through a revive, never reported a landing.
void BoyRole::FixFootRefrence() {
    b2Body* body = getB2Body();
    if (!state_.IsEmptyCurrentFixtureLands()) return;
    if (std::abs(body->GetLinearVelocity().y) >= FLT_EPSILON) return;

    body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge && edge->contact->IsTouching();
         edge = edge->next) {
        if (!CanBeGround(edge->other)) continue;
        const auto spot = SpotOf(edge->contact);
        // The touching point must lie below his centre, or a wall or ceiling would be taken for
        // ground.
        if (!spot || spot->point.y >= body->GetPosition().y) continue;

        b2Fixture* ground = edge->other->GetFixtureList();
        RecordOf(ground).footMark = true;
        AddingFixture(ground);
        return;
    }
}

void BoyRole::FixFootRefrenceRoleStand() {
    // A sleeping body gets no new contact reports, so the missing ground has to be looked up here.
    if (!getB2Body()->IsAwake()) FixFootRefrence();
}

}  // namespace umbrine
