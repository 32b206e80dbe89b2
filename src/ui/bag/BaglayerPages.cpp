// The bag's two pages, and what a tap on a treasure or an achievement does.

#include <fmt/core.h>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/DBMenu.h"
#include "ui/Widgets.h"
#include "ui/bag/Baglayer.h"
#include "ui/bag/DetailLayer.h"
#include "ui/bag/NoticeStrip.h"
#include "ui/hud/Finds.h"

namespace umbrine {
namespace {

constexpr int kColumns = 4;
// Holds the margin and all columns: 15 + 4 * 155 = 635.
constexpr float kListWidth = 638.f;
constexpr float kListMargin = 15.f;
constexpr float kColumnWidth = 155.f;
constexpr float kTreasureRowHeight = 180.f;
constexpr float kAchievementRowHeight = 250.f;

constexpr float kTreasureScale = 0.3f;
constexpr float kTreasureNameDrop = 25.f;  // below the cell
constexpr float kEmblemScale = 0.5f;
constexpr float kAchievementNameDrop = 100.f;  // below the card's middle
constexpr Color kUnknownTint{25, 25, 25};
constexpr int kUnknownEmblemOpacity = 125;
constexpr int kUnknownNameOpacity = 100;
constexpr float kNailAngles[] = {37.f, 52.f, 68.f, 92.f, 128.f, 148.f};
constexpr float kHaloFadeSeconds = 0.7f;

constexpr int kItemZ = 1;
constexpr int kNameZ = 2;
constexpr int kEmblemZ = 3;
constexpr int kNailZ = 4;
constexpr int kDetailZ = 4;

/// Fragments are listed only once they are found, and no longer once they have been joined.
std::vector<TreasureRecord> ListedTreasures() {
    const bool joined = GetTreasureDataByID_Is_Got(kWholeTreasureId);
    std::vector<TreasureRecord> listed = GetTreasureData();
    // Unfound fragments go by their level, joined ones by their id, whether found or not. Other
    // treasures stay in the list even when unfound, and AddTreasureCell shows them as unknown. The
    // erasing works on a local list.
    std::erase_if(listed, [joined](const TreasureRecord& treasure) {
        return (treasure.level == kFragmentLevel && !treasure.got) ||
               (joined && treasure.id <= kLastFragmentId);
    });
    return listed;
}

/// Sizes the list and gives `addCell` each record with its cell's top left corner, until it fails.
template <class Record, class AddCell>
void FillList(ScrollView& list, const std::vector<Record>& records, float rowHeight,
              AddCell addCell) {
    const int count = std::ssize(records);
    // Rounds up, so 9 records take (9 + 3) / 4 = 3 rows, and none take 0.
    const int rows = (count + kColumns - 1) / kColumns;
    list.setInnerContainerSize({kListWidth, rows * rowHeight});
    // Read back from the container instead of reusing rows * rowHeight, so that the first row
    // hangs from the top the list really has.
    const float top = list.getInnerContainer()->getContentSize().height;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Record 5 falls in row 1, column 1: x is 15 + 155 = 170, and y is one row height below
        // the top.
        const Vec2 corner{kListMargin + i % kColumns * kColumnWidth, top - row * rowHeight};
        // Cells already added stay when a later one fails; the list just ends there.
        if (!addCell(records[i], corner)) return;
    }
}

// Gives each item a menu of its own. The menu carries the position, and the item's own is left
// alone.
void AddScrollingItem(Node& cells, MenuItem* item, Vec2 position) {
    DBMenu* menu = DBMenu::createWithItem(item);
    menu->setPosition(position);
    cells.addChild(menu, kItemZ);
}

// Links a halo to its record, so that a tap can find and remove it later. Ids need to be unique
// only within a page, as each page searches its own cells.
std::string HaloName(int id) { return fmt::format("halo{}", id); }

bool AddHalo(Node& cells, const char* picture, Vec2 position, int id) {
    Sprite* halo = AddPicture(cells, picture, {position});
    if (!halo) return false;
    halo->setName(HaloName(id));
    halo->runAction(FadingOutAndIn(kHaloFadeSeconds));
    return true;
}

// A level without a light frame gives null, which both callers accept.
Sprite* MakeLight(int level) {
    const std::string frame = TreasureLightFrame(level);
    return frame.empty() ? nullptr : MakePicture(frame);
}

}  // namespace

