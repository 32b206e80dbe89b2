#pragma once

namespace umbrine {

/// Whether the player is logged in, and through which service.
class CurrentUserState {
public:
    /// The two messaging services have the numbers that the platform SDK gives them.
    enum class LoginState { kNone = 0, kMurmel = 1, kTulo = 2, kGuest = 10 };

    LoginState GetLoginState() const { return loginState_; }
    void SetLoginState(LoginState state) { loginState_ = state; }

private:
    LoginState loginState_ = LoginState::kNone;
};

using LoginState = CurrentUserState::LoginState;

}  // namespace umbrine
