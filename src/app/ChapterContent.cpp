/*
 * Plays a stage's intro as a chain of callbacks between a black layer and its children. From the
 * first checkpoint the lines run first and report back through ChapterDescribeDown; from any
 * other, init calls that method itself. The title then calls MovieStateDown, is sent on by
 * MovieState, and ends in ChapterPosterDown, which tells the scene.
 */
#include "app/ChapterContent.h"

#include <fmt/format.h>

#include "app/Controller.h"
#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/ui/CameraView.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kTitleFadeSeconds = 2.f;
constexpr float kTitleOnBlackSeconds = 1.f;
constexpr float kTitleOnMapSeconds = 2.f;
constexpr float kBlackFadeSeconds = 4.f;
constexpr int kTitleZ = 10;

void AddOnScreen(Node& parent, Node* phase) {
    parent.addChild(phase);
    setCurNodeToUICamera(phase);
}

}  // namespace

bool ChapterContent::init() {
    addTouchListener({});
    if (Controller::GetBornPoint() == kFirstCheckpoint) {
        AddOnScreen(*this, make<ChapterDescribe>(*this));
    } else {
        ChapterDescribeDown();
    }
    return true;
}

void ChapterContent::ChapterDescribeDown() {
    poster_ = make<ChapterPoster>(*this);
    AddOnScreen(*this, poster_);
}

void ChapterContent::MovieStateDown() {
    poster_->MovieState();
    // The 4 seconds match the title's 2 of waiting plus 2 of fading, so black and title vanish
    // together; change these times together.
    runAction(act::fadeOut(kBlackFadeSeconds));
}

void ChapterContent::ChapterPosterDown() {
    // The scene may remove this layer during the call, so nothing may follow it here.
    if (scene_) scene_->ChapterContentDisplayDown();
}

int ChapterDescribe::GetContent() const { return Controller::GetGameStage(); }

bool ChapterPoster::init() {
    const std::string frame = fmt::format("UmbrineChapter{}.png", Controller::GetGameStage());
    title_ = AddCentredPicture(*this, frame, kTitleZ);
    title_->setOpacity(0);
    // Counted from its start, the title is opaque at 2 seconds, hands over at 3, starts to fade at
    // 5 and is gone at 7.
    title_->runAction(
        act::sequence(act::fadeIn(kTitleFadeSeconds),
                      act::after(kTitleOnBlackSeconds, [this] { content_.MovieStateDown(); })));
    return true;
}

void ChapterPoster::MovieState() {
    title_->runAction(act::sequence(act::delay(kTitleOnMapSeconds), act::fadeOut(kTitleFadeSeconds),
                                    act::call([this] { content_.ChapterPosterDown(); })));
}

}  // namespace umbrine
