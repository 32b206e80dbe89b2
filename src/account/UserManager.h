#pragma once

#include <map>

#include "account/CurrentUserState.h"

namespace umbrine {

enum class UserTask { kLogInAgain = 1 };

/// The account tasks that wait for the next title screen.
class UserManager {
public:
    static UserManager* GetInstance();

    /// A task that already waits keeps its older state.
    void AddTask(UserTask task, LoginState state);

    /// Takes the task off the list; `kNone` when it was not waiting.
    LoginState GetTask(UserTask task);

    void Reset() { tasks_.clear(); }

private:
    UserManager() = default;

    std::map<UserTask, LoginState> tasks_;
};

}  // namespace umbrine