// Also the end point of the slide in Display. On a background of 800 by 640 it gives (800 / 8 +
// 15, 640 / 8) = (115, 80).
Vec2 Baglayer::PagePosition() const {
    return background_->getContentSize().at({1.f / 8, 1.f / 8}) + Vec2(15.f, 0.f);
}

// Loads the scrolling layout and fills it with the section's records. Without a list in the layout
// it returns before section.page is set, and Display then goes on without a page.
void Baglayer::BuildPage(Section& section) {
    Node* page = loadLayout("ScrollLayer.csb");
    ScrollView* list = findInLayout<ScrollView>(page, "ScrollView_1");
    if (!list) return;
    section.page = page;
    // Must be set before FillList, because the functions that add cells read it from the section.
    section.cells = list->getInnerContainer();
    page->setPosition(PagePosition());
    if (&section == &treasures_) {
        background_->addChild(page, 1, "treasurePage");
        FillList(*list, ListedTreasures(), kTreasureRowHeight,
                 std::bind_front(&Baglayer::AddTreasureCell, this));
    } else {
        background_->addChild(page, 0, "achievementPage");
        FillList(*list, g_AchievementDataForSort, kAchievementRowHeight,
                 std::bind_front(&Baglayer::AddAchievementCard, this));
    }
    setCurNodeToUICamera(page);
}

// Builds one cell from its top left corner and returns false to end the list. Only a missing cell
// picture, or a missing halo for a new treasure, does that; name, item and light may be absent.
bool Baglayer::AddTreasureCell(const TreasureRecord& treasure, Vec2 corner) {
    Node& cells = *treasures_.cells;
    Sprite* cell = AddPicture(cells, "bottom_bag.png", {});
    if (!cell) return false;
    const Size size = cell->getContentSize();
    // Y grows upwards, hence the minus. For a cell of 140 by 140 with its corner at (170, 500),
    // the centre is (240, 430) and the name sits at y 500 - 140 - 25 = 335.
    const Vec2 centre = corner + size.at({0.5f, -0.5f});
    cell->setPosition(centre);
    AddPicture(cells, treasure.got ? treasure.namePicture : "unknowWord.png",
               {{centre.x, corner.y - size.height - kTreasureNameDrop}});

    // Keeps only the id, so infoCallback looks the record up afresh at each tap.
    const auto onTap = [this, id = treasure.id](MenuItem*) { infoCallback(id); };
    if (MenuItem* item = MenuItem::createWithPictures(treasure.picture, "", onTap)) {
        item->setName(treasure.picture);
        item->setScale(kTreasureScale);
        if (!treasure.got) item->setColor(kUnknownTint);
        AddScrollingItem(cells, item, centre);
    }
    if (Sprite* light = MakeLight(treasure.level)) {
        light->setPosition(centre);
        cells.addChild(light, 0);
    }
    return !treasure.isNew || AddHalo(cells, "halo.png", centre, treasure.id);
}

