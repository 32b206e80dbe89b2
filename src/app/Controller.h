#pragma once

#include <string>

#include "foundation/GameIds.h"

namespace umbrine {

/// The kind of scene that is showing.
enum class CurrenStayState {
    kNone = 0,
    kSplash = 1,
    kLogo = 2,
    kFilm = 3,
    kTitle = 4,
    kStage = 5,  ///< A stage or its loading scene.
};

/// The stage that the loading scene loads. Only Controller::SetGameStage writes it.
extern GameStageId g_nextStage;

/// Where the game stands between scenes: what to play next, for whom and how. Main thread only.
class Controller {
public:
    Controller() = delete;

    // After each of these three, the caller replaces the running scene with the loading scene.

    /// Continues the saved run, or starts the first stage.
    static void PlayGame();
    /// Starts a new run at a chosen checkpoint.
    static void SelectGame(GameStageId stage, GameSaveId point);
    /// Settles the passed stage and moves on to the next. False when there is none.
    static bool AlterGame();

    /// The prefix of the per-account save files; empty while nobody is logged in.
    static std::string GetAccountName() { return state_.accountName; }
    /// A name that is not empty also loads that account's save data.
    static void SetAccountName(std::string name);

    static GameStageId GetGameStage() { return state_.stage; }
    static void SetGameStage(GameStageId stage) { g_nextStage = state_.stage = stage; }

    /// The checkpoint at which the next stage scene starts the boy.
    static GameSaveId GetBornPoint() { return state_.bornPoint; }
    static void SetBornPoint(GameSaveId point) { state_.bornPoint = point; }

    /// Set until the stage scene has applied the checkpoint's trap state.
    static bool IsEnterGameFromUI() { return state_.enterFromUi; }
    static void SetEnterGameFromUI(bool entered) { state_.enterFromUi = entered; }

    static int GetGameReviveId() { return state_.reviveId; }
    static void SetGameReviveId(int id) { state_.reviveId = id; }

    /// Whether the home scene has been reached once.
    static bool IsPassFrontEnterHome() { return state_.reachedHome; }
    static void SetPassFrontEnterHome(bool reached) { state_.reachedHome = reached; }

    /// True for touch gestures, false for the virtual key pad.
    static bool IsTouchHandlePlan() { return state_.touchGestures; }
    static void SetTouchHandlePlan(bool gestures) { state_.touchGestures = gestures; }

    /// The login platform remembered during a conflict of two accounts; 0 for none.
    static int GetAsyAccountPlatform() { return state_.conflictPlatform; }
    static void SetAsyAccountPlatform(int platform) { state_.conflictPlatform = platform; }

    static LanguageKinds GetCurrentLanguage() { return state_.language; }
    static void SetCurrentLanguage(LanguageKinds language) { state_.language = language; }

    static CurrenStayState GetCurrenStayState() { return state_.stayState; }
    static void SetCurrenStayState(CurrenStayState state) { state_.stayState = state; }

    /// Goes back to the state at process start.
    static void Reset();

private:
    struct State {
        std::string accountName;
        GameStageId stage = 0;
        GameSaveId bornPoint = 0;
        bool enterFromUi = false;
        int reviveId = 0;
        bool reachedHome = false;
        bool touchGestures = true;
        int conflictPlatform = 0;
        LanguageKinds language = kDefaultLanguage;
        CurrenStayState stayState = CurrenStayState::kNone;
    };

    static State state_;
};

}  // namespace umbrine
