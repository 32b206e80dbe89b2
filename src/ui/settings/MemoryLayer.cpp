/*
 * Shows a button and a label for each chapter and runs a replay as a chain of callbacks: the film
 * if there is one, then the intro lines, then back to this screen. `enabled_` is cleared when a
 * chapter or the back button is pressed and set again when the lines have closed, so one press is
 * handled at a time.
 */
#include "ui/settings/MemoryLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "foundation/Films.h"
#include "foundation/save/AdditionalData.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/settings/MemoryChapterContent.h"

namespace umbrine {
namespace {

/// A chapter on the screen; both places are bottom left corners.
struct Memory {
    Vec2 image;
    Vec2 label;
    // Null for a chapter without a film, whose replay starts with the intro lines.
    const Film* film = nullptr;
    FilmTiming timing;
};

// Indexed by chapter from 0, in step with `kFirstStage + index`.
constexpr Memory kMemories[kStageCount] = {
    {{190, 340}, {114, 417}, &kOpeningFilm, {.fadeIn = 3, .fadeOut = 4, .delay = 2}},
    {{374, 403}, {363, 468}},
    {{467, 386}, {458, 433}},
    {{553, 351}, {545, 397}},
    {{598, 220}, {751, 267}, &kMidwayFilm, {.fadeIn = 2, .fadeOut = 2}},
    {{603, 74}, {592, 118}},
    {{502, 42}, {493, 87}},
    {{374, 115}, {295, 166}, &kEndingFilm, {.fadeIn = 2, .fadeOut = 0.5f}},
};

constexpr int kLockedOpacity = 100;
constexpr int kChapterZ = 1;
constexpr int kContentZ = 10;

}  // namespace

bool MemoryLayer::init() {
    menu_sound::PlayTap();
    addTouchListener({});
    if (!AddPicture(*this, "MemoryBackground.png", CornerAt({})) ||
        !AddBackButton(*this, [this] { BackClickCallBack(); })) {
        return false;
    }
    // A stored 0 still unlocks the first chapter. A stored 3 unlocks indices 0 to 2.
    const int unlocked = std::max(GetAdditionalData(Additional::kHighestStage).asInt(), 1);
    for (int index = 0; index < kStageCount; ++index) {
        if (!AddChapter(index, index < unlocked)) return false;
    }
    enabled_ = true;
    return true;
}

bool MemoryLayer::AddChapter(int index, bool unlocked) {
    const Memory& memory = kMemories[index];
    const GameStageId stage = kFirstStage + index;
    Button* button =
        AddButton(*this, fmt::format("ChapterImage{}.png", stage),
                  CornerAt(memory.image, kChapterZ), [this, index] { ButtonClickCallBack(index); });
    if (!button) return false;
    button->setName(fmt::format("Memory{}", stage));
    button->setOpacity(unlocked ? kOpaque : kLockedOpacity);
    // A locked chapter is shown faintly and takes no touch, so ButtonClickCallBack needs no check
    // of its own.
    button->setTouchEnabled(unlocked);
    return AddPicture(*this, fmt::format("ChapterLabel{}.png", stage),
                      CornerAt(memory.label, kChapterZ)) != nullptr;
}

void MemoryLayer::ButtonClickCallBack(int index) {
    if (!std::exchange(enabled_, false)) return;
    menu_sound::PlayTap();
    menu_sound::FadeHomeMusicOut();
    // Kept for OnAnimationFinish, which is given no index when the film ends.
    NowShowChapterIndex = index;

    const Film* film = kMemories[index].film;
    if (!film) {
        ShowChapterContent(index);
        return;
    }
    film->Push(kMemories[index].timing, [this] { OnAnimationFinish(); });
}

void MemoryLayer::OnAnimationFinish() {
    // The film runs as a scene pushed over this one, so it is popped before the lines are added to
    // this layer.
    Director::getInstance()->popScene();
    ShowChapterContent(NowShowChapterIndex);
}

void MemoryLayer::ShowChapterContent(int index) {
    auto* content = MemoryChapterContent::Create([this] { OnContentShowFinish(); }, true);
    addChild(content, kContentZ);
    content->ShowChapterContent(index);
}

// Undoes what ButtonClickCallBack did at the start of the replay: the input lock and the fading of
// the home music.
void MemoryLayer::OnContentShowFinish() {
    enabled_ = true;
    menu_sound::FadeHomeMusicIn();
}

void MemoryLayer::BackClickCallBack() {
    if (!std::exchange(enabled_, false)) return;
    menu_sound::PlayTap();
    Close();
}

}  // namespace umbrine
