/*
 * Stacks pages in the inner container with the first at the top, and slides between them. A touch
 * drags the container directly; when it ends, startSlide records the offset and update eases it to
 * the resting place of current_. A turn is reported only once that slide is over.
 */
#include "engine/widgets/PageView.h"

namespace umbrine {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

PageView::PageView(Size size) : Viewport(size), threshold_(size.height / 2.f) {}

void PageView::addPage(Node* page) {
    getInnerContainer()->addChild(page, 0);
    const Size size = getContentSize();
    const int count = getPageCount();
    setInnerContainerSize({size.width, size.height * count});
    for (int index = 0; index < count; ++index) {
        // With three pages of height 100, they sit at 200, 100 and 0.
        getPage(index)->setPosition(0.f, size.height * (count - 1 - index));
    }
    // Resizing the container has scrolled to the top, so the current page is brought back.
    setScrollOffset(restingOffset());
}

int PageView::getPageCount() const { return std::ssize(getInnerContainer()->getChildren()); }

Node* PageView::getPage(int index) const {
    if (index < 0 || index >= getPageCount()) return nullptr;
    return getInnerContainer()->getChildren()[index];
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    current_ = index;
    turnToReport_ = true;
    startSlide();
}

void PageView::update(float dt) {
    if (slideSecondsLeft_ <= 0.f) return;
    slideSecondsLeft_ = std::max(slideSecondsLeft_ - dt, 0.f);
    const float left = slideSecondsLeft_ / kSlideSeconds;
    // Squaring the time left makes the slide slow down: halfway through, only a quarter of the
    // distance remains.
    setScrollOffset(std::lerp(restingOffset(), slideStart_, left * left));
    if (left == 0.f && std::exchange(turnToReport_, false) && onTurn_) onTurn_();
}

void PageView::onTouch(const Touch& touch, TouchEventType type) {
    if (type == TouchEventType::kBegan) {
        // Stops the slide under the finger; a turn not yet reported waits for the next slide to
        // finish.
        slideSecondsLeft_ = 0.f;
    } else if (type == TouchEventType::kMoved) {
        setScrollOffset(getScrollOffset() + riseSince(touch.previousLocation, touch));
    } else {
        const float swipe = riseSince(touch.startLocation, touch);
        // Slides back by default, which stands if the swipe is too short or there is no page to
        // turn to.
        startSlide();
        if (std::abs(swipe) >= threshold_) scrollToPage(current_ + (swipe > 0.f ? 1 : -1));
    }
}

void PageView::startSlide() {
    slideStart_ = getScrollOffset();
    slideSecondsLeft_ = kSlideSeconds;
}

}  // namespace umbrine
