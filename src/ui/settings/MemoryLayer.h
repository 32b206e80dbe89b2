#pragma once

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// Replays the film and the intro lines of each chapter that has been unlocked.
class MemoryLayer : public UIBaseLayer {
public:
    static MemoryLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<MemoryLayer>(std::move(onClose), autoClose);
    }

    /// The chapter being replayed, from 0.
    static inline int NowShowChapterIndex = 0;

    bool init() override;

private:
    bool AddChapter(int index, bool unlocked);
    void ButtonClickCallBack(int index);
    void OnAnimationFinish();
    void ShowChapterContent(int index);
    void OnContentShowFinish();
    void BackClickCallBack();

    bool enabled_ = false;
};

}  // namespace umbrine
