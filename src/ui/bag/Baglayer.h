#pragma once

#include "ui/hud/NewItemCounts.h"
#include "ui/hud/SidePanel.h"

namespace umbrine {

struct AchievementRecord;
class MenuItem;
class NoticeStrip;
struct TreasureRecord;

/// The bag: the treasures and the achievements, on two pages behind two tabs.
class Baglayer : public SidePanel {
public:
    static Baglayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<Baglayer>(std::move(onClose), autoClose);
    }

    Baglayer();
    bool init() override;
    void PlaySE() override;

private:
    /// A tab and the page behind it.
    struct Section {
        /// The count of new finds that a look at the page clears.
        int NewItemCounts::*counter;
        bool hasFinds = false;
        /// While the pages change, both are current and neither tab listens.
        bool current = false;
        MenuItem* tab = nullptr;
        Node* label = nullptr;
        Node* page = nullptr;
        Node* cells = nullptr;
    };

    // The panel and its tabs.
    bool initBackground();
    void AddDecorations();
    bool AddTabs();
    void SlideTabsIn(const Section& first);
    void showNum(int count);
    Section& Other(const Section& section);
    void OnTab(Section& section);
    void Display(Section& section);
    void PlayClosing() override;

    // The pages.
    Vec2 PagePosition() const;
    void BuildPage(Section& section);
    bool AddTreasureCell(const TreasureRecord& treasure, Vec2 corner);
    bool AddAchievementCard(const AchievementRecord& achievement, Vec2 corner);
    void infoCallback(int id);
    void achieveinfoCallback(const AchievementRecord& achievement);
    void OpenDetail(Node* name, Node* glow, Node* main, const std::string& text,
                    const std::string& description);

    Section treasures_{&NewItemCounts::treasures};
    Section achievements_{&NewItemCounts::achievements};
    Node* background_ = nullptr;
    Node* knife_ = nullptr;
    Node* pocket_ = nullptr;
    Node* cover_ = nullptr;
    Node* badge_ = nullptr;
    NoticeStrip* notice_ = nullptr;
};

}  // namespace umbrine
