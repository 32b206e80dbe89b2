#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameIds.h"
#include "ui/hud/SidePanel.h"

namespace umbrine {

class Button;
class MenuItem;
class PageView;
struct ScriptRecord;

/// The book of the diary pages found so far, with a tab for each chapter, a sketch beside the page,
/// arrows to the pages not yet read, and the photograph.
class NotesLayer : public SidePanel {
public:
    /// The book never runs `onClose`: during play it tells the HUD itself.
    static NotesLayer* Create(CloseCallback onClose, bool autoRemove) {
        return UIBaseLayer::Create<NotesLayer>(std::move(onClose), autoRemove);
    }

    /// The tag of the book's node, loaded from its layout.
    static constexpr int kBookTag = 10;

    NotesLayer();
    bool init() override;
    void PlaySE() override;

    void OnPhotoLayerClose();
    /// Closes the book and leaves the stage for the home scene.
    void BackToLoginLayer();

private:
    struct Chapter {
        std::optional<int> firstPage;
        Vec2 tabPosition;
    };

    // The book, and how it comes and goes.
    bool initBackground();
    bool AddPhoto();
    bool AddBuckle();
    bool SettleStones();
    void PhotoClickCallBack();
    void onTouchEnded(const Touch& touch);
    void PlayClosing() override;
    void hidePhoto();
    void hidebuckle();
    void hideBottle();
    void hidebackGround();

    // The chapter tabs.
    bool initChapteInfo();
    bool initButton(GameStageId chapter);
    void OnTab(GameStageId chapter);
    void curLightChapte(GameStageId chapter);
    void hideStoneBtn();
    Chapter& ChapterOf(GameStageId chapter) { return chapters_.at(chapter - kFirstStage); }

    // The pages.
    bool initPageView();
    void AddPage(const ScriptRecord& record);
    void OpenAtFirstUnread();
    void loadingLastPos();
    void saveCurExitPos() const;
    void pageViewEvent();
    void ShowFigure(const std::string& frame, float delay);

    // The arrows to unread pages.
    void loadArrow();
    void loadUpArrow();
    MenuItem* AddArrow(const char* name, std::function<void()> onTap);
    void GoToUnread(int page);
    void StopArrowsIfAllRead();

    Node* book_ = nullptr;
    Button* photo_ = nullptr;
    Node* buckle_ = nullptr;
    Node* photoOverlay_ = nullptr;
    bool returnToHome_ = false;

    std::array<Chapter, kStageCount> chapters_;
    GameStageId currentChapter_ = 0;
    Node* highlight_ = nullptr;

    PageView* pages_ = nullptr;
    Sprite* figure_ = nullptr;
    std::string currentFigure_;
    /// Page indices, ascending.
    std::vector<int> unread_;
    MenuItem* downArrow_ = nullptr;
    MenuItem* upArrow_ = nullptr;
};

}  // namespace umbrine
