#pragma once

#include "engine/scene/Node.h"

namespace umbrine {

/// A perspective eye with a 60 degree vertical field that looks straight down the z axis. It
/// starts over the middle of the screen, at the distance where depth 0 is life size. Added
/// anywhere in a scene, it draws the nodes that carry its flag: `make<Camera>(CameraFlag::kUI)`.
class Camera : public Node {
public:
    explicit Camera(CameraFlag flag);

    /// From the world's plane at that depth to design coordinates.
    Transform getWorldToScreen(float depth = 0) const;

    void onEnter() override;

private:
    CameraFlag flag_;
};

}  // namespace umbrine
