#pragma once

/// What the running stage scene publishes. It sets them as it loads and clears them as it goes.
namespace umbrine {

class Camera;
class MainCamera;
class TileMap;

inline MainCamera* g_GamingCamera = nullptr;
inline Camera* g_CameraForUI = nullptr;
inline TileMap* g_curMidSceneData = nullptr;

}  // namespace umbrine
