#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Layer.h"

namespace umbrine {

/// The root of a scene graph, with the game camera; a UI camera, if one is added, draws after it.
class Scene : public Layer {
public:
    bool init() override;
    /// `make<Scene>(layer)`: a scene around its main layer. Fails when the layer is null.
    bool init(Node* content);

    Camera* getDefaultCamera() const { return gameCamera_; }
    Camera* getCameraFor(CameraFlag flag) const;

private:
    friend class Camera;

    Weak<Camera> gameCamera_;
    Weak<Camera> uiCamera_;
};

}  // namespace umbrine
