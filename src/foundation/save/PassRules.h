#pragma once

namespace umbrine {

/// Settles the stage that has just been passed (g_curStage): replay achievements, the best time
/// and the next stage's unlocking. Then it clears the run.
void ProcessPassStageData();

}  // namespace umbrine
