/*
 * Turns a ledge climb into a list of points from start to target. The height of the ledge picks
 * one of three actions for each direction, and the action picks a curve. Each curve moves evenly
 * in height but unevenly across, and the exact target is appended as the last point.
 */
#include "roles/boy/ClimbPath.h"

#include <span>

namespace umbrine {
namespace {

constexpr float kHighClimbMetres = 3.f;
constexpr float kMiddleClimbMetres = 1.5625f;

/// Shares of the whole way: upwards or downwards for each waypoint, and across at each waypoint.
struct Curve {
    float verticalStep;
    std::span<const float> across;
};

constexpr float kHighStep = 0.067f;
constexpr float kMiddleStep = 0.083f;
constexpr float kLowStep = 0.111f;

constexpr float kUp[] = {0.2f,  0.22f, 0.24f, 0.26f, 0.28f, 0.3f,  0.34f,
                         0.38f, 0.42f, 0.46f, 0.5f,  0.54f, 0.58f, 0.62f};
constexpr std::size_t kUpMiddlePoints = 11;
// Lower climbs use only the beginning of the table. Eight steps of 0.111 cover 0.888 of the height
// but 0.38 of the way across; the closing point covers the rest.
constexpr std::size_t kUpLowPoints = 8;
constexpr float kDownHigh[] = {0.32f, 0.55f, 0.66f, 0.68f, 0.72f, 0.74f, 0.78f,
                               0.82f, 0.86f, 0.88f, 0.92f, 0.96f, 0.98f, 0.99f};
constexpr float kDownMiddle[] = {0.32f, 0.55f, 0.66f, 0.72f, 0.76f,
                                 0.82f, 0.86f, 0.88f, 0.92f, 0.96f};
constexpr float kDownLow[] = {0.32f, 0.55f, 0.62f, 0.76f, 0.82f, 0.88f, 0.92f};

Curve CurveOf(RoleActionState action) {
    using enum RoleActionState;
    switch (action) {
        case kClimbUpLow:
            return {kLowStep, std::span(kUp).first(kUpLowPoints)};
        case kClimbUpMiddle:
            return {kMiddleStep, std::span(kUp).first(kUpMiddlePoints)};
        case kClimbUpHigh:
            return {kHighStep, kUp};
        case kClimbDownLow:
            return {kLowStep, kDownLow};
        case kClimbDownMiddle:
            return {kMiddleStep, kDownMiddle};
        case kClimbDownHigh:
            return {kHighStep, kDownHigh};
        case kNone:
            break;
    }
    // An empty curve leaves the target as the only waypoint.
    return {};
}

}  // namespace

RoleActionState ClimbUpActionFor(float rise) {
    using enum RoleActionState;
    // The limits belong to the lower class: exactly 3 m is still a middle climb, exactly 1.5625 m
    // a low one.
    if (rise > kHighClimbMetres) return kClimbUpHigh;
    return rise > kMiddleClimbMetres ? kClimbUpMiddle : kClimbUpLow;
}

RoleActionState ClimbDownActionFor(float drop) {
    using enum RoleActionState;
    if (drop > kHighClimbMetres) return kClimbDownHigh;
    return drop > kMiddleClimbMetres ? kClimbDownMiddle : kClimbDownLow;
}

// Rests on the order of the enumerators: descents must come from kClimbDownLow on, everything else
// before it.
bool IsClimbDown(RoleActionState action) { return action >= RoleActionState::kClimbDownLow; }

std::vector<b2Vec2> ClimbWaypoints(RoleActionState action, b2Vec2 start, b2Vec2 target) {
    const Curve curve = CurveOf(action);
    const b2Vec2 way = target - start;
    std::vector<b2Vec2> points;
    for (const float across : curve.across) {
        // Counts from 1, so the first point already lies one step from the start: for a low climb
        // up, 0.111 of the height and 0.2 across.
        const float steps = static_cast<float>(points.size() + 1);
        points.emplace_back(start.x + way.x * across, start.y + way.y * curve.verticalStep * steps);
    }
    points.push_back(target);
    return points;
}

}  // namespace umbrine
