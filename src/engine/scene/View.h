#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace umbrine {

/// The surface that the game appears on, and how the design area lies in it: whole, in the
/// middle, between black bars.
class View {
public:
    View(std::string name, Size frameSize)
        : name_(std::move(name)), frameSize_(frameSize), designSize_(frameSize) {}

    const std::string& getName() const { return name_; }
    /// In the device's pixels.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    Size getDesignResolution() const { return designSize_; }
    void setDesignResolution(Size size) { designSize_ = size; }
    Rect getVisibleRect() const { return {{}, designSize_}; }

    /// Where the design area lies in the frame, in whole pixels from the top left.
    Rect getViewport() const;
    /// From the frame's pixels, counted from the top left, to design coordinates.
    Vec2 frameToDesign(Vec2 pixel) const;

private:
    std::string name_;
    Size frameSize_;
    Size designSize_;
};

}  // namespace umbrine
