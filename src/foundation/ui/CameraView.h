#pragma once

#include "engine/core/Geometry.h"

namespace umbrine {

class Node;

/// What the stage camera shows of the world, in pixels, grown by `extra`.
Rect GetCameraVisibleView(Size extra = {});
bool IsRectIntersectVisibleView(const Rect& rect);

/// In a stage, has the UI camera draw the node and its present children, so that they stay put
/// on the screen. Elsewhere it does nothing.
void setCurNodeToUICamera(Node* node);

}  // namespace umbrine
