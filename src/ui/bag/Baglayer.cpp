// The bag's panel and tabs, and how they come and go.

#include "ui/bag/Baglayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "ui/Widgets.h"
#include "ui/bag/NoticeStrip.h"
#include "ui/hud/Finds.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kStepSeconds = 0.1f;
constexpr float kPageSlideSeconds = 0.3f;
constexpr float kCoverSeconds = 0.05f;
constexpr float kCoverX = 50.f;
constexpr float kKnifeX = 40.f;
constexpr float kKnifeMargin = 30.f;       // from the top of the screen
// Tied to the quarter width by which OnTab shifts the tabs: 1 - 1/4 = 0.75. Change one without the
// other and the tabs drift a little with each switch.
constexpr float kOtherTabShown = 0.75f;    // of its width
constexpr Vec2 kBadgeOffset{-5.f, -20.f};  // from its place under the tab's middle
constexpr int kEmptyLabelOpacity = 100;

// When each piece sets out, in seconds from the start of the closing.
constexpr float kLowerTabLeaves = 0.1f;
constexpr float kUpperTabLeaves = 0.2f;
constexpr float kTrinketsLeave = 0.4f;
constexpr float kBagLeaves = 0.5f;

constexpr int kPocketZ = 1;
constexpr int kCoverZ = 2;
constexpr int kTabsZ = 3;
constexpr int kLabelZ = 4;
constexpr int kNoticeZ = 5;
// Among the tabs.
constexpr int kOtherTabZ = 2;
constexpr int kChosenTabZ = 3;

float WidthOf(const Node* node) { return node->getContentSize().width; }
float HeightOf(const Node* node) { return node->getContentSize().height; }

// Moves a node by a distance, in a tenth of a second, once the delay is over. Null is let through,
// because labels, badge and decorations may be missing.
void MoveLater(Node* node, float delay, Vec2 by) {
    if (node) node->runAction(act::sequence(act::delay(delay), act::moveBy(kStepSeconds, by)));
}

// Waits until the background has finished sliding in, then pushes the node out to the right by the
// distance. Null is ignored here too.
void SpringOut(Node* node, float distance) {
    if (!node) return;
    node->runAction(act::sequence(act::delay(kOpenSeconds),
                                  act::easeBackInOut(act::moveBy(kStepSeconds, {distance, 0.f}))));
}

}  // namespace

Baglayer::Baglayer() {
    // The last is for the badge's digit.
    AddSearchPaths({"UIScene/Bag", "UIScene/CSB", "UIScene/GameScene", "UIScene"});
}

// Builds the bag from the back to the front. The finds are looked up before AddTabs, which dims
// the label of a section without any. A missing background or tab ends it with false, since later
// code uses both without a null test.
bool Baglayer::init() {
    addTouchListener({.ended = [this](const Touch& touch) {
        OnTap(touch.location, background_->getBoundingBox());
    }});
    treasures_.hasFinds = HasAnyTreasure();
    achievements_.hasFinds = HasAnyAchievement();
    if (!initBackground() || !AddTabs()) return false;

    // Read before Display, which clears the count of the section it shows. With 0 new treasures
    // and 2 new achievements the achievements open first; with 1 and 2 the treasures do, and the
    // badge shows 2. When nothing is new, the achievements come first only if there are no
    // treasures at all.
    const NewItemCounts news = NewItemCounts::Read();
    const bool achievementsFirst = (news.treasures <= 0 && news.achievements > 0) ||
                                   (!treasures_.hasFinds && achievements_.hasFinds);
    Section& first = achievementsFirst ? achievements_ : treasures_;
    SlideTabsIn(first);
    Display(first);
    if (!achievementsFirst && news.achievements > 0) showNum(news.achievements);

    addChild(notice_ = make<NoticeStrip>(), kNoticeZ);
    const float bottleX = WidthOf(background_) + kBottleSize.width / 8;
    if (!initBottle({.x = bottleX, .dropDelay = kOpenSeconds, .shadeOffset = -10.f})) return false;
    AddGuideIfUnseen();
    return true;
}

void Baglayer::PlaySE() { Audio3D::PlayAudio("sound/Sdkbb01"); }

