/*
 * Gives a scene its game camera and optional main content, and finds cameras by flag.
 */
#include "engine/scene/Scene.h"

namespace umbrine {

bool Scene::init() {
    gameCamera_ = make<Camera>(CameraFlag::kGame);
    addChild(gameCamera_);
    return true;
}

bool Scene::init(Node* content) {
    if (!content || !init()) return false;
    addChild(content);
    return true;
}

Camera* Scene::getCameraFor(CameraFlag flag) const {
    Camera* camera = flag == CameraFlag::kUI ? uiCamera_ : gameCamera_;
    // A camera taken out of the tree counts as missing, even if something still holds it.
    return camera && camera->getParent() ? camera : nullptr;
}

}  // namespace umbrine
