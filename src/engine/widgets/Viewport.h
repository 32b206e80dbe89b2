#pragma once

#include "engine/widgets/Panel.h"

namespace umbrine {

/// A window onto a taller node that a finger slides up and down: the base of the scroll, list and
/// page views. It swallows the touches that nothing inside it has swallowed.
class Viewport : public Panel {
public:
    explicit Viewport(Size size);

    /// What slides. Add the things to show to it, not to the view.
    Node* getInnerContainer() const { return inner_; }

    /// At least the view's own size is taken. Shows the top.
    void setInnerContainerSize(Size size);

    /// How far the inner container has slid up from showing its top. Clamped to its ends.
    float getScrollOffset() const;
    void setScrollOffset(float offset);

protected:
    /// How far up a finger has gone from `earlier`, in the view's own space.
    float riseSince(Vec2 earlier, const Touch& touch) const;

private:
    float travel() const;

    Ref<Node> inner_;
};

}  // namespace umbrine
