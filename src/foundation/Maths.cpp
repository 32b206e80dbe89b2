/*
 * Turns directions into angles and does small sums on vectors, numbers, times and rectangles. The
 * functions keep no state of their own. The b2Vec2 forms of the angle functions convert and hand
 * over to the Vec2 forms, so the angle rule lives in one place.
 */
#include "foundation/Maths.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace umbrine {
namespace {

constexpr float kFullTurnDegrees = 360.f;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

}  // namespace

float GetAngleFromVec2(Vec2 direction) {
    // acos gives 0 to 180 and loses the side, so the sign of y picks the half: (0, -1) gives 90,
    // then 360 - 90 = 270. The clamp keeps a rounding error past 1 from yielding NaN, and fmod
    // turns a result of 360 into 0.
    const float degrees = toDegrees(std::acos(std::clamp(direction.normalized().x, -1.f, 1.f)));
    return direction.y < 0.f ? std::fmod(kFullTurnDegrees - degrees, kFullTurnDegrees) : degrees;
}

float GetAngleFromVec2(b2Vec2 direction) {
    return GetAngleFromVec2(Vec2(direction.x, direction.y));
}

bool InAngularRange(Vec2 direction, float low, float high) {
    const float degrees = GetAngleFromVec2(direction);
    // The range cannot run through 0: from 350 to 10, no angle passes both tests.
    return low <= degrees && degrees <= high;
}

bool InAngularRange(b2Vec2 direction, float low, float high) {
    return InAngularRange(Vec2(direction.x, direction.y), low, high);
}

b2Vec2 RotationB2Vec2_ZBN(b2Vec2 vector, float degrees) {
    return b2Mul(b2Rot(toRadians(degrees)), vector);
}

float DistanceSquared(b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b); }

b2Vec2 ConvertNormal(b2Vec2 from, b2Vec2 normal, b2Vec2 to) {
    // For the normal (0, 1) and a way of (3, -2) the dot product is -2, so (0, -1) comes back. A
    // way at right angles keeps the normal as it is.
    return b2Dot(normal, to - from) >= 0.f ? normal : -normal;
}

void SwitchingValue(float& a, float& b) { std::swap(a, b); }

float GetSignNumber(float number) { return number < 0.f ? -1.f : 1.f; }

float GetMoveTowards(float current, float target, float maxStep) {
    // Landing on the target here prevents overshoot: from 0 to 10 by 4 gives 4, 8, 10.
    if (std::abs(target - current) <= maxStep) return target;
    return current + GetSignNumber(target - current) * maxStep;
}

int GetMinForTowNum(int a, int b) { return std::min(a, b); }

int GetRandomNumber(int low, int high) { return high < low ? low : random::between(low, high); }

bool Happens(float percent) { return GetRandomNumber(0, 100) <= percent; }

int GetHourCount(float seconds) { return static_cast<int>(seconds) / kSecondsPerHour; }

int GetMinutesCount(float seconds) {
    // 7384 seconds leave 184 after two whole hours, which is 3 minutes.
    return static_cast<int>(seconds) % kSecondsPerHour / kSecondsPerMinute;
}

bool IsContainRect(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

bool IsContainRectCenterSideBoard(const Rect& outer, const Rect& inner, float margin) {
    // The extra width makes up for the shifted left edge: with x from 0 to 100 and a margin of 10,
    // the box runs from -10 to 100.
    const Rect widened(outer.minX() - margin, outer.minY(), outer.size.width + margin,
                       outer.size.height);
    const float middle = inner.center().y;
    return widened.contains({inner.minX(), middle}) && widened.contains({inner.maxX(), middle});
}

Rect MakeRectFromSizeAndPoint(Size size, Vec2 centre) { return Rect::around(centre, size); }

Rect GetSpriteRect(const Node* sprite) {
    return Rect::around(sprite->getPosition(), sprite->getContentSize());
}

Vec2 GetVertexsCenter(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starting from the first point keeps the origin out of the box. (10, 10), (30, 10) and (20,
    // 40) give (20, 25), which is not their average.
    Rect bounds(points.front(), {});
    for (Vec2 point : points) bounds = bounds.united({point, {}});
    return bounds.center();
}

}  // namespace umbrine