bool Baglayer::AddAchievementCard(const AchievementRecord& achievement, Vec2 corner) {
    Node& cells = *achievements_.cells;
    const int id = static_cast<int>(achievement.id);
    MenuItem* card = MenuItem::createWithPictures(
        "achieve_box.png", "",
        [this, achievement](MenuItem*) { achieveinfoCallback(achievement); });
    if (!card) return false;
    // The centre lies two thirds of the card's height below the corner: a card of 150 by 210 at
    // (15, 500) is centred on (90, 360).
    const Vec2 centre = corner + card->getContentSize().at({0.5f, -2.f / 3});
    card->setName(fmt::format("achievement{}", id));
    AddScrollingItem(cells, card, centre);

    Sprite* emblem = AddPicture(cells, achievement.picture, {centre, kEmblemZ});
    if (!emblem) return false;
    emblem->setScale(kEmblemScale);
    if (!achievement.got) {
        emblem->setColor(kUnknownTint);
        emblem->setOpacity(kUnknownEmblemOpacity);
    }
    // The nail is only decoration: its angle is drawn at random for each card, and a missing
    // picture doesn't end the list.
    if (Sprite* nail = AddPicture(cells, "nails.png", {centre, kNailZ})) {
        nail->setRotation(RandomElement(kNailAngles));
    }

    const Vec2 below = centre - Vec2(0.f, kAchievementNameDrop);
    if (!AddAchievementWordBox(cells, below)) return false;
    Sprite* name = AddPicture(cells, achievement.namePicture, {below, kNameZ});
    if (name && !achievement.got) name->setOpacity(kUnknownNameOpacity);
    return !achievement.isNew || AddHalo(cells, "achieve_halo.png", centre, id);
}

// An unfound treasure gets only a sound and a notice. A found one opens its detail, loses its mark
// as new and has its halo taken off the page, which is not rebuilt.
void Baglayer::infoCallback(int id) {
    const std::optional<TreasureRecord> treasure = GetTreasureDataByID(id);
    if (!treasure || !treasure->got) {
        Audio3D::PlayAudio("sound/Swhdbb01");
        if (notice_) notice_->ShowUnknownTreasure();
        return;
    }
    Audio3D::PlayAudio("sound/Syhdbb01");
    // A treasure without a text entry still opens, with an empty name and description.
    const TreasureText text = GetTreasureNameAndDescriptionDataByID(id).value_or(TreasureText());
    OpenDetail(nullptr, MakeLight(treasure->level), MakePicture(treasure->picture), text.name,
               text.description);
    WriterTreasureIsNewGetTureByIDToFalse(id);
    WriteNewTreasureDatatoFile();
    treasures_.cells->removeChildByName(HaloName(id));
}

void Baglayer::achieveinfoCallback(const AchievementRecord& achievement) {
    const AchievementText text = achievement.Text();
    if (!achievement.got) {
        Audio3D::PlayAudio("sound/Swhdbb01");
        if (notice_) notice_->ShowText(text.name);
        return;
    }
    Audio3D::PlayAudio("sound/Syhdbb02");
    Sprite* box = MakePicture("BigAchieve/achieve_box_1.png");
    if (box) box->setName(DetailLayer::kAchievementName);
    Sprite* light = MakePicture("BigAchieve/achieveLight.png");
    // The tag makes DetailLayer keep this light at its own size; an untagged glow is enlarged
    // three times.
    if (light) light->setTag(DetailLayer::kFullSizeGlowTag);
    // For an achievement the text argument carries the emblem's picture and not words;
    // setInfoSprite loads it as a sprite.
    OpenDetail(MakePicture(achievement.namePicture), light, box, achievement.picture,
               text.description);
    WriterAchievementIsNewGetTureByIDToFalse(achievement.id);
    achievements_.cells->removeChildByName(HaloName(static_cast<int>(achievement.id)));
}

void Baglayer::OpenDetail(Node* name, Node* glow, Node* main, const std::string& text,
                          const std::string& description) {
    // The strip's z order is 5 and the detail's 4, so a strip left showing would lie over the
    // detail.
    if (notice_) notice_->Hide();
    DetailLayer* detail = DetailLayer::Create({}, true);
    detail->setInfoSprite(name, glow, main, text, description);
    addChild(detail, kDetailZ);
    setCurNodeToUICamera(detail);
}

}  // namespace umbrine
