/*
 * Finds the framing rectangle that holds the boy, works out a target from it and moves the scene's
 * default camera a little toward that target on each update. The rectangles are read from the map
 * once, when the camera object is made. Shaking and direct placement write to the same camera, so
 * the next update carries on from wherever they left it.
 */
#include "scene/MainCamera.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "foundation/MapFunctions.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

// Applied per call, whatever the frame time: with 100 pixels to go the first step is 3.5, and
// after 20 calls about half the way is left.
constexpr float kApproachPerFrame = 0.035f;  // of the remaining way
constexpr float kGlideSeconds = 1.5f;
constexpr float kGlideEaseRate = 0.3f;
constexpr float kNoLimitTolerance = 0.0001f;
constexpr int kShakeRepeats = 60;
constexpr int kShakePixelsPerSecond = 75;

// The lower limit holds even at 0 and, being applied last, wins over a smaller upper one. With min
// 100 and max 0, 500 stays 500 and 50 becomes 100.
float Limited(float value, float min, float max) {
    if (std::abs(max) > kNoLimitTolerance) value = std::min(value, max);
    return std::max(value, min);
}

float RandomShakeSpeed() { return random::between(-kShakePixelsPerSecond, kShakePixelsPerSecond); }

}  // namespace

MainCamera::Framing::Framing(const MapObject& object)
    : area(object.rect()),
      min(object.GetFloat("min_x"), object.GetFloat("min_y")),
      max(object.GetFloat("max_x"), object.GetFloat("max_y")),
      offset(object.GetFloat("offset_x"), object.GetFloat("offset_y")),
      zoom(object.GetFloat("zoom")) {}

Vec3 MainCamera::Framing::TargetFor(Vec2 boyPosition) const {
    // A negative offset moves the view up or right: a boy at y 300 with offset -100 gives 400,
    // which is then limited. Zoom becomes the camera's z without a limit.
    const Vec2 wanted = boyPosition - offset;
    return {Limited(wanted.x, min.x, max.x), Limited(wanted.y, min.y, max.y), zoom};
}

MainCamera::MainCamera(const std::vector<MapObject>& objects)
    : eyeDistance_(Director::getInstance()->getEyeDistance()) {
    for (const MapObject& object : objects) framings_.emplace_back(object);
}

MainCamera* MainCamera::getInstance(BaseScene* stage) {
    if (MainCamera* existing = stage->GetMainCamera()) return existing;
    auto* camera = make<MainCamera>(
        GetObjectsByObjectTypeFromTMXTileMap(stage->GetObjectGroups(), "camera", "camera_detect"));
    stage->addChild(camera);
    return camera;
}

Camera* MainCamera::Eye() const {
    const Scene* scene = getScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

void MainCamera::myUpdate(Vec2 boyPosition, float) {
    Camera& eye = *Eye();
    const auto framing = std::ranges::find_if(
        framings_, [boyPosition](const Framing& f) { return f.area.contains(boyPosition); });
    // Outside all rectangles the camera heads for the boy himself and keeps its height. Where
    // rectangles overlap, the first in map order wins.
    const Vec3 target = framing == framings_.end() ? Vec3(boyPosition, eye.getPositionZ())
                                                   : framing->TargetFor(boyPosition);
    CameraSlowtoPos(eye, target);
    CameraSlowToPosFinal(eye, target);
}

void MainCamera::CameraSlowtoPos(Camera& eye, Vec3 target) {
    const Vec3 position = eye.getPosition3D();
    eye.setPosition3D(position + (target - position) * kApproachPerFrame);
    scaleFactor_ = eye.getPositionZ() / eyeDistance_;
}

void MainCamera::CameraSlowToPosFinal(Camera& eye, Vec3 target) {
    // Restarted every frame, this glide only gets anywhere once the frame loop has stopped.
    eye.stopAllActions();
    eye.runAction(act::easeIn(act::moveTo3D(kGlideSeconds, target), kGlideEaseRate));
}

Vec2 MainCamera::getPosition2D() const {
    const Camera* eye = Eye();
    return eye ? eye->getPosition() : Vec2();
}

void MainCamera::setCameraPosition(Vec2 to, Vec2 from) {
    // With the camera at (110, 60), `from` (100, 50) and `to` (300, 50), it lands on (310, 60).
    RealSetCameraPosition(to + (getPosition2D() - from));
}

void MainCamera::RealSetCameraPosition(Vec2 position) {
    if (Camera* eye = Eye()) eye->setPosition(position);
}

void MainCamera::CameraShake() {
    const auto shake = [this](float dt) {
        const Vec2 speed{RandomShakeSpeed(), RandomShakeSpeed()};
        RealSetCameraPosition(getPosition2D() + speed * dt);
    };
    schedule("shake", shake, 0.f, kShakeRepeats);
}

}  // namespace umbrine
