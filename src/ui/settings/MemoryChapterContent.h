#pragma once

#include "foundation/GameIds.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// A chapter's intro lines, fading in one by one on black. One tap shows them all, and the next
/// closes the layer.
class MemoryChapterContent : public UIBaseLayer {
public:
    static MemoryChapterContent* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<MemoryChapterContent>(std::move(onClose), autoClose);
    }

    static int GetDescribeCount(GameStageId stage);

    MemoryChapterContent() : UIBaseLayer(kBlack) {}

    bool init() override;

    /// `index` counts the chapters from 0.
    void ShowChapterContent(int index);

private:
    void onTouchEnded();
    void LayerFadeOut();
    void ContentShowFinish() { Close(); }

    bool allShown_ = false;
    bool closing_ = false;
};

}  // namespace umbrine
