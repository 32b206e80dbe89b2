#pragma once

#include <string_view>

namespace umbrine {

/// The movements of one way of jumping, from take-off to landing.
struct JumpAName {
    std::string_view jumpUp;
    std::string_view jumpDown;
    std::string_view jumpOver0;  ///< A normal landing.
    std::string_view jumpOver1;  ///< A hard one.
    std::string_view jumpOver2;  ///< A very hard one.
};

/// The boy's three ways of jumping, and the one he uses now.
class JumpCombine {
public:
    void RandomAnimationAll();
    /// Picks one of the sets that suit a jump from standing.
    void RandomAnimationPart();

    std::string_view GetJumpUp() const { return Current().jumpUp; }
    std::string_view GetJumpDown() const { return Current().jumpDown; }
    std::string_view GetJumpOver0() const { return Current().jumpOver0; }
    std::string_view GetJumpOver1() const { return Current().jumpOver1; }
    std::string_view GetJumpOver2() const { return Current().jumpOver2; }
    bool IsJumpDownAnimation(std::string_view name) const { return name == GetJumpDown(); }
    /// Whether the name is one of the current set's landings.
    bool IsJumpOverAnimation(std::string_view name) const;

private:
    const JumpAName& Current() const;

    int current_ = 0;
};

}  // namespace umbrine