bool Baglayer::initBackground() {
    background_ = AddPicture(*this, "back_bag.png", {});
    if (!background_) return false;
    background_->setAnchorPoint(kAnchorBottomLeft);
    background_->setPositionX(-WidthOf(background_));
    background_->runAction(
        act::sequence(act::moveTo(kOpenSeconds, Vec2()), act::call([this] { AddDecorations(); })));
    return true;
}

void Baglayer::AddDecorations() {
    const float top = getContentSize().height;
    if ((knife_ = AddPicture(*this, "knife.png", {}))) {
        // It comes in at a slant, from a little higher than where it hangs.
        const auto below = [&](float length) { return top - length / 3 - kKnifeMargin; };
        // The width sets the starting height and the height the final one. A knife picture 60 wide
        // and 300 high starts 50 below the top (60 / 3 + 30) and ends 130 below it (300 / 3 + 30).
        knife_->setPosition(-WidthOf(knife_), below(WidthOf(knife_)));
        knife_->runAction(act::moveTo(kOpenSeconds, {kKnifeX, below(HeightOf(knife_))}));
    }
    if ((pocket_ = AddPicture(*this, "left_bag.png", {.zOrder = kPocketZ}))) {
        pocket_->setPosition(WidthOf(pocket_) / 2, top - HeightOf(pocket_) / 2);
    }
    if ((cover_ = AddPicture(*this, "cover.png", {.zOrder = kCoverZ}))) {
        // Starts just above the top edge and drops by its own height, until it lies flush with
        // that edge.
        cover_->setPosition(kCoverX, top + HeightOf(cover_) / 2);
        cover_->runAction(act::moveTo(kCoverSeconds, {kCoverX, top - HeightOf(cover_) / 2}));
    }
}

// Places both tabs with their right edge at x 0, just out of sight, for SlideTabsIn to bring out.
// The callbacks hold pointers to the two sections, which are members and so stay put as long as
// the layer lives.
bool Baglayer::AddTabs() {
    for (Section* section : {&treasures_, &achievements_}) {
        section->tab = MenuItem::createWithPictures(
            "btn_box.png", "", [this, section](MenuItem*) { OnTab(*section); });
        if (!section->tab) return false;
    }
    const Size tab = treasures_.tab->getContentSize();
    const float height = getContentSize().height;
    treasures_.tab->setName("teasureItem");
    treasures_.tab->setPosition(-tab.width / 2, height / 2 - tab.height / 3);
    achievements_.tab->setName("achieveItem");
    achievements_.tab->setPosition(-tab.width / 2, height / 5);
    AddMenu(*this, {treasures_.tab, achievements_.tab}, kTabsZ);

    // A label is a sibling of its tab, not a child. Whatever moves a tab must move its label by
    // the same distance, as SlideTabsIn, OnTab and PlayClosing do. A missing label picture is
    // tolerated, unlike a missing tab.
    const auto addLabel = [this](Section& section, const char* picture, const char* name) {
        section.label = AddPicture(*this, picture, {section.tab->getPosition(), kLabelZ});
        if (!section.label) return;
        section.label->setName(name);
        if (!section.hasFinds) section.label->setOpacity(kEmptyLabelOpacity);
    };
    addLabel(treasures_, "Treasure.png", "teasureName");
    addLabel(achievements_, "achievement.png", "achieveName");
    return true;
}

// With tabs 200 wide, the first comes out by 200 and the other by 150. OnTab later swaps these by
// moving each tab 50.
void Baglayer::SlideTabsIn(const Section& first) {
    for (const Section* section : {&treasures_, &achievements_}) {
        const float distance = WidthOf(section->tab) * (section == &first ? 1.f : kOtherTabShown);
        SpringOut(section->tab, distance);
        SpringOut(section->label, distance);
    }
}

void Baglayer::showNum(int count) {
    badge_ = AddPicture(*this, "num_box_1.png", {.zOrder = kLabelZ});
    if (!badge_) return;
    badge_->setName("achieveBadge");
    // Waits left of the screen and comes out with the tabs. A badge 40 wide beside a tab 200 wide
    // goes from x -20 to -20 + 100 - 5 = 75.
    badge_->setPosition(-WidthOf(badge_) / 2,
                        achievements_.tab->getPositionY() - HeightOf(badge_) + kBadgeOffset.y);
    AddPicture(*badge_, CountPicture(count), {badge_->getContentSize().center()});
    SpringOut(badge_, WidthOf(achievements_.tab) / 2 + kBadgeOffset.x);
}

