#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "scene/StageGlobals.h"

namespace umbrine {

class BaseScene;
class MapObject;

/// Drives a stage's camera: it eases toward the boy as the map's camera rectangles say, and shakes.
class MainCamera : public Layer {
public:
    /// The stage's camera. The first call makes it from the "camera" layer and adds it.
    static MainCamera* getInstance(BaseScene* stage);

    explicit MainCamera(const std::vector<MapObject>& objects);

    void myUpdate(Vec2 boyPosition, float dt);

    /// The point of the map in the middle of the screen.
    Vec2 getPosition2D() const;
    /// How many times more of the map shows than at life size.
    float getScaleFactor() const { return scaleFactor_; }

    /// Gives the camera the offset from `to` that it now has from `from`.
    void setCameraPosition(Vec2 to, Vec2 from);
    /// Puts the camera there at once.
    void RealSetCameraPosition(Vec2 position);
    /// Shakes for two seconds, starting over if it shakes already.
    void CameraShake();

private:
    /// How the camera frames the boy while he is inside `area`.
    struct Framing {
        explicit Framing(const MapObject& object);
        Vec3 TargetFor(Vec2 boyPosition) const;

        Rect area;
        Vec2 min;
        Vec2 max;  ///< 0 means no limit.
        Vec2 offset;
        float zoom;
    };

    /// Null until the stage is in an engine scene.
    Camera* Eye() const;
    void CameraSlowtoPos(Camera& eye, Vec3 target);
    static void CameraSlowToPosFinal(Camera& eye, Vec3 target);

    std::vector<Framing> framings_;
    float eyeDistance_ = 0.f;
    float scaleFactor_ = 1.f;
};

}  // namespace umbrine
