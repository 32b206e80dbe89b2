#pragma once

#include <functional>
#include <map>
#include <string>

#include "driver/Game.h"

namespace umbrine::driver {

/// What each first word of a script's line does; docs/driver.md describes them.
using Commands = std::map<std::string, std::function<void(Game&, Words&)>>;

/// Time, keys, taps, pictures and checks.
Commands BasicCommands();
/// The boy's moves, each made of keys and taps.
Commands BoyCommands();

/// "left", "right", "up", "down", "jump" or "push".
PadKey KeyNamed(const std::string& name);

/// Taps the middle of a node; fails if that is off the screen.
void TapOn(Game& game, const Node& node);

/// Random touches and keys.
void Monkey(Game& game, int frames);

}  // namespace umbrine::driver
