#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace umbrine {

/// Where a widget goes in its parent.
struct Placement {
    Vec2 position;
    int zOrder = 0;
    Vec2 anchor = kAnchorMiddle;
};

/// A placement by the bottom left corner.
constexpr Placement CornerAt(Vec2 position, int zOrder = 0) {
    return {position, zOrder, kAnchorBottomLeft};
}

// What is added is drawn by its parent's camera.
// A picture is a sprite frame or else a file. When it is missing these add nothing and give null.

Sprite* MakePicture(const std::string& picture);
Sprite* AddPicture(Node& parent, const std::string& picture, const Placement& at);
Button* AddButton(Node& parent, const std::string& picture, const Placement& at,
                  std::function<void()> onClick);
/// The arrow in the top left corner of a full-screen panel.
Button* AddBackButton(Node& panel, std::function<void()> onClick);

Label* AddLabel(Node& parent, const std::string& text, float fontSize, const Placement& at);
/// Writes on the middle of a button. The caption keeps an opacity of its own.
Label* AddCaption(Node& button, const std::string& text, float fontSize);

/// Adds the items in a menu, which leaves their positions in the parent's space.
Menu* AddMenu(Node& parent, const std::vector<MenuItem*>& items, int zOrder = 0);
Menu* AddInOwnMenu(Node& parent, MenuItem* item, int zOrder = 0);

/// Fades out and in for ever, taking that long each way.
Ref<Action> FadingOutAndIn(float seconds);
/// Fades out while it sinks a little.
Ref<Action> SinkAway();

/// Appends folders, in this order, to those in which files are looked for.
void AddSearchPaths(std::initializer_list<const char*> folders);

}  // namespace umbrine
