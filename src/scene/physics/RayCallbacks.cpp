/*
 * Decides, report by report, which fixtures count for each kind of ray. ReportFixture answers
 * kIgnore to look through a fixture, the fraction to clip the ray there, or kStop to end the cast.
 * Rays that clip at what they accept end up with the nearest such fixture, whereas those that stop
 * keep the first one reported, which need not be the nearest. Results stay until ResettingState,
 * so a callback that is used again must be reset before each cast.
 */
#include "scene/physics/RayCallbacks.h"

#include <algorithm>

#include "foundation/Maths.h"
#include "scene/physics/BodyRecord.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;
using Kinds = std::initializer_list<UniquenessIdentify>;

constexpr float kUpDegrees = 90.f;
// Slopes are measured from level ground, so this admits normals from 40 to 140 degrees.
constexpr float kSteepestWalkDegrees = 50.f;
constexpr float kSteepestBoxFloorDegrees = 45.f;

bool IsOneOf(const b2Fixture* fixture, Kinds kinds) {
    return std::ranges::find(kinds, BodyRecordOf(fixture).identify) != kinds.end();
}

/// Boy, dog and dog blocks are in nobody's way.
bool IsNoObstacle(const b2Fixture* fixture) {
    return fixture->IsSensor() || IsOneOf(fixture, {kBoy, kDog, kDogBlock});
}

/// What every ray of the boy skips, and these kinds too.
bool BoySkips(const b2Fixture* fixture, Kinds alsoSkipped = {}) {
    return IsNoObstacle(fixture) || BodyRecordOf(fixture).boyPasses ||
           IsOneOf(fixture, alsoSkipped);
}

// A surface's normal leans from straight up by as much as the surface does from level. On a slope
// of 30 degrees it points to 60 or 120 degrees, which is inside the walkable range; on one of 60
// degrees it points to 30 or 150, which is outside.
bool IsFloor(const b2Vec2& normal, float steepestDegrees) {
    return BaseRayCastCallback::InRange(normal, kUpDegrees - steepestDegrees,
                                        kUpDegrees + steepestDegrees);
}

bool IsWalkable(const b2Vec2& normal) { return IsFloor(normal, kSteepestWalkDegrees); }

}  // namespace

bool BaseQueryCallback::ReportFixture(b2Fixture* fixture) {
    fixtures_.push_back(fixture);
    // True asks Box2D to go on; false would end the query after one fixture.
    return true;
}

void BaseRayCastCallback::ResettingState() {
    hit_ = false;
    Record(nullptr, {0.f, 0.f}, {1.f, 0.f});
}

bool BaseRayCastCallback::InRange(const b2Vec2& normal, float minDegrees, float maxDegrees) {
    return InAngularRange(normal, minDegrees, maxDegrees);
}

// Stores the details without marking a hit, which lets a callback note a fixture that does not
// count.
void BaseRayCastCallback::Record(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal) {
    fixture_ = fixture;
    point_ = point;
    normal_ = normal;
}

float BaseRayCastCallback::Accept(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                  float answer) {
    Record(fixture, point, normal);
    hit_ = true;
    return answer;
}

float RoleFootRayCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                         const b2Vec2& normal, float fraction) {
    return BoySkips(fixture, {kArrow}) ? kIgnore : Accept(fixture, point, normal, fraction);
}

void RoleFootRayCallback::ResettingState() {
    BaseRayCastCallback::ResettingState();
    groundKind_ = GroundKind::kNone;
}

void RoleFootRayCallback::DoLogicComputing() {
    // Reads the record of the fixture that was hit, so it needs one: after a reset or a miss
    // fixture() is null. A slippery road is slippery even when level, and any other ground when it
    // is steeper than 50 degrees.
    const bool slipperyRoad = RecordOf(fixture()).fixtureIdentify == FixtureIdentify::kSlipperyRoad;
    groundKind_ = slipperyRoad || !IsWalkable(normal()) ? GroundKind::kSlippery : GroundKind::kFirm;
}

float RoleCollideFootRayCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                                const b2Vec2& normal, float fraction) {
    return BoySkips(fixture, {kArrow}) ? kIgnore : Accept(fixture, point, normal, fraction);
}

float RoleSideRayCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                         const b2Vec2& normal, float fraction) {
    // Comes before the other tests so that a box which lets side rays through is still noted. Such
    // a box sets boxSeen_ but neither counts as a hit nor shortens the ray.
    if (!BodyRecordOf(fixture).blocksSideRays) {
        boxSeen_ = boxSeen_ || IsOneOf(fixture, {kBox});
        return kIgnore;
    }
    // A mask of 0 shares no bit with any category, so such a fixture is passed over as well.
    if (BoySkips(fixture, {kLadder, kBoxBlock, kArrow}) || fixture->GetFilterData().maskBits == 0) {
        return kIgnore;
    }
    // Stays true once any accepted surface was too steep, while the recorded normal is that of the
    // last accepted fixture.
    wall_ = wall_ || !IsWalkable(normal);
    return Accept(fixture, point, normal, fraction);
}

void RoleSideRayCallback::ResettingState() {
    BaseRayCastCallback::ResettingState();
    wall_ = false;
    boxSeen_ = false;
}

float RoleClampUpCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                         const b2Vec2& normal, float fraction) {
    // Unlike the foot and side rays, this one does not skip arrows as a kind.
    if (BoySkips(fixture, {kLadder, kBoxBlock})) return kIgnore;
    return Accept(fixture, point, normal, fraction);
}

float GetFocusFromRay::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                     float fraction) {
    return BoySkips(fixture) ? kIgnore : Accept(fixture, point, normal, fraction);
}

float RolePushBoxCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                         const b2Vec2& normal, float) {
    if (!IsOneOf(fixture, {kBox})) {
        // Noted although it does not count, so fixture() can be set while hit() is false. A box
        // ends the cast, so nothing reported later can overwrite it.
        Record(fixture, point, normal);
        return kIgnore;
    }
    box_ = true;
    return Accept(fixture, point, normal, kStop);
}

void RolePushBoxCallback::ResettingState() {
    BaseRayCastCallback::ResettingState();
    box_ = false;
}

float RoleFootCollideCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                             const b2Vec2& normal, float fraction) {
    // An unmarked body clips the ray without being recorded, so what lies behind it is no longer
    // looked for.
    if (!BodyRecordOf(fixture).footGround) return fraction;
    return Accept(fixture, point, normal, kStop);
}

float RoleGetAlterJPASpeedOffsetCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                                        const b2Vec2& normal, float fraction) {
    // Only a positive x offset counts. With zero or less the body clips the ray and leaves no hit.
    if (BodyRecordOf(fixture).jumpSpeedOffset.x <= 0.f) return fraction;
    return Accept(fixture, point, normal, kStop);
}

float BoxBlockedCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                        const b2Vec2& normal, float fraction) {
    if (IsNoObstacle(fixture) || BodyRecordOf(fixture).boxPasses) return kIgnore;
    // Normals from 45 to 135 degrees count as floor: one of (0, 1) clips the ray, while (-1, 0),
    // at 180 degrees, blocks the box and ends the cast. Both are hits, so blocked() tells them
    // apart.
    if (IsFloor(normal, kSteepestBoxFloorDegrees)) return Accept(fixture, point, normal, fraction);
    blocked_ = true;
    return Accept(fixture, point, normal, kStop);
}

void BoxBlockedCallback::ResettingState() {
    BaseRayCastCallback::ResettingState();
    blocked_ = false;
}

float PushBoxBackEmptyCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                              const b2Vec2& normal, float) {
    // One obstacle is enough, whichever is reported first, so the cast stops there.
    return BoySkips(fixture, {kBoxBlock}) ? kIgnore : Accept(fixture, point, normal, kStop);
}

float DogFootRayCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                        const b2Vec2& normal, float fraction) {
    // IsNoObstacle is not asked here, since it would let the ray through sensors; nor does
    // boyPasses matter to the dog.
    if (BodyRecordOf(fixture).dogPasses || IsOneOf(fixture, {kBoy, kBoxBlock})) return kIgnore;
    return Accept(fixture, point, normal, fraction);
}

float ParticlePushBoxCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point,
                                             const b2Vec2& normal, float fraction) {
    // Only noted: the ray goes on through the boy to look for a box. With him at 0.3 and a box at
    // 0.6 he is nearer; with him at 0.7 and the box at 0.4 he is not, even if he was reported
    // first.
    if (IsOneOf(fixture, {kBoy})) boyFraction_ = std::min(boyFraction_, fraction);
    if (!IsOneOf(fixture, {kBox})) return kIgnore;
    // Box2D reports in no fixed order: clip the ray and go on, for something may lie nearer.
    boxFraction_ = fraction;
    return Accept(fixture, point, normal, fraction);
}

void ParticlePushBoxCallback::ResettingState() {
    BaseRayCastCallback::ResettingState();
    // With neither found, the boy's 1.1 exceeds the box's 1, so boyNearer() is false. With the boy
    // alone it is true.
    boxFraction_ = 1.f;
    ForgetBoy();
}

}  // namespace umbrine
