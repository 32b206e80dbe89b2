/*
 * Gives one spelling to the movement names that BoyRoleAnim plays and that BoyRole compares with
 * what is showing.
 */
#pragma once

#include <string_view>

/// The movements of the boy's armature, apart from the jumps (see JumpCombine).
namespace umbrine::boy_movement {

inline constexpr std::string_view kStand = "stand";
inline constexpr std::string_view kWalk = "walk";
inline constexpr std::string_view kRun = "run";
// The slide sound depends on this name: the start of any other movement stops it.
inline constexpr std::string_view kSlide = "slideDown";
inline constexpr std::string_view kPushBox = "pushBox";
inline constexpr std::string_view kPullBox = "pullBox";
inline constexpr std::string_view kHoldBox = "statePush";
inline constexpr std::string_view kLeanOnBox = "stateGrab";
inline constexpr std::string_view kHang = "stateHang";
inline constexpr std::string_view kLadderUp = "climbLadder";
inline constexpr std::string_view kLadderDown = "climbLadderDown";
inline constexpr std::string_view kClimbUpLow = "climbBlockHigh1";
inline constexpr std::string_view kClimbUpMiddle = "climbBlockHigh2";
inline constexpr std::string_view kClimbUpHigh = "climbBlockHigh3";
// When this movement completes, or another cuts it short, BoyRoleAnim frees his hands.
inline constexpr std::string_view kClimbUpEnd = "climbBlockOver";
// Its start destroys the box joints, and the frame event "downBlockBeginEnd" then calls
// StartClimb.
inline constexpr std::string_view kClimbDownBegin = "downBlockBegin";
inline constexpr std::string_view kClimbDownLow = "downBlockHigh1";
inline constexpr std::string_view kClimbDownMiddle = "downBlockHigh2";
inline constexpr std::string_view kClimbDownHigh = "downBlockHigh3";
// Counts as uninterruptible, and neither flight nor landing replaces it.
inline constexpr std::string_view kDie = "deadDrop";

}  // namespace umbrine::boy_movement
