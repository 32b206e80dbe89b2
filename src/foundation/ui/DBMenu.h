#pragma once

#include <vector>

#include "engine/scene/Menu.h"

namespace umbrine {

/// A menu for items inside a scroll view: touches go on to the view, and a finger that has moved
/// fires nothing.
class DBMenu : public Menu {
public:
    static DBMenu* create(const std::vector<MenuItem*>& items = {});
    static DBMenu* createWithItem(MenuItem* item) { return create({item}); }

protected:
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace umbrine
