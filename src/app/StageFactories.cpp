#include "app/StageFactories.h"

#include <map>

namespace umbrine {

SceneFactory FindStageFactory(GameStageId stage) {
    // The only place outside stages/ that names them: {1, StageOne::createScene}, and so on.
    static const std::map<GameStageId, SceneFactory> kStages = {};

    const auto found = kStages.find(stage);
    return found == kStages.end() ? nullptr : found->second;
}

}  // namespace umbrine
