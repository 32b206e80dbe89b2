/*
 * Builds a chapter picker and starts the game at the checkpoint chosen in it. Set-up puts chapter
 * 0 in the centre and, when a game has been entered, steps on to the chapter being played. Swipes
 * and chapter taps both lead to StepChapter, which moves current_, slides the buttons and swaps
 * two rows of bubbles. A tap on a reached bubble locks input and fades to black, after which Enter
 * stores the choice and replaces the scene.
 */
#include "ui/chapters/Bubblelayer.h"

#include <fmt/format.h>

#include <limits>

#include "app/Controller.h"
#include "app/LoadScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/save/AdditionalData.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/hud/GameLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

constexpr const char* kOpenSound = "sound/Sdkhy01";
constexpr const char* kCloseSound = "sound/Sgbxg01";
constexpr const char* kSlideSound = "sound/Sxg02";
constexpr const char* kChooseSound = "sound/Sxg03";

// Fractions of the screen.
constexpr float kChapterSpacing = 1.f / 6;
constexpr float kBubbleSpacing = 1.f / 8;
constexpr float kBubbleHeight = 1.f / 4;
constexpr Vec2 kTitlePlace{0.5f, 3.f / 5};
constexpr Vec2 kNamePlace{0.5f, 1.f / 8};

constexpr float kBubbleRisePixels = 20;
constexpr float kSwipePixels = 5;
constexpr float kSlideSeconds = 0.1f;
constexpr float kFadeSeconds = 2.f;
constexpr int kDimOpacity = 100;
constexpr int kFadeZ = 5;
constexpr int kOverTheSceneZ = std::numeric_limits<int>::max();

/// How many chapters show on each side of the centre.
constexpr int kNearChapters = 2;
/// The one bubble whose name shows.
constexpr GameSaveId kCentreBubble = 4;

}  // namespace

Bubblelayer::Bubblelayer() {
    AddSearchPaths({"UIScene/Bubble", "UIScene/Bubble/bubbleword", "UIScene/Bubble/chapter",
                    "UIScene/Bubble/Firstbubble", "UIScene/Bubble/Title"});
}

