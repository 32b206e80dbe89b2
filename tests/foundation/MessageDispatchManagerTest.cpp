/*
 * Checks the hub that passes a message to the listener registered under its name. The tests
 * register lambdas, send messages and compare what was heard, including after a listener was
 * replaced or removed.
 */
#include "foundation/MessageDispatchManager.h"

#include "foundation/Identify.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using MessageHubTest = EngineTest;

TEST_F(MessageHubTest, ANameHasOneListenerTheLatest) {
    auto* hub = MessageDispatchManager::getInstance();
    std::vector<int> heard;
    // Registering the same name again replaces this listener, so it must never run.
    hub->registEventDispatch("m", [&](Message) { ADD_FAILURE(); });
    hub->registEventDispatch("m", [&](Message payload) { heard.push_back(payload.number()); });
    SendMessage("m", 316);
    // An enum value travels as its number, and kNone arrives as -1.
    SendMessage("m", RoleDeadType::kNone);
    EXPECT_TRUE(hub->removeEventDispatch("m"));
    EXPECT_FALSE(hub->removeEventDispatch("m"));
    SendMessage("m", 1);
    EXPECT_EQ(heard, (std::vector{316, -1}));
}

TEST_F(MessageHubTest, AListenerMaySendAndRemoveItself) {
    auto* hub = MessageDispatchManager::getInstance();
    std::string order;
    hub->registEventDispatch("inner", [&](Message payload) {
        *static_cast<std::string*>(payload.pointer()) += "inner ";
    });
    // The listener removes itself while it runs and then still reads its captured string, so the
    // hub must keep the function alive until the call returns. The second send finds nobody.
    hub->registEventDispatch("outer", [&, last = std::string("outer")](Message) {
        hub->removeEventDispatch("outer");
        SendMessage("inner", &order);
        order += last;
    });
    SendMessage("outer");
    SendMessage("outer");
    EXPECT_EQ(order, "inner outer");
}

}  // namespace
}  // namespace umbrine
