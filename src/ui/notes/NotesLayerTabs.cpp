// The notes book's eight chapter tabs.

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "foundation/audio/Audio3D.h"
#include "ui/Widgets.h"
#include "ui/notes/NotesLayer.h"

namespace umbrine {
namespace {

// The highlight is drawn between a tab's button and its label, so the label is never covered.
constexpr int kButtonZ = 1;
constexpr int kHighlightZ = 2;
constexpr int kLabelZ = 3;
constexpr int kEmptyLabelOpacity = 100;
constexpr float kPictureStartScale = 2.f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kFadeOutSeconds = 1.f;

/// How a tab drops into its place.
struct Entry {
    // PutAside adds this to the resting place and the entry move takes it away again, so the node
    // ends where the layout had it.
    Vec2 offset;
    float buttonScale;
    float delay;
    float fadeSeconds;
    float scaleSeconds;
    const char* decoration = nullptr;
};
// Indexed by `chapter - kFirstStage`, so the rows must stay in chapter order. The fifth tab's
// button, for one, starts 5 right and 5 up at scale 1.6, waits 0.4 s, then moves back in 0.3 s
// while fading in over 0.4 s. The last row must name a decoration, because initButton dereferences
// it for that chapter; its scale fields are not read.
constexpr Entry kEntries[kStageCount] = {
    {{-5.f, -10.f}, 1.2f, 0.2f, 0.3f, 0.5f, "stone_left_down"},
    {{-5.f, -10.f}, 1.2f, 0.2f, 0.3f, 0.5f, "Sprite_21"},
    {{-5.f, -10.f}, 1.2f, 0.2f, 0.3f, 0.5f},
    {{3.f, -10.f}, 1.2f, 0.4f, 0.4f, 0.3f},
    {{5.f, 5.f}, 1.6f, 0.4f, 0.4f, 0.3f},
    {{-3.f, -5.f}, 1.6f, 0.4f, 0.4f, 0.3f, "stone_right_down"},
    {{10.f, 20.f}, 1.2f, 0.6f, 0.4f, 0.4f},
    {{20.f, -25.f}, 1.f, 0.7f, 0.4f, 0.f, "Sprite_81"},
};
constexpr Vec2 kLastDecorationOffset{10.f, -15.f};

/// The nodes of one tab; any that the layout lacks is null.
struct Tab {
    // For chapter 3 the names are "Button_3", "Sprite_3" and "z3_3".
    Tab(const Node& book, GameStageId chapter)
        : button(book.getChildByName<Button>(fmt::format("Button_{}", chapter))),
          picture(book.getChildByName(fmt::format("Sprite_{}", chapter))),
          label(book.getChildByName(fmt::format("z{0}_{0}", chapter))) {}