// The size comes first because the later steps place things by it. The jump comes last because
// StepChapter needs the button, title and bubbles of every chapter.
bool Bubblelayer::init() {
    Audio3D::PlayAudio(kOpenSound);
    visibleSize_ = Director::getInstance()->getVisibleSize();
    addTouchListener({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    if (!initbackground() || !initBubble() || !initCloseBtn()) return false;
    if (Loginlayer::getIsEnterGame()) jumpToCurChapte();
    return true;
}

bool Bubblelayer::initbackground() {
    const Vec2 centre = visibleSize_.center();
    if (!AddPicture(*this, "UIScene/Bubble/bubble_back.png", {centre})) return false;
    fade_ = AddPicture(*this, "UIScene/Loginlayer/pureblack.png", {centre, kFadeZ});
    if (!fade_) return false;
    fade_->setName("fade");
    fade_->setOpacity(0);
    return true;
}

bool Bubblelayer::initBubble() {
    // Index 0 is open whatever the save holds. With a highest stage of kFirstStage + 2, indices 0
    // to 2 are unlocked and the rest are dimmed.
    const GameStageId highest = GetAdditionalData(Additional::kHighestStage).asInt();
    for (int index = 0; index < kStageCount; ++index) {
        if (!AddChapter(index, index == 0 || kFirstStage + index <= highest)) return false;
    }
    return true;
}

bool Bubblelayer::AddChapter(int index, bool unlocked) {
    const GameStageId stage = kFirstStage + index;
    chapteStruct& chapter = chapters_[index];
    chapter.unlocked = unlocked;
    chapter.button = AddButton(*this, fmt::format("chapter{}.png", stage), {},
                               [this, index] { chapteBtnCallback(index); });
    chapter.title =
        AddPicture(*this, fmt::format("title{}.png", stage), {visibleSize_.at(kTitlePlace)});
    if (!chapter.button || !chapter.title) return false;

    chapter.button->setName(fmt::format("Chapter{}", stage));
    // Lets a touch that starts on the button reach the layer's own listener too, so a swipe may
    // begin on a chapter.
    chapter.button->setSwallowTouches(false);
    chapter.button->setPressedEffectEnabled(unlocked);
    chapter.button->setPosition(visibleSize_.width * (0.5f + index * kChapterSpacing),
                                visibleSize_.height - chapter.button->getContentSize().height);
    ShowChapter(index);
    if (unlocked) chapter.button->setOpacity(kOpaque);  // even far off, until the first slide

    const auto reached = GetArchivePointByStage(stage);
    for (int i = 0; i < kCheckpointsPerStage; ++i) {
        chapter.bubbles[i] = AddBubble(stage, kFirstCheckpoint + i, reached[i]);
    }
    PlaceBubbles(chapter, index == current_ ? Row::kOnScreen : Row::kOffRight);
    return true;
}

Bubblelayer::chapteiconStruct Bubblelayer::AddBubble(GameStageId stage, GameSaveId point,
                                                     bool reached) {
    // The last stage offers a single checkpoint. Its other bubbles are still made, without
    // pictures and marked as not reached, so PlaceBubbles finds a button and a name in every slot.
    const bool offered = stage != kLastStage || point == kLastStageMenuCheckpoint;
    Button* button = Button::create();
    Sprite* name = make<Sprite>();
    if (offered) {
        const auto* frames = SpriteFrameCache::getInstance();
        button->setPictures(frames->get(fmt::format("bubble{}_{}.png", stage, point)));
        name->setSpriteFrame(frames->find(fmt::format("bubbleword{}_{}.png", stage, point)));
    }
    button->setName(fmt::format("Bubble{}_{}", stage, point));
    button->setSwallowTouches(false);
    button->setPressedEffectEnabled(reached);
    button->setClickCallback([this, point](Widget*) { btnCallback(point); });
    name->setPosition(visibleSize_.at(kNamePlace));
    addChild(button);
    addChild(name);
    return {button, name, offered && reached};
}

bool Bubblelayer::initCloseBtn() {
    closeItem_ = MenuItem::createWithPictures("backB.png", "backB.png",
                                              [this](MenuItem*) { closeBtnCallBack(); });
    if (!closeItem_) return false;
    const Size size = closeItem_->getContentSize();
    closeItem_->setName("Back");
    closeItem_->setPosition(size.width, visibleSize_.height - size.height);
    AddInOwnMenu(*this, closeItem_);
    return true;
}

// Takes swipes that end in the upper half. A finger going from x 300 to 310 moves +10, over the
// limit of 5, and brings back the previous chapter; -10 brings the next.
void Bubblelayer::onTouchEnded(const Touch& touch) {
    if (!enabled_ || touch.location.y < visibleSize_.height / 2) return;
    const float swipe = touch.location.x - touch.startLocation.x;
    if (swipe > kSwipePixels) chaptetoRight();
    if (swipe < -kSwipePixels) chaptetoLeft();
}

void Bubblelayer::chapteBtnCallback(int index) {
    if (!enabled_) return;
    Audio3D::PlayAudio(kSlideSound);
    JumpToChapteNum(index);
}

void Bubblelayer::JumpToChapteNum(int index) {
    // Counted before the loops, since each step changes current_. From 1 to 4 gives three steps
    // left, from 4 to 1 three steps right. An index past either end stops at the outermost
    // chapter, where StepChapter refuses to go on.
    const int steps = index - current_;
    for (int i = 0; i < steps; ++i) chaptetoLeft();
    for (int i = 0; i > steps; --i) chaptetoRight();
}

void Bubblelayer::jumpToCurChapte() {
    const GameStageId stage = Controller::GetGameStage();
    if (stage > kFirstStage && stage <= kLastStage) JumpToChapteNum(stage - kFirstStage);
}

// A step of 1 moves the buttons a sixth of the width to the left and centres the next chapter.
// current_ must change before ShowChapter runs, because that measures each chapter's distance from
// it.
void Bubblelayer::StepChapter(int step) {
    Audio3D::PlayAudio(kSlideSound);
    const int next = current_ + step;
    if (next < 0 || next >= kStageCount) return;
    const int left = std::exchange(current_, next);

    const Vec2 slide{-step * visibleSize_.width * kChapterSpacing, 0};
    for (int index = 0; index < kStageCount; ++index) {
        chapters_[index].button->runAction(act::moveBy(kSlideSeconds, slide));
        ShowChapter(index);
    }
    PlaceBubbles(chapters_[current_], Row::kOnScreen);
    // The row left behind parks on the side the chapters slid to. Rows before the centre thus wait
    // on the left and later ones on the right, ready to be placed when their turn comes.
    PlaceBubbles(chapters_[left], step > 0 ? Row::kOffLeft : Row::kOffRight);
}

void Bubblelayer::ShowChapter(int index) {
    const chapteStruct& chapter = chapters_[index];
    const int opacity = chapter.unlocked ? kOpaque : kDimOpacity;
    // With current_ at 3, indices 1 to 5 show and the others are fully transparent.
    chapter.button->setOpacity(std::abs(index - current_) <= kNearChapters ? opacity : 0);
    chapter.title->setOpacity(opacity);
    chapter.title->setVisible(index == current_);
}

void Bubblelayer::PlaceBubbles(chapteStruct& chapter, Row row) const {
    const bool onScreen = row == Row::kOnScreen;
    for (int i = 0; i < kCheckpointsPerStage; ++i) {
        const chapteiconStruct& bubble = chapter.bubbles[i];
        const GameSaveId point = kFirstCheckpoint + i;
        // On screen, point 4 gets slot 4 and stands at 4/8 of the width, the middle. A parked row
        // is shifted by kCheckpointsPerStage slots.
        const int slot = point + static_cast<int>(row) * kCheckpointsPerStage;
        bubble.button->setPosition(visibleSize_.width * kBubbleSpacing * slot,
                                   visibleSize_.height * kBubbleHeight + kBubbleRisePixels);
        bubble.button->setOpacity(!onScreen ? 0 : bubble.reached ? kOpaque : kDimOpacity);
        // The nearest bubble of a parked row still reaches half way into the screen.
        bubble.button->setTouchEnabled(onScreen && bubble.reached);
        bubble.name->setVisible(onScreen && bubble.reached && point == kCentreBubble);
    }
}

void Bubblelayer::closeBtnCallBack() {
    if (!enabled_) return;
    Audio3D::PlayAudio(kCloseSound);
    Close();
}

void Bubblelayer::btnCallback(GameSaveId point) {
    // The first tap gets through and later ones during the two-second fade are turned down.
    // Swipes, chapter buttons and the close button test the same flag.
    if (!std::exchange(enabled_, false)) return;
    menu_sound::FadeHomeMusicOut();
    Audio3D::PlayAudio(kChooseSound);
    closeItem_->setEnabled(false);
    fade_->runAction(
        act::sequence(act::fadeIn(kFadeSeconds), act::call([this, point] { Enter(point); })));
}

// The order matters: reSetGmaeState asks getIsEnterGame, so it must run before
// updateGameState(true), and the choice is stored before the loading scene is created.
void Bubblelayer::Enter(GameSaveId point) {
    const Ref<Node> keepAlive = this;  // in play, the HUD that goes next is this layer's owner
    // One more frame is drawn after this layer has gone, and it must be as black as the last.
    const Ref<Node> black = fade_;
    // Taken out of this layer first, since a node has one parent at a time; `black` keeps it alive
    // in between.
    removeChild(black);
    Director::getInstance()->getRunningScene()->addChild(black, kOverTheSceneZ);
    reSetGmaeState();
    EnterGame(current_, point);
    Close();
    Loginlayer::updateGameState(true);
    Director::getInstance()->replaceScene(LoadScene::createScene());
}

void Bubblelayer::reSetGmaeState() {
    if (!Loginlayer::getIsEnterGame()) return;
    GameLayer::getInstance()->removeFromParent();
    GameLayer::destroyInstance();
}

void Bubblelayer::EnterGame(int index, GameSaveId point) {
    EnterGamePoint(kFirstStage + index, point);
}

void Bubblelayer::EnterGamePoint(GameStageId stage, GameSaveId point) {
    if (point >= kFirstCheckpoint && point <= kCheckpointsPerStage) {
        Controller::SelectGame(stage, point);
    }
}

}  // namespace umbrine
