#pragma once

#include <string>

namespace umbrine {

/// Shows a line over whatever is on screen for a few seconds. Any thread may call it.
void showToast(std::string text);

}  // namespace umbrine
