#pragma once

#include <array>

#include "foundation/GameIds.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class Button;
class MenuItem;

/// Starts any chapter at any checkpoint that has been reached. The chapters slide along the top,
/// and the checkpoints of the one in the centre stand below as bubbles.
class Bubblelayer : public UIBaseLayer {
public:
    /// The name under which its openers add it.
    static constexpr const char* kName = "Bubblelayer_Child_Layer";

    static Bubblelayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<Bubblelayer>(std::move(onClose), autoClose);
    }

    Bubblelayer();

    bool init() override;

    /// Slides to the chapter of that index, from 0, one step at a time.
    void JumpToChapteNum(int index);
    void closeBtnCallBack();

private:
    /// One checkpoint.
    struct chapteiconStruct {
        Button* button = nullptr;
        Node* name = nullptr;
        bool reached = false;
    };

    /// One chapter.
    struct chapteStruct {
        Button* button = nullptr;
        Node* title = nullptr;
        std::array<chapteiconStruct, kCheckpointsPerStage> bubbles;
        bool unlocked = false;
    };

    /// Where a chapter's bubbles stand, in whole rows from the screen.
    enum class Row { kOffLeft = -1, kOnScreen = 0, kOffRight = 1 };

    bool initbackground();
    bool initBubble();
    bool AddChapter(int index, bool unlocked);
    chapteiconStruct AddBubble(GameStageId stage, GameSaveId point, bool reached);
    bool initCloseBtn();

    void onTouchEnded(const Touch& touch);
    void chapteBtnCallback(int index);
    void jumpToCurChapte();
    void chaptetoLeft() { StepChapter(1); }
    void chaptetoRight() { StepChapter(-1); }
    void StepChapter(int step);
    void ShowChapter(int index);
    void PlaceBubbles(chapteStruct& chapter, Row row) const;

    void btnCallback(GameSaveId point);
    void Enter(GameSaveId point);
    static void reSetGmaeState();
    static void EnterGame(int index, GameSaveId point);
    static void EnterGamePoint(GameStageId stage, GameSaveId point);

    Size visibleSize_;
    std::array<chapteStruct, kStageCount> chapters_;
    int current_ = 0;  ///< The index of the chapter in the centre.
    Node* fade_ = nullptr;
    MenuItem* closeItem_ = nullptr;
    bool enabled_ = true;
};

}  // namespace umbrine
