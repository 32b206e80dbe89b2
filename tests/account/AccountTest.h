/*
 * Drives the account agency through scripted SDK events and counts the messages it sends to the
 * game. A test reports an event, which also runs a frame, and then looks at the login state, the
 * recorded calls and the counters in heard_.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

#include "account/SdkAgency.h"
#include "app/MainLayer.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/save/SaveData.h"
#include "support/BridgeTest.h"
#include "ui/title/HomeScene.h"

namespace umbrine {

/// The agency over the scripted SDK, on a bare title layer, with its messages counted.
class AccountTest : public BridgeTest {
protected:
    AccountTest() {
        // While this is false, a login sends no kLoginSucceeded, and its counter would stay at 0.
        Controller::SetPassFrontEnterHome(true);
        Enter(CurrenStayState::kTitle);
        for (const char* name :
             {message::kLoginSucceeded, message::kLoginExpired, message::kTwoAccountLoginFailed,
              message::kShareSucceeded, message::kShareFailed}) {
            // Puts the name into the map even if the message never comes, because the destructor
            // unregisters by the map's keys.
            heard_[name] = 0;
            MessageDispatchManager::getInstance()->registEventDispatch(
                name, [this, name](Message) { ++heard_[name]; });
        }
    }

    ~AccountTest() override {
        for (const auto& [name, count] : heard_)
            MessageDispatchManager::getInstance()->removeEventDispatch(name);
    }

    static SdkAgency& agency() { return *SdkAgency::GetInstance(); }
    static LoginState State() { return agency().GetCurrentUserState()->GetLoginState(); }
    static std::string Prompt(const std::string& text) { return "NTJPromptMessage(" + text + ")"; }

    static Node* Enter(CurrenStayState stay) {
        Node* layer = make<MainLayer>(stay);
        Run(layer);
        return layer;
    }

    static bool IsHome() { return Showing<HomeScene>(); }

    /// The SDK reports a result, and the game gets a frame to hear of it.
    static void Report(const std::string& native, int flag, LoginState platform,
                       const std::string& openId = "alice") {
        // Report("OnLoginNotify", 0, LoginState::kTulo) sends "flag=0", "platform=2" and
        // "open_id=alice".
        Native(native,
               {fmt::format("flag={}", flag),
                fmt::format("platform={}", static_cast<int>(platform)), "open_id=" + openId});
        // The account changes in the frame after the event, not within the native call.
        Step();
    }

    /// Leaves no calls behind.
    static void LogIn(LoginState platform, const std::string& openId = "alice") {
        agency().LoginWithPlatform(platform);
        Report("OnLoginNotify", 0, platform, openId);
        // Reading the calls also clears them, so the next check starts from an empty record.
        Calls();
    }

    std::map<std::string, int> heard_;
};

}  // namespace umbrine
