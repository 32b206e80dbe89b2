#pragma once

#include <functional>

namespace umbrine {

class Button;

/// The skip button of films, intros and endings: in its corner, and hidden until a first touch.
/// Null when its picture is missing.
Button* CreateSkipButton(std::function<void()> onClick);

}  // namespace umbrine
