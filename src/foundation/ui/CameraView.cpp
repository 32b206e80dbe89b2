/*
 * Works out what part of the world the stage camera shows and hands nodes to the UI camera.
 * Without a stage camera, the plain visible size and centre serve instead.
 */
#include "foundation/ui/CameraView.h"

#include "foundation/ui/VisibleView.h"
#include "scene/MainCamera.h"
#include "scene/StageGlobals.h"

namespace umbrine {

Rect GetCameraVisibleView(Size extra) {
    // A scale factor of 2 doubles the width and height shown.
    const Size view = g_VisibleSize * (g_GamingCamera ? g_GamingCamera->getScaleFactor() : 1.f);
    const Vec2 centre = g_GamingCamera ? g_GamingCamera->getPosition2D() : VisibleView::Center();
    return Rect::around(centre, {view.width + extra.width, view.height + extra.height});
}

bool IsRectIntersectVisibleView(const Rect& rect) {
    return GetCameraVisibleView().intersects(rect);
}

void setCurNodeToUICamera(Node* node) {
    if (node && g_CameraForUI) node->setCameraMask(CameraFlag::kUI);
}

}  // namespace umbrine
