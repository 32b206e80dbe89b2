/*
 * Turns fractions of the visible rectangle into points, using the design size at the origin while
 * the director has no view.
 */
#include "foundation/ui/VisibleView.h"

#include "engine/scene/Director.h"

namespace umbrine {

Size g_VisibleSize = kDesignSize;

Rect VisibleView::getVisibleRect() {
    const View* view = Director::getInstance()->getView();
    return view ? view->getVisibleRect() : Rect({}, kDesignSize);
}

Vec2 VisibleView::At(float across, float up) {
    const Rect visible = getVisibleRect();
    return visible.origin + visible.size.at({across, up});
}

}  // namespace umbrine
