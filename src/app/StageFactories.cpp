#include "app/StageFactories.h"

#include <map>

#include "stages/stage1/StageOne.h"
#include "stages/stage2/StageTwo.h"
#include "stages/stage3/StageThree.h"
#include "stages/stage4/StageFour.h"
#include "stages/stage5/StageFive.h"
#include "stages/stage6/StageSix.h"
#include "stages/stage7/StageSeven.h"
#include "stages/stage8/StageEight.h"

namespace umbrine {

SceneFactory FindStageFactory(GameStageId stage) {
    // The only place outside stages/ that names them.
    // One stage a line, so that each chapter adds its own.
    // clang-format off
    static const std::map<GameStageId, SceneFactory> kStages = {
        {1, StageOne::createScene},
        {2, StageTwo::createScene},
        {3, StageThree::createScene},
        {4, StageFour::createScene},
        {5, StageFive::createScene},
        {6, StageSix::createScene},
        {7, StageSeven::createScene},
        {8, StageEight::createScene},
    };
    // clang-format on

    const auto found = kStages.find(stage);
    return found == kStages.end() ? nullptr : found->second;
}

}  // namespace umbrine
