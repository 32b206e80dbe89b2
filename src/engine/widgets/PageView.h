#pragma once

#include <functional>

#include "engine/widgets/Viewport.h"

namespace umbrine {

/// A viewport that shows one page of its own size at a time. A swipe up turns to the next page,
/// a swipe down to the one before.
class PageView : public Viewport {
public:
    static PageView* create(Size size) { return make<PageView>(size); }

    explicit PageView(Size size);

    /// The page is placed by its bottom left corner, as a `Panel` is.
    void addPage(Node* page);
    int getPageCount() const;

    /// Null if there is no such page.
    Node* getPage(int index) const;

    /// The page that shows, or that the view is sliding to.
    int getCurrentPageIndex() const { return current_; }

    /// Slides to a page, and reports a turn on arriving. An index with no page is ignored.
    void scrollToPage(int index);

    /// How far a swipe must go to turn the page; half a page unless set.
    void setScrollThreshold(float pixels) { threshold_ = pixels; }

    /// Called when the view has come to rest after a turn.
    void setTurnCallback(std::function<void()> callback) { onTurn_ = std::move(callback); }

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;

protected:
    void onTouch(const Touch& touch, TouchEventType type) override;

private:
    float restingOffset() const { return current_ * getContentSize().height; }
    void startSlide();

    std::function<void()> onTurn_;
    float threshold_;
    int current_ = 0;
    bool turnToReport_ = false;
    float slideStart_ = 0.f;
    float slideSecondsLeft_ = 0.f;
};

}  // namespace umbrine
