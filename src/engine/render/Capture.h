#pragma once

#include "engine/render/Image.h"

namespace umbrine {

/// Draws the current frame into an image of the design size. With no window it first sets up
/// drawing off screen, which needs no display. Empty, with a log line, when that fails.
Image captureFrame();

/// Draws the current frame off screen and reads it back as it is stored, as showing it in a window
/// would copy it: all that a frame costs, for measuring. False, with a log line, when that fails.
bool drawFrameOffscreen();

/// The same without the director's overlay, whose prompts are for the player's eyes only.
Image captureScene();

}  // namespace umbrine
