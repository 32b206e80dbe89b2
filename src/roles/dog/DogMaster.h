#pragma once

#include "engine/scene/Node.h"

namespace umbrine {

/// Where the dog wants to be: at a node that it follows, or at a fixed point.
class DogMaster {
public:
    void RefrenceMaster(const Node* node) {
        FixationMaster(node);
        follows_ = true;
    }
    /// Fixes the point where the node is now.
    void FixationMaster(const Node* node) {
        master_ = node;
        FixationMaster(node->getPosition());
    }
    void FixationMaster(Vec2 point) {
        follows_ = false;
        fixedPoint_ = point;
    }

    const Node* GetMaster() const { return master_; }
    Vec2 GetPoint() const { return follows_ && master_ ? master_->getPosition() : fixedPoint_; }
    Rect GetRect() const { return Rect::around(GetPoint(), kSize); }
    /// Where the master was when it was last set.
    Vec2 GetFixedPoint() const { return fixedPoint_; }

private:
    static constexpr Size kSize{60.f, 100.f};

    const Node* master_ = nullptr;
    Vec2 fixedPoint_;
    bool follows_ = true;
};

}  // namespace umbrine
