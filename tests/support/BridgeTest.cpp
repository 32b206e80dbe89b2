/*
 * Starts the Java host, puts the scripted SDK in place and passes calls between a test and the
 * Java probes. The destructor checks what Java complained about and then restores the game's
 * observers.
 */
#include "support/BridgeTest.h"

#include "account/GameObservers.h"
#include "engine/core/MainThread.h"
#include "platform/RQPlatform.h"
#include "support/JavaHost.h"

namespace umbrine {
namespace {
jni::Class ScriptedSdk() { return jni::Class("umbrine/probes/ScriptedSdk"); }
}  // namespace

BridgeTest::BridgeTest() {
    JavaHost::Start(data_.path());
    runQueuedWork();
    ScriptedSdk().callStatic("install");
}

BridgeTest::~BridgeTest() {
    EXPECT_EQ(JavaHost::TakeWarnings(), "");
    // A test that makes Java throw must raise expectedExceptions_ to match, since too few logged
    // exceptions fail it just as too many do.
    EXPECT_EQ(Logged("Java: "), expectedExceptions_);
    Sdk().ResetObservers();
    RegisterGameObservers();
}

std::string BridgeTest::Native(const std::string& name, const Overrides& overrides) {
    return jni::Class("umbrine/probes/Natives").callStatic<std::string>("call", name, overrides);
}

std::string BridgeTest::Calls() { return ScriptedSdk().callStatic<std::string>("takeCalls"); }

void BridgeTest::Answer(const std::string& operation, const std::string& answer) {
    ScriptedSdk().callStatic("answer", operation, answer);
}

}  // namespace umbrine
