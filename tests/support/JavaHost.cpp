/*
 * Runs a Java VM inside the test process and collects the text of its messages. The first start
 * creates the VM if the JNI layer has no environment yet; later starts reuse it and call only the
 * Java launcher again. VM messages arrive through a hook on whichever thread raised them, so the
 * hook and the reader share one string under a mutex. The VM then stays until the process exits.
 */
#include "support/JavaHost.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/java/Types.h"
#include "engine/java/Vm.h"
#include "support/Paths.h"

/// The VM handles faults of its own, and never frees its memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace umbrine {
namespace {

std::mutex warningsMutex;
std::string warnings;

jint JNICALL NoteWarning(FILE*, const char* format, va_list arguments) {
    char text[1024];
    // The result is the length of the whole message even when the buffer cuts it: of 1500
    // characters 1023 are kept, and 1500 is returned, as vfprintf would.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    const std::lock_guard lock(warningsMutex);
    warnings += text;
    return length;
}

/// Stops the VM's threads before the static objects that they use are destroyed.
void DestroyVm() {
    JavaVM* vm = nullptr;
    jni::env()->GetJavaVM(&vm);
    jni::setVm(nullptr);
    vm->DestroyJavaVM();
}

void CreateVm() {
    const std::string lib = BuildDir() + "lib/";
    std::string settings[] = {
        "-Djava.class.path=" + lib + "umbrine-host.jar:" + lib + "umbrine-probes.jar",
        "-Djava.library.path=" + lib,
        "-Duser.language=en",
        "-Xcheck:jni",
        // As in tools/host.
        "-Xint",
        "-XX:+UseSerialGC",
        "-Xms4m",
        "-Xmx48m",
        "-XX:-UsePerfData",
        "-XX:+DisableAttachMechanism",
        "-Xss8m",
        "-Xrs",
    };
    std::string hook = "vfprintf";
    // JavaVMOption holds bare pointers, so `hook` and `settings` must stay alive and unchanged
    // until JNI_CreateJavaVM returns.
    std::vector<JavaVMOption> options{{hook.data(), reinterpret_cast<void*>(NoteWarning)}};
    for (std::string& setting : settings) options.push_back({setting.data()});

    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) {
        throw std::runtime_error("cannot make the Java VM");
    }
    jni::setVm(vm);
    // Exit handlers and static destructors run in reverse order of registration, so `warnings`
    // still exists while the VM shuts down and may yet complain.
    std::atexit(DestroyVm);
}

}  // namespace

void JavaHost::Start(const std::string& dataDir, std::vector<std::string> options) {
    if (!jni::env()) CreateVm();
    options.insert(options.end(), {"--data-dir", dataDir});
    if (!jni::Class("umbrine/probes/Launcher").callStatic<bool>("start", options)) {
        throw std::runtime_error("the Java host did not start");
    }
}

void JavaHost::WaitUntilIdle() { jni::Class("umbrine/host/Worker").callStatic("awaitIdle"); }

std::string JavaHost::TakeWarnings() {
    const std::lock_guard lock(warningsMutex);
    // Taking empties the string, so a warning is handed out once.
    return std::exchange(warnings, {});
}

}  // namespace umbrine
