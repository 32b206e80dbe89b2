/*
 * Decides only when the finger lifts whether it tapped or scrolled, and ends a scroll as a
 * cancelled touch so that no item fires.
 */
#include "foundation/ui/DBMenu.h"

#include <cstdlib>

namespace umbrine {
namespace {

constexpr int kWobblePixels = 5;

// The cast drops the fraction: 5.9 pixels still counts as a tap, 6 as a scroll.
bool IsScroll(float distance) { return std::abs(static_cast<int>(distance)) > kWobblePixels; }

}  // namespace

DBMenu* DBMenu::create(const std::vector<MenuItem*>& items) {
    DBMenu* menu = make<DBMenu>(items);
    if (menu) menu->touchListener()->setMode(TouchMode::kShare);
    return menu;
}

void DBMenu::onTouchEnded(const Touch& touch) {
    const Vec2 moved = touch.location - touch.startLocation;
    if (IsScroll(moved.x) || IsScroll(moved.y)) {
        Menu::onTouchCancelled(touch);
    } else {
        Menu::onTouchEnded(touch);
    }
}

}  // namespace umbrine
