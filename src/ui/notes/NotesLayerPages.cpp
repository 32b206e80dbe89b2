// The notes book's pages, the sketch beside them and the arrows to those not yet read.

#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"
#include "ui/Widgets.h"
#include "ui/notes/NotesLayer.h"

namespace umbrine {
namespace {

constexpr Size kPageSize{430.f, 573.f};
constexpr float kSwipePixels = 10.f;
constexpr int kOverPagesZ = 1;
constexpr float kInkDelay = 0.2f;
constexpr float kArrowMargin = 20.f;
constexpr float kArrowFadeSeconds = 0.8f;
constexpr float kDownArrowDelay = 0.2f;
constexpr const char* kPositionKey = "curNotesPos";

constexpr const char* kTurnSounds[] = {"sound/Ssfy01", "sound/Ssfy02", "sound/Ssfy03"};
constexpr const char* kOuterPageSound = "sound/Ssfy02";

void LetInkAppear(Node& node, float delay) {
    // A fade still running from the last page would go on changing the opacity beside the new one.
    node.stopAllActions();
    node.setOpacity(0);
    node.runAction(act::sequence(act::delay(delay), act::fadeIn(1.f)));
}

void MarkRead(int id) {
    WriterScriptIsNewGetTureByIDToFalse(id);
    writeScriptDataToFile();
}

/// A page's tag is its record's id.
ScriptRecord RecordOf(const Node& page) {
    // An id without a record gives a default record, so callers need no check of their own.
    return GetScriptDataByID(page.getTag()).value_or(ScriptRecord());
}

}  // namespace

bool NotesLayer::initPageView() {
    figure_ = book_->getChildByName<Sprite>("figures");
    Node* placeholder = book_->getChildByName("PageView");
    if (!figure_ || !placeholder) return false;
    figure_->setOpacity(0);
    pages_ = PageView::create(kPageSize);
    pages_->setPosition(placeholder->getPosition());
    pages_->setScrollThreshold(kSwipePixels);
    placeholder->removeFromParent();
    book_->addChild(pages_, 0, "pages");
    // These parts of the layout are raised over the pages, which lie at 0. A missing one is
    // skipped.
    for (const char* name : {"Sprite_11", "stone_left_up", "UFimg02_12", "tape_up"}) {
        if (Node* node = book_->getChildByName(name)) node->setLocalZOrder(kOverPagesZ);
    }

    // Only found records get a page, so a page's index is not its record's id: if only ids 3 and 7
    // are found, in that order, they become pages 0 and 1.
    for (const auto& [id, record] : g_ScriptData.records) {
        if (record.got) AddPage(record);
    }
    // Needs the pages in place. An unread page then takes precedence over the saved position.
    loadingLastPos();
    if (!unread_.empty()) OpenAtFirstUnread();
    pages_->setTurnCallback([this] { pageViewEvent(); });
    // Tested again because OpenAtFirstUnread has taken one entry out: a single unread page is
    // simply opened, and only a second one brings up the arrow.
    if (!unread_.empty()) loadArrow();
    curLightChapte(currentChapter_);
    return true;
}

void NotesLayer::AddPage(const ScriptRecord& record) {
    // Read before the page is added, so it equals the new page's index. A record whose picture
    // fails to load still gets an empty page, which keeps the indices in step.
    const int index = pages_->getPageCount();
    Panel* page = Panel::create(kPageSize);
    page->setName(record.figure);
    page->setTag(record.id);
    if (ImageView* writing = ImageView::create(record.picture)) {
        writing->enableNineSlice();
        writing->setContentSize(kPageSize);
        writing->setPosition(kPageSize.center());
        page->addChild(writing, 0, record.id);
        LetInkAppear(*writing, kInkDelay);
    }
    pages_->addPage(page);

    const GameStageId chapter = record.Chapter();
    // Chapter 0 means that none is chosen yet, so the first page with a sketch sets both the
    // opening chapter and the sketch.
    if (currentChapter_ == 0 && !record.figure.empty()) {
        ShowFigure(record.figure, kInkDelay);
        currentChapter_ = chapter;
    }
    if (chapter >= kFirstStage && chapter <= kLastStage && !ChapterOf(chapter).firstPage) {
        ChapterOf(chapter).firstPage = index;
    }
    // Indices only grow here, which keeps unread_ ascending; pageViewEvent relies on that.
    if (record.isNew) unread_.push_back(index);
}

// Needs at least one unread page. Opening counts as reading, so with pages 2 and 5 unread it opens
// 2 and leaves only 5 in the list.
void NotesLayer::OpenAtFirstUnread() {
    const int index = unread_.front();
    unread_.erase(unread_.begin());
    const ScriptRecord record = RecordOf(*pages_->getPage(index));
    currentChapter_ = record.Chapter();
    pages_->scrollToPage(index);
    if (!record.figure.empty()) ShowFigure(record.figure, kInkDelay);
    MarkRead(record.id);
}

void NotesLayer::loadingLastPos() {
    // The result is not used: without a usable file the book stays as AddPage left it.
    SaveFile::OfAccount(save_file::kNotesPosition).Read([this](const Value& content) {
        const Value& position = content[kPositionKey];
        if (!HasFields(position, 0, {Value::Type::kInt, Value::Type::kString})) return false;
        pages_->scrollToPage(position[0].asInt());
        if (const std::string figure = position[1].asString(); !figure.empty()) {
            figure_->setTexture(figure);
            LetInkAppear(*figure_, kInkDelay);
        }
        return true;
    });
}

void NotesLayer::saveCurExitPos() const {
    // The order, page index and then sketch, is the one that loadingLastPos checks and reads.
    const ValueVector position{pages_->getCurrentPageIndex(), currentFigure_};
    SaveFile::OfAccount(save_file::kNotesPosition).Write(ValueMap{{kPositionKey, position}});
}

void NotesLayer::ShowFigure(const std::string& frame, float delay) {
    figure_->setSpriteFrame(frame);
    LetInkAppear(*figure_, delay);
}

void NotesLayer::pageViewEvent() {
    const int index = pages_->getCurrentPageIndex();
    const bool isOuter = index == 0 || index == pages_->getPageCount() - 1;
    Audio3D::PlayAudio(isOuter ? kOuterPageSound : RandomElement(kTurnSounds));

    const ScriptRecord record = RecordOf(*pages_->getPage(index));
    // A page without a sketch leaves the previous one in view.
    if (!record.figure.empty()) {
        currentFigure_ = record.figure;
        ShowFigure(record.figure, 0.f);
    }
    currentChapter_ = record.Chapter();
    curLightChapte(currentChapter_);
    if (record.isNew) MarkRead(record.id);

    // The present page must be out of the list before the arrows are judged. The list is
    // ascending, so its front and back tell whether unread pages lie before or after: with 1 and 6
    // unread, page 4 shows both arrows, while page 6 leaves only 1 and shows just the upper.
    std::erase(unread_, index);
    const bool unreadBefore = !unread_.empty() && unread_.front() < index;
    // Made only when needed, as the book opens at its first unread page and none lies before that.
    if (unreadBefore && !upArrow_) loadUpArrow();
    if (upArrow_) upArrow_->setVisible(unreadBefore);
    if (downArrow_) downArrow_->setVisible(!unread_.empty() && unread_.back() > index);
    StopArrowsIfAllRead();
}

MenuItem* NotesLayer::AddArrow(const char* name, std::function<void()> onTap) {
    MenuItem* arrow = MenuItem::createWithPictures(
        "arrow.png", "", [onTap = std::move(onTap)](MenuItem*) { onTap(); });
    if (!arrow) return nullptr;
    arrow->setName(name);
    arrow->setPosition(getContentSize().width / 4 - kArrowMargin,
                       arrow->getContentSize().height + kArrowMargin);
    AddInOwnMenu(*this, arrow);
    return arrow;
}

void NotesLayer::loadArrow() {
    // The page is looked up at the tap, so it follows changes to unread_. front() needs an entry,
    // which is why StopArrowsIfAllRead disables the arrow once the list is empty.
    downArrow_ = AddArrow("downArrow", [this] { GoToUnread(unread_.front()); });
    if (!downArrow_) return;
    downArrow_->runAction(
        act::sequence(act::delay(kDownArrowDelay), FadingOutAndIn(kArrowFadeSeconds)));
}

void NotesLayer::loadUpArrow() {
    upArrow_ = AddArrow("upArrow", [this] { GoToUnread(unread_.back()); });
    if (!upArrow_) return;
    upArrow_->setRotation(-180.f);
    // Mirrors the place that AddArrow gave it near the bottom: in a layer 720 high, y = 80 becomes
    // 640. The half turn makes the same picture point the other way.
    upArrow_->setPositionY(getContentSize().height - upArrow_->getPositionY());
    upArrow_->runAction(FadingOutAndIn(kArrowFadeSeconds));
}

// The page is passed by value, so it keeps its number while its entry is erased from the list it
// came from.
void NotesLayer::GoToUnread(int page) {
    pages_->scrollToPage(page);
    std::erase(unread_, page);
    StopArrowsIfAllRead();
}

void NotesLayer::StopArrowsIfAllRead() {
    // Only AddPage adds entries, while the book is being built, so a list that is empty here stays
    // empty and the arrows need not be enabled again.
    if (!unread_.empty()) return;
    for (MenuItem* arrow : {downArrow_, upArrow_}) {
        if (!arrow) continue;
        arrow->stopAllActions();
        arrow->setVisible(false);
        // A finger that is on the arrow as it goes would find no page to turn to.
        arrow->setEnabled(false);
    }
}

}  // namespace umbrine
