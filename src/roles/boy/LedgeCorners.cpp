/*
 * Turns a ledge's polygon into world corners in pixels and chooses among them for the boy's
 * climbs. Each search starts from CornersOf, and GetClimbUpCorners relies on its winding order to
 * tell an upper edge from a lower one. A fixture of another shape gives no corners, so the
 * searches come back empty.
 */
#include "roles/boy/LedgeCorners.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "foundation/Maths.h"
#include "roles/Footing.h"
#include "scene/physics/Units.h"

namespace umbrine {
namespace {

constexpr float kReachAcrossPixels = 36.f;
constexpr float kReachUpPixels = 100.f;
/// A box never rests quite level, so its corners are never exactly above each other.
constexpr float kPlumbTolerancePixels = 0.5f;

/// Anticlockwise.
std::vector<Vec2> CornersOf(const b2Fixture& fixture) {
    if (fixture.GetType() != b2Shape::e_polygon) return {};
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    std::vector<Vec2> corners;
    for (const b2Vec2& vertex : std::span(polygon.m_vertices, polygon.m_count)) {
        corners.push_back(ToPixels(fixture.GetBody()->GetWorldPoint(vertex)));
    }
    return corners;
}

}  // namespace

std::optional<Vec2> GetNearPoint(const b2Fixture& ledge, Vec2 point) {
    const std::vector<Vec2> corners = CornersOf(ledge);
    if (corners.empty()) return std::nullopt;
    return std::ranges::min(corners, {}, [point](Vec2 corner) { return corner.distance(point); });
}

std::optional<Vec2> GetClimbDownHangPoint(const b2Fixture& ledge, bool rightwards) {
    std::optional<Vec2> best;
    for (const Vec2 corner : CornersOf(ledge)) {
        // How far the corner lies beyond the best one towards the wanted side. Going left from x =
        // 100 to x = 90 gives -10 * -1 = 10, so the corner at 90 wins.
        const float lead = best ? (corner.x - best->x) * (rightwards ? 1.f : -1.f) : 0.f;
        const bool plumb = std::abs(lead) <= kPlumbTolerancePixels;
        if (!best || (plumb ? corner.y > best->y : lead > 0.f)) best = corner;
    }
    return best;
}

std::vector<Vec2> GetClimbUpCorners(const b2Fixture& ledge, Vec2 boy, bool facingRight) {
    const auto inReach = [boy](Vec2 corner) {
        return std::abs(corner.x - boy.x) < kReachAcrossPixels &&
               std::abs(corner.y - boy.y) < kReachUpPixels;
    };
    const std::vector<Vec2> corners = CornersOf(ledge);
    std::vector<Vec2> usable;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // With anticlockwise corners, a quarter turn clockwise makes the edge its outward normal:
        // an upper edge along (-1, 0) becomes (0, 1).
        if (!CanStandOnThisEdge(RotationB2Vec2_ZBN(ToMetres(to - from), -90.f))) continue;

        // An upper edge runs from right to left; he tries the end on his side first.
        const Vec2 first = facingRight ? to : from;
        const Vec2 second = facingRight ? from : to;
        // An edge gives at most one corner, but two edges that meet in a corner can both add it.
        if (inReach(first)) {
            usable.push_back(first);
        } else if (inReach(second)) {
            usable.push_back(second);
        }
    }
    return usable;
}

}  // namespace umbrine
