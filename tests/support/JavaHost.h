#pragma once

#include <string>
#include <vector>

namespace umbrine {

/// The real Java host, in a VM inside this process that checks every JNI call.
class JavaHost {
public:
    JavaHost() = delete;

    /// Runs the host's start-up short of entering the loop, and waits for its first reports. The
    /// first call makes the VM and with it the application. `options` are those of ./play. Throws
    /// when the host does not start.
    static void Start(const std::string& dataDir, std::vector<std::string> options = {});

    /// Waits until the host has answered all that it was asked; the game hears it in its next
    /// frame. Does nothing before `Start`.
    static void WaitUntilIdle();

    /// What the VM has complained of since the last call.
    static std::string TakeWarnings();
};

}  // namespace umbrine
