/*
 * Gives each intro line its own timed sequence of actions and lets the last line's sequence fade
 * out and close the layer. Taps cut this short by stopping those sequences.
 */
#include "ui/settings/MemoryChapterContent.h"

#include "app/DescribeLayer.h"
#include "engine/actions/Actions.h"
#include "foundation/Localisation.h"
#include "ui/MenuSounds.h"

namespace umbrine {
namespace {

constexpr float kLineIntervalSeconds = 1.f;
constexpr float kHoldSeconds = 1.f;
constexpr float kFadeSeconds = 2.f;

}  // namespace

int MemoryChapterContent::GetDescribeCount(GameStageId stage) {
    return GetContentCountFromConfig(stage);
}

bool MemoryChapterContent::init() {
    menu_sound::PlayTap();
    addTouchListener({.ended = [this](const Touch&) { onTouchEnded(); }});
    return true;
}

void MemoryChapterContent::ShowChapterContent(int index) {
    const GameStageId stage = kFirstStage + index;
    const int count = GetDescribeCount(stage);
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        Node* line = AddDescribeLine(*this, stage, i, count);
        if (!line) continue;
        // The waits add up so that the lines leave together: with 3 lines, they start to appear at
        // 0, 1 and 2 s, and each starts to fade out at 6 s. `shown` counts just the lines that
        // were made, so a missing one leaves no gap.
        std::vector<Ref<Action>> steps = {
            act::delay(shown * kLineIntervalSeconds), act::fadeIn(kFadeSeconds),
            act::delay((count - shown) * kLineIntervalSeconds + kHoldSeconds),
            act::fadeOut(kFadeSeconds)};
        if (i == count - 1) steps.push_back(act::call([this] { LayerFadeOut(); }));
        line->runAction(act::sequence(std::move(steps)));
        ++shown;
    }
}

void MemoryChapterContent::onTouchEnded() {
    if (closing_) return;
    // The first tap finds `allShown_` false and so doesn't close. Stopping the lines' actions also
    // drops the timed LayerFadeOut, so the layer then waits for the second tap.
    closing_ = std::exchange(allShown_, true);
    for (Node* line : getChildren()) {
        line->stopAllActions();
        line->setOpacity(kOpaque);
        if (closing_) line->runAction(act::fadeOut(kFadeSeconds));
    }
    if (closing_) LayerFadeOut();
}

void MemoryChapterContent::LayerFadeOut() {
    runAction(
        act::sequence(act::fadeOut(kFadeSeconds), act::call([this] { ContentShowFinish(); })));
}

}  // namespace umbrine
