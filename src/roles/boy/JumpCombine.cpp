/*
 * Draws one row of a fixed table at random, and the getters read their movement names from that
 * row until the next draw.
 */
#include "roles/boy/JumpCombine.h"

#include <iterator>

#include "foundation/Maths.h"

namespace umbrine {
namespace {

// All rows share one normal landing, so IsJumpOverAnimation accepts "n3JOver0" whichever row is
// current.
constexpr JumpAName kSets[] = {
    {"n1JUp", "n1JDown", "n3JOver0", "n1JOver1", "n1JOver2"},
    {"n2JUp", "n2JDown", "n3JOver0", "n2JOver1", "n2JOver2"},
    {"n3JUp", "n3JDown", "n3JOver0", "n3JOver1", "n3JOver2"},
};
constexpr int kFirstStandingSet = 1;
constexpr int kLastSet = std::ssize(kSets) - 1;

}  // namespace

void JumpCombine::RandomAnimationAll() { current_ = GetRandomNumber(0, kLastSet); }

// Both bounds can be drawn, so this gives row 1 or 2 and never row 0.
void JumpCombine::RandomAnimationPart() { current_ = GetRandomNumber(kFirstStandingSet, kLastSet); }

bool JumpCombine::IsJumpOverAnimation(std::string_view name) const {
    return name == GetJumpOver0() || name == GetJumpOver1() || name == GetJumpOver2();
}

const JumpAName& JumpCombine::Current() const { return kSets[current_]; }

}  // namespace umbrine
