/*
 * Holds at most one login state per task, which AddTask puts in and GetTask hands out once.
 */
#include "account/UserManager.h"

#include "engine/core/Log.h"

namespace umbrine {

UserManager* UserManager::GetInstance() {
    static UserManager instance;
    return &instance;
}

void UserManager::AddTask(UserTask task, LoginState state) {
    log::info("UserManager::AddTask, add task: {} state: {}", static_cast<int>(task),
              static_cast<int>(state));
    // An existing entry is left alone: after adding a task with state A and then B, GetTask
    // returns A.
    tasks_.try_emplace(task, state);
}

LoginState UserManager::GetTask(UserTask task) {
    // Extracting finds and removes in one step; the handle is empty for an absent task and must be
    // tested before mapped().
    const auto taken = tasks_.extract(task);
    const LoginState state = taken ? taken.mapped() : LoginState::kNone;
    log::info("UserManager::GetTask, get task: {} state: {}", static_cast<int>(task),
              static_cast<int>(state));
    return state;
}

}  // namespace umbrine
