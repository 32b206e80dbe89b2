#pragma once

/// The names of the messages that go through the MessageDispatchManager.
namespace umbrine::message {

// The boy, to the stage scene.
inline constexpr const char* kAddDeadTimes = "ADD_DEAD_TIMES";
/// Carries the RoleDeadType.
inline constexpr const char* kInformDeadType = "CALL_BACK_INFORM_DEAD_TYPE";

// Triggers, traps and the small map, to the stage scene.
/// Carries a hint's id or its trigger body.
inline constexpr const char* kShowHint = "CALL_BACK_TOUCH_COLLIDE_BUBBLE_TRIGGER";
inline constexpr const char* kWillPassStage = "CALL_BACK_WILL_PASS_STAGE";
inline constexpr const char* kStage1FinalTrapBegins = "CALL_BACK_STAGE_1_FINAL_TRAP_BEGAIN";
inline constexpr const char* kStage2TreasureShouldFall = "CALL_BACK_STAGE_TOW_TREASURE_SHOULD_FALL";
inline constexpr const char* kSmallMapCouldOpen = "CALL_BACK_STAGE_SMALL_MAP_COULD_OPEN";
inline constexpr const char* kAllSmallMapCouldOpen = "CALL_BACK_STAGE_ALL_SMALL_MAP_COULD_OPEN";

// To traps and mechanisms.
inline constexpr const char* kTreasureShouldAddTouch = "CALL_BACK_TREASURE_SHOULD_ADD_TOUCH";
inline constexpr const char* kStage3DialTurned = "S3TurntableTrapMessage";
inline constexpr const char* kStage4ChannelsSolved = "CALL_BACK_STAGE_4_TOP_TRAP_IS_BREAK";
inline constexpr const char* kTreadBoard = "MsgTreadBoard";

// To the tutorial hints of stage 1.
inline constexpr const char* kTutorialSpikeDeath = "PlayCourse_SnMessage";
/// Carries kTutorialStopPayload.
inline constexpr const char* kTutorialStop = "PlayCourse_MsgStopAction";
inline constexpr int kTutorialStopPayload = 76;
inline constexpr const char* kTutorialUi = "PlayCourse_UiMessage";

// The account agency, to the menus.
inline constexpr const char* kLoginSucceeded = "LOGIN_SUCCEED_AND_TURN_TO_NEXT";
inline constexpr const char* kLoginExpired = "ZOLK_LOGIN_OVERTIME_FOR_ANDROID";
inline constexpr const char* kTwoAccountLoginFailed =
    "MESSAGE_AsynchrAccountTwoAccountLoginFailCallback";
inline constexpr const char* kShareSucceeded = "SHARE_GAME_SUCCEED_MESSAGE_FOR_CLIENT";
inline constexpr const char* kShareFailed = "SHARE_GAME_FAIL_MESSAGE_FOR_CLIENT";

}  // namespace umbrine::message
