/*
 * Shows the world through an eye: getWorldToScreen scales a plane about the eye's x and y and puts
 * that point mid-screen, and onEnter files the camera with its scene.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Director.h"

namespace umbrine {

namespace {
constexpr float kNearPlane = 1;  // whatever is nearer than this shrinks to nothing
}

Camera::Camera(CameraFlag flag) : flag_(flag) {
    const Director* director = Director::getInstance();
    setPosition3D({director->getVisibleSize().center(), director->getEyeDistance()});
}

Transform Camera::getWorldToScreen(float depth) const {
    const Director* director = Director::getInstance();
    const Transform eye = getNodeToWorldTransform();
    const float distance = eye.z - depth;
    // With the eye at its starting distance, depth 0 scales by 1 and half that distance by 2. The
    // cutoff also keeps zero and negative distances out of the division.
    const float scale = distance < kNearPlane ? 0 : director->getEyeDistance() / distance;
    return Transform::place(director->getVisibleSize().center(), 0, {scale, scale},
                            {eye.tx, eye.ty});
}

void Camera::onEnter() {
    if (Scene* scene = getScene()) {
        (flag_ == CameraFlag::kUI ? scene->uiCamera_ : scene->gameCamera_) = this;
    }
}

}  // namespace umbrine
