/*
 * Keeps the process's VM pointer, atomic so that different threads can ask `env` for their own
 * environments.
 */
#include "engine/java/Vm.h"

#include <atomic>

namespace umbrine::jni {
namespace {
std::atomic<JavaVM*> processVm = nullptr;
}

void setVm(JavaVM* vm) { processVm = vm; }

JNIEnv* env() {
    JavaVM* vm = processVm;
    void* environment = nullptr;
    // Attaching a thread that is already attached only fetches its environment.
    if (!vm || vm->AttachCurrentThreadAsDaemon(&environment, nullptr) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(environment);
}

}  // namespace umbrine::jni
