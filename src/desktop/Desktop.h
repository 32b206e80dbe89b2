#pragma once

#include <string>

namespace umbrine {

/// How the host wants the game run.
struct DesktopOptions {
    std::string resourceDir;
    std::string dataDir;
    bool fullscreen = false;
};

/// Opens the window and runs the application that `JNI_OnLoad` made, on this thread, until it
/// ends. Gives the process's exit code.
int RunDesktop(const DesktopOptions& options);

}  // namespace umbrine
