#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace umbrine {

class ItemButton;
class MenuItem;
class SidePanel;
class Sprite;

/// The heads-up display of a stage: a ring that unfolds the buttons of the notes book, the bag and
/// the small map, and the pop-ups that announce finds. Each stage takes it over from the last.
class GameLayer : public Layer {
public:
    /// Made on first use; never null.
    static GameLayer* getInstance();
    /// Forgets the display. A stage that shows it keeps it until it goes.
    static void destroyInstance();
    static bool InstanceIsExit();
    /// Corrects the bag's badge, if it has one; 0 takes it off.
    static void changeNewNum(int count);

    GameLayer();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void EnableUITouch();
    /// Takes buttons and pop-ups off the screen. The find of a pop-up is not counted as new.
    void HideAll();
    /// Closes what is open, and takes no input until `EnableUITouch`.
    void CloseAllLayerAndDisableUI();
    /// The same, with a call once everything has closed.
    void CloseAllUiAndTurnToHomeScene(std::function<void()> onClosed);

    // For the bag, the notes book and the small map to report that they have closed.
    void OnReturnToThisLayer();
    void ChialdActionDwonCloseAllUiAndTurnToHomeScene();

    // News. Pop-ups show one at a time, in the order of these calls.
    void showTreasure(const std::string& picture, int level);
    /// The pop-up is the same for all achievements.
    void showAchievement(const std::string& name);
    void showNotes();
    void showMap();

private:
    enum class TheItemType { kTreasure = 1, kAchievement = 2 };
    struct ItemStruct {
        std::string name;
        TheItemType kind;
        int level = 0;
    };
    enum class PopUp { kNone, kTreasure, kAchievement, kFadingOut };

    // The ring and its buttons.
    void initItem();
    void judgeGet();
    std::array<ItemButton*, 3> Items() const { return {notes_, bag_, map_}; }
    void TouchDisableForTime(float seconds);
    void WaitForHideItem(float seconds);
    void CancelHideItem() { hideCountdownRunning_ = false; }
    void AutoHideItemButton();
    void ShowAvailableItems();
    void DisableUI();
    void circleCallback();
    bool TakePress(ItemButton& button);
    void bookCallback();
    void bagCallback();
    void mapCallback();
    void OpenPanel(SidePanel* panel, const char* name);
    void onKeyPressed(KeyCode key);

    // News.
    void ShowNewItem(ItemStruct item);
    void ShowNewItemFinish();
    void showTreasureImmediately(const std::string& picture, int level);
    void showAchievementImmediately();
    void hideTreaseure();
    void hideAchievement();
    void FadePopUpOut(Node& popUp);
    void DropPopUp();
    void displayBagNum(int count);
    void onTouchEnded(const Touch& touch);
    void achievementCallback();

    static constexpr float kStaggerSeconds = 0.1f;  // from one button's slide to the next one's
    static constexpr float kAllSlideLockSeconds = 0.41f;

    bool touchEnabled_ = true;
    float touchLockSeconds_ = 0.f;
    bool hideCountdownRunning_ = false;
    float hideCountdownSeconds_ = 0.f;
    bool unfolded_ = false;

    MenuItem* ring_ = nullptr;
    ItemButton* notes_ = nullptr;
    ItemButton* bag_ = nullptr;
    ItemButton* map_ = nullptr;
    Weak<Node> openChild_;
    std::function<void()> onAllClosed_;

    std::deque<ItemStruct> queue_;
    PopUp popUp_ = PopUp::kNone;
    Sprite* light_ = nullptr;
    Sprite* treasure_ = nullptr;
    MenuItem* achievement_ = nullptr;
};

}  // namespace umbrine