    Button* button;
    Node* picture;
    Node* label;
};

void PutAside(Node& node, Vec2 offset, float scale) {
    node.setPosition(node.getPosition() + offset);
    node.setScale(scale);
    node.setOpacity(0);
}

// After the delay, the fade, the scaling and the move run together. The first row is done after
// 0.2 + 0.5 = 0.7 s, the scaling being its longest part.
Ref<Action> DropIn(const Entry& entry) {
    return act::sequence(
        act::delay(entry.delay),
        act::spawn(act::fadeIn(entry.fadeSeconds), act::scaleTo(entry.scaleSeconds, 1.f),
                   act::moveBy(kMoveSeconds, -entry.offset)));
}

Ref<Action> Dim() { return act::fadeTo(0.f, kEmptyLabelOpacity); }

void EnterTab(const Tab& tab, Node* decoration, const Entry& entry, bool hasPages) {
    PutAside(*tab.button, entry.offset, entry.buttonScale);
    tab.button->runAction(DropIn(entry));
    // The picture is put aside even without pages; it then gets no action and stays transparent.
    PutAside(*tab.picture, entry.offset, kPictureStartScale);
    if (hasPages) tab.picture->runAction(DropIn(entry));
    if (decoration) {
        PutAside(*decoration, entry.offset, kPictureStartScale);
        decoration->runAction(DropIn(entry));
    }
    PutAside(*tab.label, entry.offset, 1.f);
    // An empty chapter's label waits and moves unseen, then Dim, a fade of zero length, sets its
    // faint opacity in one step.
    tab.label->runAction(hasPages ? DropIn(entry)
                                  : act::sequence(act::delay(entry.delay),
                                                  act::moveBy(kMoveSeconds, -entry.offset), Dim()));
}

/// The last tab finds its place unseen, and only fades in.
void EnterLastTab(const Tab& tab, Node& decoration, const Entry& entry, bool hasPages) {
    // Move and fade are separate actions that start together: the move ends after 0.3 s, before
    // the fade's delay of 0.7 s has passed.
    const auto enter = [&entry](Node& node, Vec2 offset, bool shows) {
        PutAside(node, offset, 1.f);
        node.runAction(act::moveBy(kMoveSeconds, -offset));
        if (!shows) return;
        node.runAction(act::sequence(act::delay(entry.delay), act::fadeIn(entry.fadeSeconds)));
    };
    enter(*tab.button, entry.offset, true);
    enter(decoration, kLastDecorationOffset, true);
    enter(*tab.picture, Vec2(), hasPages);
    enter(*tab.label, Vec2(), hasPages);
    if (!hasPages) tab.label->runAction(act::sequence(act::delay(entry.delay), Dim()));
}

void FadeAway(Node* node) {
    node->stopAllActions();  // it may still be on its way in
    node->runAction(act::fadeOut(kFadeOutSeconds));
}

}  // namespace

// Must run before initButton, which shifts the buttons away from the positions recorded here. It
// also checks that the three nodes of each tab exist, which initButton and hideStoneBtn take for
// granted.
bool NotesLayer::initChapteInfo() {
    for (GameStageId chapter = kFirstStage; chapter <= kLastStage; ++chapter) {
        const Tab tab(*book_, chapter);
        if (!tab.button || !tab.picture || !tab.label) return false;
        ChapterOf(chapter).tabPosition = tab.button->getPosition();
    }
    return true;
}

bool NotesLayer::initButton(GameStageId chapter) {
    const Tab tab(*book_, chapter);
    const Entry& entry = kEntries[chapter - kFirstStage];
    Node* decoration = entry.decoration ? book_->getChildByName(entry.decoration) : nullptr;
    if (entry.decoration && !decoration) return false;

    const bool hasPages = ChapterOf(chapter).firstPage.has_value();
    tab.button->setPressedEffectEnabled(true);
    tab.button->setLocalZOrder(kButtonZ);
    // OnTab reads `firstPage` without a test, so a chapter without pages must keep its button
    // disabled.
    tab.button->setEnabled(hasPages);
    tab.button->setClickCallback([this, chapter](Widget*) { OnTab(chapter); });
    tab.label->setLocalZOrder(kLabelZ);
    if (chapter == kLastStage) {
        EnterLastTab(tab, *decoration, entry, hasPages);
    } else {
        EnterTab(tab, decoration, entry, hasPages);
    }
    return true;
}

void NotesLayer::OnTab(GameStageId chapter) {
    Audio3D::PlayAudio("sound/Sszj01");
    pages_->scrollToPage(*ChapterOf(chapter).firstPage);
}

// One highlight is made on first use and then moved from tab to tab. It goes to the recorded
// position, as the button itself may still be on its way in.
void NotesLayer::curLightChapte(GameStageId chapter) {
    if (chapter < kFirstStage || chapter > kLastStage) return;
    if (!highlight_) highlight_ = AddPicture(*book_, "chapteLight.png", {.zOrder = kHighlightZ});
    if (!highlight_) return;
    highlight_->setName("chapterLight");
    highlight_->setPosition(ChapterOf(chapter).tabPosition);
}

void NotesLayer::hideStoneBtn() {
    for (GameStageId chapter = kFirstStage; chapter <= kLastStage; ++chapter) {
        const Tab tab(*book_, chapter);
        FadeAway(tab.button);
        FadeAway(tab.picture);
        FadeAway(tab.label);
    }
    for (const char* name : {"Sprite_21", "Sprite_81"}) FadeAway(book_->getChildByName(name));
}

}  // namespace umbrine
