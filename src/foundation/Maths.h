#pragma once

#include <box2d/b2_math.h>

#include <iterator>
#include <span>

#include "engine/core/Geometry.h"

namespace umbrine {

class Node;

/// Degrees counter-clockwise from +x, in [0, 360).
float GetAngleFromVec2(Vec2 direction);
float GetAngleFromVec2(b2Vec2 direction);
/// Whether the direction lies from `low` to `high` degrees, both included.
bool InAngularRange(Vec2 direction, float low, float high);
bool InAngularRange(b2Vec2 direction, float low, float high);

/// The vector turned counter-clockwise.
b2Vec2 RotationB2Vec2_ZBN(b2Vec2 vector, float degrees);
float DistanceSquared(b2Vec2 a, b2Vec2 b);
/// The normal, or its opposite, whichever faces the way from `from` to `to`.
b2Vec2 ConvertNormal(b2Vec2 from, b2Vec2 normal, b2Vec2 to);

void SwitchingValue(float& a, float& b);
/// -1 below zero, otherwise 1.
float GetSignNumber(float number);
float GetMoveTowards(float current, float target, float maxStep);
int GetMinForTowNum(int a, int b);
/// From `low` to `high`, both included; `low` when that range is empty.
int GetRandomNumber(int low, int high);
/// Whether a chance of `percent` in a hundred comes up.
bool Happens(float percent);
/// One element of a list that is not empty, each as likely.
template <class List>
const auto& RandomElement(const List& list) {
    return list[GetRandomNumber(0, static_cast<int>(std::size(list)) - 1)];
}

int GetHourCount(float seconds);
/// The minutes left over by GetHourCount.
int GetMinutesCount(float seconds);

/// Edges count as inside.
bool IsContainRect(const Rect& outer, const Rect& inner);
/// Whether the middles of inner's left and right edges lie in outer, widened on its left only.
bool IsContainRectCenterSideBoard(const Rect& outer, const Rect& inner, float margin);
Rect MakeRectFromSizeAndPoint(Size size, Vec2 centre);
/// The content size centred on the position, whatever the scale and anchor.
Rect GetSpriteRect(const Node* sprite);
/// The centre of the points' bounding box; the origin when there are none.
Vec2 GetVertexsCenter(std::span<const Vec2> points);

}  // namespace umbrine
