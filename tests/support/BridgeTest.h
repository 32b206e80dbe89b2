#pragma once

#include <string>
#include <vector>

#include "support/GameTest.h"

namespace umbrine {

/// The started Java host with a scripted SDK and activity in place of its own (see tests/host). A
/// test fails when the VM complains, or when Java throws unasked.
class BridgeTest : public GameTest {
protected:
    using Overrides = std::vector<std::string>;

    BridgeTest();
    ~BridgeTest() override;

    /// Calls a native on a Java thread and describes its result. Its arguments are "t1", "t2", ...
    /// or their positions, and their fields are named after themselves, unless overridden by
    /// "name=value".
    static std::string Native(const std::string& name, const Overrides& overrides = {});

    /// What Java has been asked since the last time, as "RQLogout(); RQRefreshMUToken()".
    static std::string Calls();

    /// From now on the SDK gives this answer; "throw" throws.
    static void Answer(const std::string& operation, const std::string& answer);

    int expectedExceptions_ = 0;
};

}  // namespace umbrine
