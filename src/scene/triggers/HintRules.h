#pragma once

namespace umbrine {

/// When a hint shows. "Once" lasts for the account, "per visit" for the stage scene; a flag or a
/// checkpoint is the one that the trigger's "parameter" names.
enum class HintRule {
    kAlways,
    kOnceAfterDeath,
    kPerVisitWithFlag,
    kOnceWithFlag,
    kOnceWithoutFlag,
    kOnce,
    kPerVisitOnReplay,
    kAlwaysOnReplay,
    kAlwaysOnFirstPlay,
    kPerVisit,
};

/// A hint's id decides its rule.
HintRule RuleOfHint(int id);

}  // namespace umbrine