// Compares addresses, so it must be given one of the two members themselves and not a copy.
Baglayer::Section& Baglayer::Other(const Section& section) {
    return &section == &treasures_ ? achievements_ : treasures_;
}

// Swaps the two tabs' places and the pages behind them. A tab without finds, or one whose page is
// already current, does nothing.
void Baglayer::OnTab(Section& section) {
    if (!section.hasFinds || section.current) return;
    Audio3D::PlayAudio("sound/Sqhbb01");
    const auto shift = [](const Section& moved, float way, int zOrder) {
        const Vec2 by{way * WidthOf(moved.tab) / 4, 0.f};
        moved.tab->setLocalZOrder(zOrder);
        MoveLater(moved.tab, 0.f, by);
        MoveLater(moved.label, 0.f, by);
    };
    Section& other = Other(section);
    shift(section, 1.f, kChosenTabZ);
    shift(other, -1.f, kOtherTabZ);
    if (other.page) other.page->setVisible(false);
    Display(section);
}

// Clears the section's news, builds its page on the first visit and brings it in. If the layout
// could not be loaded, the page stays null and the next visit tries again.
void Baglayer::Display(Section& section) {
    GameLayer::changeNewNum(NewItemCounts::Clear(section.counter).InBag());
    // The pointer is emptied together with the removal, because PlayClosing still moves badge_ and
    // must find null there.
    if (&section == &achievements_) removeChild(std::exchange(badge_, nullptr));
    section.current = true;
    if (!section.page) BuildPage(section);

    // The other section stays current until the slide is over, which blocks its tab for those 0.3
    // seconds. Without a slide it is released at once.
    const auto onArrival = [&other = Other(section)] { other.current = false; };
    if (section.page) section.page->setVisible(true);
    // While the bag opens, the page rides in with it.
    if (!section.page || !HasBottleLanded()) return onArrival();
    section.page->setPositionX(-WidthOf(section.page));
    section.page->runAction(
        act::sequence(act::moveTo(kPageSlideSeconds, PagePosition()), act::call(onArrival)));
}

// Sends the pieces off one after another: the lower tab and badge at 0.1 seconds, the upper tab at
// 0.2, knife, cover and bottle at 0.4, pocket and background at 0.5. The bottle reports at 0.5,
// and the bag finishes at 0.6.
void Baglayer::PlayClosing() {
    Audio3D::PlayAudio("sound/Sgsbb01");
    const Vec2 tabWay{-WidthOf(treasures_.tab), 0.f};
    MoveLater(achievements_.tab, kLowerTabLeaves, tabWay);
    MoveLater(achievements_.label, kLowerTabLeaves, tabWay);
    MoveLater(badge_, kLowerTabLeaves, tabWay);
    MoveLater(treasures_.tab, kUpperTabLeaves, tabWay);
    MoveLater(treasures_.label, kUpperTabLeaves, tabWay);

    // Reads the decoration pointers when it runs, 0.4 seconds into the closing, and not when the
    // closing starts.
    const auto putDecorationsAway = [this] {
        if (knife_) MoveLater(knife_, 0.f, {-WidthOf(knife_), 0.f});
        if (cover_) MoveLater(cover_, 0.f, {0.f, HeightOf(cover_)});
        // Waits the remaining 0.1 seconds and covers the background's width, so that the pocket
        // leaves in step with the background.
        MoveLater(pocket_, kBagLeaves - kTrinketsLeave, {-WidthOf(background_), 0.f});
    };
    const auto finish = [this] {
        // The callback may let go of the layer. This reference keeps it alive until FinishClosing
        // has returned.
        const Ref<Node> keepAlive = this;
        RunCloseCallBack();
        FinishClosing();
    };
    background_->runAction(act::sequence(
        act::after(kTrinketsLeave, putDecorationsAway), act::delay(kBagLeaves - kTrinketsLeave),
        act::moveTo(kStepSeconds, {-WidthOf(background_), 0.f}), act::call(finish)));

    const Vec2 up{0.f, kBottleSize.height};
    MoveLater(getChildByName(kBottleShadeName), kTrinketsLeave, up);
    bottle()->runAction(act::sequence(act::delay(kTrinketsLeave), act::moveBy(kStepSeconds, up),
                                      act::call([this] { ReportMovedOut(); })));
}

}  // namespace umbrine
