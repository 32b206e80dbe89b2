#pragma once

#include "engine/scene/Layer.h"

namespace umbrine {

/// Shows the lines of an intro or an ending one by one. A touch hurries them and shows the skip
/// button.
class DescribeLayer : public ColorLayer {
public:
    using ColorLayer::ColorLayer;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    /// Whose lines to show: a chapter's number, or an ending's.
    virtual int GetContent() const = 0;
    /// Called once, just before the layer removes itself.
    virtual void OnLinesDown() = 0;

private:
    void CreateDescribes();
    bool onTouchBegan();
    void ActionDown();

    Node* skipButton_ = nullptr;
    TouchListener* touchListener_ = nullptr;
    bool hurried_ = false;
};

/// Adds line `index` of the `count` lines of an intro or an ending, in its place and transparent.
/// Null when its picture is missing.
Node* AddDescribeLine(Node& parent, int content, int index, int count);

}  // namespace umbrine
