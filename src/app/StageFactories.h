#pragma once

#include "foundation/GameIds.h"

namespace umbrine {

class Scene;

using SceneFactory = Scene* (*)();

/// What makes the stage's scene; null when the game has no such stage.
SceneFactory FindStageFactory(GameStageId stage);

}  // namespace umbrine
