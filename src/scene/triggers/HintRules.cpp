/*
 * Finds a hint's rule by searching a table of single ids and ranges, where the first match in
 * table order wins.
 */
#include "scene/triggers/HintRules.h"

#include <vector>

namespace umbrine {
namespace {

/// One id, or all from the first to the last.
struct Ids {
    // Not explicit, so that a bare number can stand in the table beside pairs: 415 becomes the
    // range 415 to 415.
    Ids(int id) : Ids(id, id) {}
    Ids(int first, int last) : first(first), last(last) {}

    int first;
    int last;
};

struct RuleIds {
    HintRule rule;
    std::vector<Ids> ids;
};

// clang-format off
const RuleIds kRules[] = {
    {HintRule::kAlways, {{1, 8}, 415, 623, 625, 811, {901, 908}}},
    {HintRule::kOnceAfterDeath, {102, 114, 211, 412, 601}},
    {HintRule::kPerVisitWithFlag, {216, 407, 411, 711, 712}},
    {HintRule::kOnceWithFlag, {113, 305, 313, 317, 405, 612, 617, 618, 702, 703, 706}},
    {HintRule::kOnceWithoutFlag, {604}},
    {HintRule::kOnce, {101, {103, 112}, 115,
                       {203, 207}, {212, 214}, 217, 218,
                       {301, 304}, 306, 307, 311, {314, 316},
                       401, 403, 404, 406, 414,
                       {502, 507}, {512, 515},
                       603, 605, 607, 611, {613, 615},
                       701, 704, 705, 707, 713, 715}},
    {HintRule::kPerVisitOnReplay, {{116, 122}, {219, 226}, {318, 323}, {416, 418}, {516, 520},
                                   {619, 622}, {716, 720}}},
    {HintRule::kAlwaysOnReplay, {821, 822, {827, 831}, {835, 837}}},
    {HintRule::kAlwaysOnFirstPlay, {801, {812, 820}, {823, 826}, {832, 834}}},
};
// clang-format on

}  // namespace

HintRule RuleOfHint(int id) {
    for (const auto& [rule, ranges] : kRules) {
        for (const Ids& range : ranges) {
            // Both ends belong to the range: 103 and 112 are kOnce through {103, 112}, while 102
            // and 113 have entries under other rules.
            if (id >= range.first && id <= range.last) return rule;
        }
    }
    // An id that is listed nowhere, such as 402, ends here, so a new hint needs a table entry only
    // if it wants another rule.
    return HintRule::kPerVisit;
}

}  // namespace umbrine
